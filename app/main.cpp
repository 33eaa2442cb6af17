#include <QApplication>

#include "app/Main.h"
#include "app/QtPlatform.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QtPlatform platform;
    InstallPlatform(&platform);
    Main();
    return application.exec();
}
