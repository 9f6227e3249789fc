#include <QApplication>
#include <QIcon>

#include "airports/frmMain.h"
#include "app/resources.h"
#include "charts/frmFS9.h"
#include "charts/frmView.h"
#include "platform/filesizelimit.h"
#include "platform/formregistry.h"
#include "platform/gifpicture.h"
#include "platform/paths.h"
#include "platform/systemtranslations.h"

int main(int argc, char* argv[]) {
    platform::ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    // The desktop entry's name: the task bar takes the menu's name and icon from it.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRANO_APP_ID));
    platform::installSystemTranslations();
    // The chart window lives on in the notification area when no window is shown; the program ends when
    // its last window unloads or when it ends itself.
    QApplication::setQuitOnLastWindowClosed(false);
    initResources();
    // The entry's icon, also on the windows that set none of their own (the message boxes).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/frmMain/icon.png")));
    platform::limitPictureMemory();
    platform::setProgramFolder(QCoreApplication::applicationDirPath());
    platform::registerForm(QStringLiteral("frmMain"), &frmMain::instance);
    platform::registerForm(QStringLiteral("frmView"), &frmView::instance);
    platform::registerForm(QStringLiteral("frmFS9"), &frmFS9::instance);
    platform::Forms(QStringLiteral("frmMain")).Show();
    return QApplication::exec();
}
