#include <QApplication>

#include "app/QtPlatform.h"
#include "app/QtTranslations.h"
#include "app/Startup.h"
#include "common/desktop/RunArchive.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // torva [ARCHIVE]: the archive to edit, bfile.qdt beside the executable when none is named.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) SetRunArchivePath(arguments.at(1));
    InstallJapaneseQtTranslations();
    QtPlatform platform;
    InstallPlatform(&platform);
    Main();
    return application.exec();
}
