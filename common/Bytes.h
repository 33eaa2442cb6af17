#pragma once

// The program's byte arrays are the codec's.
#include "codec/Bytes.h"
