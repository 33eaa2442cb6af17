#include "biography/RetBlock.h"

namespace {

// n in full-width digits (U+FF10 to U+FF19).
QString FullWidthNumber(int n) {
    QString digits = QString::number(n);
    for (QChar& digit : digits) digit = QChar(digit.unicode() - u'0' + u'０');
    return digits;
}

}  // namespace

RetBlock NewRegisteredBlock() {
    RetBlock block;
    for (int slot = 0; slot < kSlotsPerBlock; ++slot) {
        const int n = slot + 1;
        RetRecord& record = block.Records[static_cast<std::size_t>(slot)];
        record.Name.setText(QStringLiteral("登録") + FullWidthNumber(n));
        record.Furigana.setText(QStringLiteral("ﾄｳﾛｸ") + QString::number(n));
        record.BirthYear.setText(QStringLiteral("????～????"));
        record.Text.setText(QStringLiteral("未入力"));
    }
    return block;
}
