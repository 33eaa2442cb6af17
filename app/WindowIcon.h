#pragma once

#include <QIcon>

// The editor's own icon: a 32 × 32 picture in 16 colours of a biography scroll with a brush,
// drawn here in code.
QIcon TorvaWindowIcon();
