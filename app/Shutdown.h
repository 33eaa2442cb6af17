#pragma once

// Releases the codec object and the loaded archive when the window closes; nothing is saved.
void GSub_End();
