#pragma once

#include <string>
#include <string_view>

// Control characters are the C0 controls U+0000 to U+001F, DEL U+007F and the C1 controls
// U+0080 to U+009F. On a terminal they move the cursor or change colours, in a file name they
// make names that other programs read wrongly.
bool IsControlCharacter(char16_t character);

// The marks that change the direction of the text around them: U+061C, U+200E, U+200F,
// U+202A to U+202E and U+2066 to U+2069. Shown as they are, they reorder how a line reads, and
// a crafted text can make its own refusal say something else.
bool IsDirectionMark(char16_t character);

// text with each control character and direction mark shown as an escape: \x and two hex
// digits in upper case up to U+00FF (a TAB as \x09, an ESC as \x1B, U+0085 as \x85), \u and
// four hex digits above (U+202E as \u202E); every other character as it is.
std::u16string EscapeControlCharacters(std::u16string_view text);

// The same, with the line breaks kept as they are (an LF, and a CR right before an LF; a lone CR
// is escaped): for a message whose lines are its own.
std::u16string EscapeControlCharactersKeepingLineBreaks(std::u16string_view text);

// The character's code as width hex digits in upper case (0x1B, 2: "1B").
std::u16string UpperHex(char16_t character, int width);
