#pragma once

#include <QIdentityProxyModel>

// The file dialog's columns in Japanese, as Qt's own translation leaves some of them in English
// and the size and the date in the system's locale: a folder's type 「フォルダー」, the size in
// バイト and the date as 2027/01/03 7:34, short enough for its column.
class JapaneseFileColumns : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};
