#pragma once

#include <string>
#include <string_view>

inline constexpr std::u16string_view kUnexpectedErrorTitleText = u"予期せぬエラー";
inline constexpr std::u16string_view kUnexpectedErrorFirstLine = u"予期せぬエラーが発生しました。";

// The text of the unexpected-error report: the fixed first sentence, CR LF, the description,
// CR LF, the name line (the procedure entered last), CR LF.
inline std::u16string UnexpectedErrorReport(std::u16string_view description,
                                            std::u16string_view nameLine) {
    return std::u16string(kUnexpectedErrorFirstLine) + u"\r\n" + std::u16string(description) +
           u"\r\n" + std::u16string(nameLine) + u"\r\n";
}
