#include "app/apppaths.h"
#include "app/main/policytemplates.h"
#include "app/startup.h"

#include <QApplication>
#include <QIcon>

// The program folder is the executable's folder, as for an unpacked release;
// the start-up opens the first window and the program then lives in the event
// loop until MyMod's CloseAll ends it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    // Windows are hidden while the folder dialog, the splash window or the
    // uninstaller is in front: the program ends through CloseAll only.
    QApplication::setQuitOnLastWindowClosed(false);
    vantrel::app::registerResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/vantrel.png")));

    return vantrel::app::RunProgram(vantrel::app::AppPaths(QCoreApplication::applicationDirPath()));
}
