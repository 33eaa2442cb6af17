#pragma once

#include <string_view>

// Why a save stopped before it replaced anything: a copy of the file that it keeps first could
// not be written. The desktop's saves and the page's say it alike.
inline constexpr std::u16string_view kNothingSavedWithoutBackup =
    u"バックアップを残せないため、保存を取りやめました。";
