#pragma once

#include <string_view>

// The words of the tools' file layers that both systems say alike.

// A verb that would replace an archive that an editor or another torva-archive holds.
inline constexpr std::u16string_view kArchiveInUseMessage =
    u"このアーカイブはエディターかほかの torva-archive が使っています。"
    u"終わってからやり直してください。";
