#pragma once

#include <QAbstractListModel>

class EditorSession;

// The name list as a view of the session's lines: line n is record n's running number and name,
// formatted when it is shown. The session changes the records; the list is told afterwards, so
// that it always has exactly the session's lines.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    NameListModel(const EditorSession& session, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The archive was replaced as a whole.
    void reload();
    // The session added or removed blocks at the end.
    void sync();
    // The session may have changed any record.
    void redrawAll();
    // Record row's name changed.
    void recordChanged(int row);

private:
    const EditorSession& session_;
    int rows_ = 0;
};
