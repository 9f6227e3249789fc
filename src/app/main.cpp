#include <QApplication>

#include "airports/frmMain.h"
#include "app/resources.h"
#include "platform/paths.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    // The chart window lives on in the notification area when no window is shown; the program ends when
    // its last window unloads or when it ends itself.
    QApplication::setQuitOnLastWindowClosed(false);
    initResources();
    platform::setProgramFolder(QCoreApplication::applicationDirPath());
    frmMain::instance().Show();
    return QApplication::exec();
}
