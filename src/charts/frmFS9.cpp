#include "charts/frmFS9.h"

#include <QAction>
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <cmath>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "app/resources.h"
#include "charts/chartpicture.h"
#include "language/modLanguageSupport.h"
#include "platform/formregistry.h"
#include "platform/gifpicture.h"
#include "platform/mouseevents.h"
#include "platform/msgbox.h"
#include "platform/notifyicon.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "platform/windoworder.h"
#include "platform/windowplacement.h"
#include "scaling/clsResize.h"

namespace {

// The icon's tip field: the text followed by one NUL, left-aligned in the field and filled with blanks. A
// text as long as the field or longer is cut at the field's end, and the NUL with it.
QString tipField(const QString& text) {
    return (text + QChar(u'\0'))
        .left(platform::kNotifyIconTipLength)
        .leftJustified(platform::kNotifyIconTipLength, u' ');
}

}  // namespace

frmFS9& frmFS9::instance() {
    static frmFS9 form;
    return form;
}

frmFS9::frmFS9() : Form(QStringLiteral("frmFS9")) {
    initResources();
}

frmFS9::~frmFS9() = default;

void frmFS9::buildWindow() {
    buildControls();
    connectHandlers();
}

void frmFS9::connectHandlers() {
    QObject* context = window();
    const auto onClick = [this, context](const char* name, void (frmFS9::*handler)()) {
        QObject::connect(menuItem(name), &QAction::triggered, context,
                         [this, handler] { (this->*handler)(); });
    };
    onClick("mnuAeroporto", &frmFS9::mnuAeroporto_Click);
    onClick("mnuNuovaproc", &frmFS9::mnuNuovaproc_Click);
    onClick("mnuProcScelta", &frmFS9::mnuProcScelta_Click);
    onClick("mnuRipris", &frmFS9::mnuRipris_Click);
    onClick("mPopExit", &frmFS9::mPopExit_Click);
    platform::connectMouseMove(
        client(), [this](int Button, int Shift, float X, float Y) { Form_MouseMove(Button, Shift, X, Y); });
}

void frmFS9::Form_Load() {
    m_Resizer = std::make_unique<clsResize>();
    m_Resizer->SourceForm(this);
    MLSApplyFormLanguage(*this);
    m_View.setTwipsPerPixel(platform::twipsPerPixelX(), platform::twipsPerPixelY());
    QMainWindow* w = window();
    platform::centreOnScreen(w);
    AddTrayIcon();
    platform::SetWindowTopmost(w);
    gModoFS9 = 1;
    LoadChartPicture();
}

// The user leaves the window through its menu only; every unload by the program or the system goes through.
void frmFS9::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode == FromTitleBar) cancel = 1;
}

void frmFS9::Form_Resize() {
    // The unload releases the scaler and then minimises the window: nothing is left to scale.
    if (!m_Resizer) return;
    m_Resizer->ResizeControls();
    if (windowState() == StateMinimized) {
        menuItem("mnuRipris")->setEnabled(true);
        // Where the desktop has no notification area the window stays on the task bar: hidden, nothing
        // would bring it back.
        if (platform::isSystemTrayAvailable()) window()->hide();
    }
}

void frmFS9::Form_Unload(int& cancel) {
    (void)cancel;
    m_Resizer.reset();
    setWindowState(StateMinimized);
    window()->hide();
}

void frmFS9::LoadChartPicture() {
    const QString path = gModoFS9 == 1 ? gCartellaProcedure + gFileProcedura
                                       : airports::compactWindowPicturePath(gAeroportoScelto, gCodiceICAO);
    // A picture that is missing, unreadable or too large is reported, and the view is left as it was.
    if (!m_View.ShowPicture(platform::loadGifPicture(path))) MLSMsgBox(19, platform::vbExclamation);
}

void frmFS9::AddTrayIcon() {
    gTrayIcon.cbSize = platform::kNotifyIconDataSize;
    gTrayIcon.hWnd = window();
    gTrayIcon.uID = 1;
    gTrayIcon.uFlags = platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP;
    gTrayIcon.uCallbackMessage = platform::WM_MOUSEMOVE;
    gTrayIcon.hIcon = window()->windowIcon();
    gTrayIcon.szTip = tipField(MLSGetString(QStringLiteral("0023")));
    platform::Shell_NotifyIcon(platform::NIM_ADD, gTrayIcon);
}

void frmFS9::RemoveTrayIcon() {
    platform::Shell_NotifyIcon(platform::NIM_DELETE, gTrayIcon);
}

void frmFS9::Form_MouseMove(int Button, int Shift, float X, float Y) {
    (void)Button;
    (void)Shift;
    (void)Y;
    // The window measures in pixels, so X is the message's number. The popup opens once the button is up,
    // and the handler waits in it until an item is chosen or the menu is closed.
    if (std::nearbyint(X) == platform::WM_RBUTTONUP) {
        mApps()->exec(QCursor::pos());
        return;
    }
    setWindowState(StateNormal);
    platform::SetForegroundWindow(window());
}

void frmFS9::mnuAeroporto_Click() {
    SwitchPictureMode(2);
}

void frmFS9::mnuProcScelta_Click() {
    SwitchPictureMode(1);
}

void frmFS9::SwitchPictureMode(qint16 mode) {
    // Exactly one of the two items is enabled: the one that switches to the other mode.
    menuItem("mnuAeroporto")->setEnabled(mode != 2);
    menuItem("mnuProcScelta")->setEnabled(mode != 1);
    Image1()->setPicture(QImage());
    gModoFS9 = mode;
    LoadChartPicture();
    setWindowState(StateNormal);
    platform::SetForegroundWindow(window());
    Show();
}

void frmFS9::mnuRipris_Click() {
    Image1()->setPicture(QImage());
    LoadChartPicture();
    setWindowState(StateNormal);
    platform::SetForegroundWindow(window());
    menuItem("mnuRipris")->setEnabled(false);
    Show();
}

void frmFS9::mnuNuovaproc_Click() {
    Image1()->setPicture(QImage());
    RemoveTrayIcon();
    Unload();
    platform::Forms(QStringLiteral("frmView")).Show();
}

void frmFS9::mPopExit_Click() {
    if (MLSMsgBox(25, platform::vbYesNo + platform::vbQuestion) != platform::vbYes) return;
    RemoveTrayIcon();
    platform::EndProgram();
}

QAction* frmFS9::menuItem(const char* name) const {
    return controlAs<QAction>(QLatin1String(name));
}

QMenu* frmFS9::mApps() const {
    QAction* bar = menuItem("mApps");
    return bar ? bar->menu() : nullptr;
}

ChartPicture* frmFS9::Image1() const {
    return controlAs<ChartPicture>(QStringLiteral("Image1"));
}
