/*
 * Replaces a one-line box's context menu through an event filter that builds a new menu at each
 * request and appends one entry. Qt runs the filter installed last first, so on a box that also
 * has PasteOnlyText's filter this one must be installed later, or the entry would not appear.
 */
#include "app/SearchBoxMenu.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "app/PastedText.h"

namespace {

class MenuWithEntry : public QObject {
public:
    MenuWithEntry(QLineEdit* box, QString caption, QKeySequence keys, std::function<void()> action)
        : QObject(box),
          box_(box),
          caption_(std::move(caption)),
          keys_(std::move(keys)),
          action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        QMenu* menu = TextOnlyContextMenu(box_);
        menu->addSeparator();
        QAction* entry = menu->addAction(caption_, action_);
        // The menu goes when it closes, so the keys need wiring elsewhere to work without it.
        entry->setShortcut(keys_);
        entry->setEnabled(!box_->text().isEmpty());
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    QLineEdit* box_;
    QString caption_;
    QKeySequence keys_;
    std::function<void()> action_;
};

}  // namespace

void AddContextMenuEntry(QLineEdit* box, const QString& caption, const QKeySequence& keys,
                         std::function<void()> action) {
    box->installEventFilter(new MenuWithEntry(box, caption, keys, std::move(action)));
}
