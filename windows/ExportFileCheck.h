#pragma once

#include <string>
#include <string_view>

// Why Windows cannot take fileName (an exchange file named after an officer) as the name of a
// file in the program's folder: a character that Windows keeps out of file names (\ / : * ? " <
// > |), which would also lead the file into another folder, or a device's name (CON, NUL, COM1
// …, whatever follows its first dot), which Windows would write to instead of a file. Empty when
// it can.
std::u16string RefusedExportFileName(std::u16string_view fileName);
