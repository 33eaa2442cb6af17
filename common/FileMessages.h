#pragma once

#include <string>
#include <string_view>

// "ファイル「PATH」は空です。", the message of a file that holds no byte.
inline std::u16string EmptyFileMessage(std::u16string_view path) {
    return u"ファイル「" + std::u16string(path) + u"」は空です。";
}
