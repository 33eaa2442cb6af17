/*
 * Judges table text in two ways: by its characters alone, and by encoding an edited record and
 * decoding it again.
 */
#include "biography/table/CellCheck.h"

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "biography/UnstorableCharacter.h"
#include "common/BlankText.h"

std::optional<std::u16string> NewTextRefusal(std::u16string_view text, TableColumn column) {
    if (column == TableColumn::Name && IsBlank(text)) return u"武将名が空です。";
    // Only names are tested for control characters here; elsewhere a field's terminator shows up
    // in the read-back.
    if (column == TableColumn::Name)
        if (std::optional<std::u16string> refusal = ControlCharacterRefusal(text)) return refusal;
    if (const std::optional<std::u16string> character = FirstUnstorableCharacter(text))
        return UnstorableCharacterMessage(*character);
    return std::nullopt;
}

std::optional<TableColumn> ColumnThatReadsBackOtherwise(
    const RetRecord& record, const std::array<std::u16string_view, kTextColumns.size()>& texts) {
    std::int32_t textStart = 0;
    const RetRecord back = Fnc_ReadRetData(Fnc_PutRetData(record, textStart), 0);
    for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
        // A text holding its field's terminator comes back different, and the first such column in
        // kTextColumns order is reported.
        if (ColumnText(back, kTextColumns[k]) != texts[k]) return kTextColumns[k];
    }
    return std::nullopt;
}
