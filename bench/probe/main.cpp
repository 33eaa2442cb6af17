// Start-up probe: torva_startup DIR runs exactly the editor's start-up on DIR/bfile.qdt;
// torva_startup --floor shows the least window of the same size with a list of as many lines as
// the editor shows for an archive of 200 blocks, as a bare model and view. Both end after the
// first paint. torva_startup --phases DIR times the steps of the editor's data path on their own.
#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DataPathPhases.h"
#include "ExitAfterFirstPaint.h"
#include "app/QtPlatform.h"
#include "app/QtTranslations.h"
#include "app/Startup.h"
#include "common/desktop/ProgramDirectory.h"

namespace {
constexpr int kTwipsPerInch = 1440;
constexpr int kClientWidthTwips = 7215;
constexpr int kClientHeightTwips = 4500;

int Pixels(int twips) {
    return static_cast<int>(twips * QApplication::primaryScreen()->logicalDotsPerInch() /
                            kTwipsPerInch);
}

// Lines formatted when shown, as the editor's list has them.
class FloorLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& = {}) const override { return 10000; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return QString::number(index.row()).rightJustified(4, u'0') + QStringLiteral(" - 織田信長");
    }
};

QWidget* ShowFloorWindow() {
    auto* window = new QWidget;
    window->setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    auto* list = new QListView(window);
    list->setUniformItemSizes(true);
    list->setModel(new FloorLines(list));
    list->setCurrentIndex(list->model()->index(0, 0));
    (new QVBoxLayout(window))->addWidget(list);
    window->show();
    return window;
}

QWidget* ShowEditor(const char* directory) {
    SetProgramDirectory(QString::fromLocal8Bit(directory));
    InstallJapaneseQtTranslations();
    static QtPlatform platform;
    InstallPlatform(&platform);
    Main();
    return ExistingEditorWindow();
}

// Leaves without tearing anything down: the figure wanted is the start-up alone.
[[noreturn]] void Leave(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}
}  // namespace

int main(int argc, char** argv) {
    const bool phases = argc == 3 && std::strcmp(argv[1], "--phases") == 0;
    if (argc != 2 && !phases) {
        std::fputs(
            "usage: torva_startup DIR | torva_startup --floor | torva_startup --phases DIR\n",
            stderr);
        return 2;
    }
    const bool floor = std::strcmp(argv[1], "--floor") == 0;
    const char* directory = argv[1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (phases) {
        PrintDataPathPhases(argv[2]);
        Leave(0);
    }

    QWidget* window = floor ? ShowFloorWindow() : ShowEditor(directory);
    if (!window) Leave(4);
    ExitAfterFirstPaint(window);
    Leave(application.exec());
}
