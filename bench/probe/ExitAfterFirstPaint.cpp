#include "ExitAfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// One paint pass draws the window and all its children within one event; the quit queued at
// its first paint event therefore runs only after the whole pass is done.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == window_ || window_->isAncestorOf(widget)) {
                seen_ = true;
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};
}  // namespace

void ExitAfterFirstPaint(QWidget* window) {
    qApp->installEventFilter(new FirstPaintWatcher(window));
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(3); });
}
