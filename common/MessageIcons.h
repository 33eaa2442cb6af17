#pragma once

// The icon codes of the editor's message boxes.
constexpr int kIconCritical = 16;
constexpr int kIconExclamation = 48;
constexpr int kIconInformation = 64;
