#pragma once

#include <cstdint>
#include <vector>

// A byte array as the archive and the exchange files hold it, indexed from 0.
using Bytes = std::vector<std::uint8_t>;
