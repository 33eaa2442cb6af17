#pragma once

// Installs Qt's own Japanese texts (the buttons of the stock message, input and file boxes),
// when the translation is installed, and makes Japanese the default locale.
void InstallJapaneseQtTranslations();
