// Start-up probe: torva_startup DIR runs exactly the editor's start-up on DIR/bfile.qdt;
// torva_startup --floor shows the least window of the same size. Both end after the first paint.
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

QWidget* ShowFloorWindow() {
    auto* window = new QWidget;
    window->setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    auto* list = new QListWidget(window);
    list->addItem(QStringLiteral("0000 - 織田信長"));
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
    if (argc != 2) {
        std::fputs("usage: torva_startup DIR | torva_startup --floor\n", stderr);
        return 2;
    }
    const bool floor = std::strcmp(argv[1], "--floor") == 0;
    const char* directory = argv[1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QWidget* window = floor ? ShowFloorWindow() : ShowEditor(directory);
    if (!window) Leave(4);
    ExitAfterFirstPaint(window);
    Leave(application.exec());
}
