/*
 * Starts the editor, installing translations and the platform before Main(), then runs Qt's event
 * loop.
 */
#include <QApplication>

#include "app/QtPlatform.h"
#include "app/QtTranslations.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallJapaneseQtTranslations();
    QtPlatform platform;
    InstallPlatform(&platform);
    Main();
    return application.exec();
}
