#pragma once

#include <string>
#include <string_view>
#include <vector>

// The keys of the first element of a JSON array, read as far as that element's end and no
// further: the rest of a large file is left for the reader that takes it whole. Empty when the
// file is no array, its array is empty, its first element is no object, or the file breaks off
// before that element ends.
std::vector<std::string> FirstObjectKeys(std::string_view file);
