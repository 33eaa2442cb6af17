/*
 * Drops one leading UTF-16 unit for a special surname, then replaces control characters and adds
 * the extension.
 */
#include "biography/ExchangeFileName.h"

#include "biography/ControlCharacters.h"
#include "biography/SpecialSurname.h"

std::u16string ExportFileName(std::u16string_view recordName) {
    const std::u16string_view name =
        SpecialSurnameOf(recordName) ? recordName.substr(1) : recordName;
    return ReplaceControlCharactersForFileName(name) + u".qdx";
}
