// The compact chart window's controls, built from its layout table. Positions and sizes are written in
// twips, relative to the control's container, and converted to pixels as each control is placed; the
// window and the viewport then measure in those pixels.

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>

#include "charts/chartpicture.h"
#include "charts/frmFS9.h"
#include "platform/imagecontrol.h"
#include "platform/layout.h"
#include "platform/scalemode.h"
#include "platform/twips.h"

namespace {

using Twips = platform::TwipsRect;

const QString kDesignCaption = QStringLiteral("TASTO SX ZOOM IN - TASTO DX ZOOM OUT");
// The inner (client) size; the menu bar lies above it.
constexpr Twips kClientArea{0, 0, 5760, 6465};
// The magnifying glass's point in the pointer picture.
constexpr int kPointerHotX = 9;
constexpr int kPointerHotY = 8;

QScrollBar* scrollBar(platform::LayoutBuilder& b, QWidget* client, Qt::Orientation orientation,
                      const QString& name, Twips at, int tabIndex) {
    auto* bar = b.add(new QScrollBar(orientation, client), name, at);
    bar->setRange(0, 32767);
    bar->setValue(0);
    bar->setSingleStep(10);
    bar->setPageStep(100);
    b.takesFocus(bar, tabIndex);
    return bar;
}

QAction* menuItem(platform::Form& form, QMenu* menu, const QString& name, const QString& caption,
                  bool enabled) {
    QAction* item = menu->addAction(caption);
    item->setEnabled(enabled);
    return form.addControl(item, name);
}

// A "-" item: a plain line, its caption kept apart from what the menu draws.
void separator(platform::Form& form, QMenu* menu, const QString& name) {
    form.addControl(menu->addSeparator(), name);
}

void buildMenus(platform::Form& form) {
    QMenuBar* bar = form.menuBar();
    QMenu* apps = bar->addMenu(QStringLiteral("&Applicazioni"));
    form.addControl(apps->menuAction(), QStringLiteral("mApps"));
    menuItem(form, apps, QStringLiteral("mnuAeroporto"), QStringLiteral("&Aeroporto Scelto"), true);
    menuItem(form, apps, QStringLiteral("mnuNuovaproc"), QStringLiteral("&Nuova Procedura"), true);
    menuItem(form, apps, QStringLiteral("mnuProcScelta"), QStringLiteral("&Procedura Scelta"), false);
    separator(form, apps, QStringLiteral("mSpazio"));
    menuItem(form, apps, QStringLiteral("mnuRipris"), QStringLiteral("&Ripristina"), false);
    separator(form, apps, QStringLiteral("mSpazio2"));
    menuItem(form, apps, QStringLiteral("mPopExit"), QStringLiteral("&Exit"), true);
    QMenu* sysTray = bar->addMenu(QStringLiteral("&SysTray"));
    sysTray->menuAction()->setVisible(false);
    form.addControl(sysTray->menuAction(), QStringLiteral("mPopupSys"));
}

}  // namespace

void frmFS9::buildControls() {
    QMainWindow* w = window();
    QWidget* c = client();
    platform::setWindowScaleMode(w, platform::ScalePixels);
    w->setWindowTitle(kDesignCaption);
    w->setWindowIcon(QIcon(QStringLiteral(":/charts/icon.png")));
    platform::setBackColor(c, platform::buttonFaceColor());

    // In the tab order the viewport comes first, then the vertical and the horizontal scroll bar.
    platform::LayoutBuilder b(*this);
    auto* hscroll = scrollBar(b, c, Qt::Horizontal, QStringLiteral("HScroll1"), {0, 6240, 5775, 255}, 2);
    auto* vscroll = scrollBar(b, c, Qt::Vertical, QStringLiteral("VScroll1"), {5520, 0, 255, 6255}, 1);

    // The viewport reaches 120 twips past the client area's left edge and past its bottom edge.
    auto* picture1 = b.add(new QWidget(c), QStringLiteral("Picture1"), {-120, 0, 5655, 6495});
    platform::setBackColor(picture1, platform::buttonFaceColor());
    b.takesFocus(picture1, 0);
    const QPixmap pointer(QStringLiteral(":/charts/magnifier.png"));
    if (!pointer.isNull()) picture1->setCursor(QCursor(pointer, kPointerHotX, kPointerHotY));

    b.add(new platform::ImageControl(picture1), QStringLiteral("Image2"), {2880, 2520, 615, 735})
        ->setVisible(false);
    auto* image1 = b.add(new ChartPicture(picture1), QStringLiteral("Image1"), {120, 0, 1260, 1410});
    image1->setEnabled(false);
    image1->setStretch(true);

    buildMenus(*this);

    b.applyTabOrder();

    m_View.attach({picture1, image1, hscroll, vscroll, nullptr, nullptr});

    // The client area takes the design size; the window adds the menu bar above it.
    const QSize inner =
        platform::twipsRect(kClientArea.left, kClientArea.top, kClientArea.width, kClientArea.height).size();
    w->resize(inner.width(), inner.height() + w->menuBar()->heightForWidth(inner.width()));
}
