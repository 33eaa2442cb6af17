/*
 * Builds a block of placeholder records numbered from 1 by slot; the offset pairs are left at
 * their initial zeros.
 */
#include "biography/RetBlock.h"

#include "common/Decimal.h"

namespace {

// n in full-width digits (U+FF10 to U+FF19).
std::u16string FullWidthNumber(int n) {
    std::u16string digits = DecimalText(n);
    // Shifts each digit by the distance between the two ranges, so 7 becomes ７; a minus sign would
    // be garbled, so n must not be negative.
    for (char16_t& digit : digits) digit = static_cast<char16_t>(digit - u'0' + u'０');
    return digits;
}

}  // namespace

RetBlock NewRegisteredBlock() {
    RetBlock block;
    for (int slot = 0; slot < kSlotsPerBlock; ++slot) {
        const int n = slot + 1;
        RetRecord& record = block.Records[static_cast<std::size_t>(slot)];
        record.Name.setText(u"登録" + FullWidthNumber(n));
        record.Furigana.setText(u"ﾄｳﾛｸ" + DecimalText(n));
        record.BirthYear.setText(u"????～????");
        record.Text.setText(u"未入力");
    }
    return block;
}
