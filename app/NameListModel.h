#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The lines of the name list, with each line's name folded for the search. The folded names are
// made at the first search and from then on kept in step with every change of the lines.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QStringList& lines() const { return lines_; }
    void setLines(QStringList lines);
    void appendLines(const QStringList& lines);
    void removeLastLines(int count);
    void replaceLine(int row, const QString& line);

    const QStringList& foldedNames();

private:
    QStringList lines_;
    QStringList foldedNames_;
    bool folded_ = false;
};
