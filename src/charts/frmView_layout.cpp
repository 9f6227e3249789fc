// The chart browser's controls, built from its layout table. Positions and sizes are written in twips,
// relative to the control's container, and converted to pixels as each control is placed. The chart view
// then measures its viewport, picture and scroll bars in those pixels.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollBar>

#include "charts/chartpicture.h"
#include "charts/frmView.h"
#include "platform/filelistbox.h"
#include "platform/fonts.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/layout.h"
#include "platform/multilinetextbox.h"
#include "platform/twips.h"

namespace {

using platform::designFont;
using platform::FontFace;

using Twips = platform::TwipsRect;

// Eleven blanks stand between the title and the mouse hint.
const QString kDesignCaption = QStringLiteral("Veltrano - LE CARTINE PROCEDURALI SEMPRE A PORTATA DI MANO") +
                               QString(11, QLatin1Char(' ')) +
                               QStringLiteral("TASTO SX ZOOM IN - TASTO DX ZOOM OUT");
constexpr Twips kClientArea{0, 0, 11280, 8880};
constexpr int kNoteMaxLength = 15000;

// The desktop's colours for what the window paints in system colours. Qt has no title-bar role; the
// highlight is the accent that desktops give an active title bar.
QColor activeTitleBarColor() {
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}
// The shared builder with the kinds of control this window has.
class BrowserBuilder : public platform::LayoutBuilder {
  public:
    using LayoutBuilder::LayoutBuilder;

    // Frames take no focus.
    QGroupBox* frame(QWidget* parent, const QString& name, Twips at, const QString& caption) {
        auto* frame = add(new QGroupBox(caption, parent), name, at);
        frame->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
        platform::setBackColor(frame, platform::buttonFaceColor());
        frame->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 8px; }"));
        return frame;
    }

    QRadioButton* option(QWidget* parent, int index, Twips at, const QString& caption, int tabIndex) {
        auto* option = add(new QRadioButton(caption, parent), QStringLiteral("Option1"), at, index);
        option->setFont(designFont(FontFace::Arial, 14.25, true));
        takesFocus(option, tabIndex);
        return option;
    }

    // A note box: multi-line with a vertical scroll bar, read-only until a procedure is opened.
    platform::MultiLineTextBox* noteBox(QWidget* parent, const QString& name, Twips at, int tabIndex) {
        auto* box = add(new platform::MultiLineTextBox(parent), name, at);
        box->setFont(designFont(FontFace::Arial, 9.75, true));
        box->setMaxLength(kNoteMaxLength);
        box->setReadOnly(true);
        takesFocus(box, tabIndex);
        return box;
    }

    // A graphical button: its picture above its word-wrapped caption.
    platform::GraphicalButton* pictureButton(QWidget* parent, const QString& name, Twips at,
                                             const QString& caption, const QString& toolTip,
                                             const QString& picture, int tabIndex) {
        return LayoutBuilder::pictureButton(parent, {name, at, caption, toolTip, picture, tabIndex},
                                            designFont(FontFace::MsSansSerif, 8.25, false),
                                            platform::GraphicalButton::CaptionLayout::Wrapped);
    }
};

QString picture(const char* alias) {
    return QStringLiteral(":/charts/") + QLatin1String(alias);
}

void buildTypeChoice(BrowserBuilder& b, QWidget* client) {
    QGroupBox* frame2 =
        b.frame(client, QStringLiteral("Frame2"), {0, 0, 5415, 975}, QStringLiteral("SCELTA PROCEDURE"));
    b.option(frame2, 0, {240, 480, 1095, 240}, QStringLiteral("SID"), 3);
    b.option(frame2, 1, {1440, 480, 1335, 240}, QStringLiteral("STAR"), 2);
    b.option(frame2, 2, {2760, 480, 1935, 240}, QStringLiteral("APPROACH"), 1);

    auto* list1 = b.add(new QListWidget(client), QStringLiteral("List1"), {0, 960, 5415, 2220});
    list1->setFont(designFont(FontFace::Arial, 11.25, true));
    list1->setSelectionMode(QAbstractItemView::SingleSelection);
    list1->setSortingEnabled(false);
    b.takesFocus(list1, 4);

    auto* count =
        b.add(new QLabel(QStringLiteral(" "), client), QStringLiteral("lblTotProc"), {0, 3120, 5415, 450});
    count->setTextFormat(Qt::PlainText);
    count->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    count->setWordWrap(true);
    count->setFont(designFont(FontFace::Arial, 9.75, true));
    platform::setBackColor(count, activeTitleBarColor());
}

void buildNotes(BrowserBuilder& b, QWidget* client) {
    QGroupBox* frame1 = b.frame(client, QStringLiteral("Frame1"), {0, 3600, 5415, 1215}, QString());
    b.noteBox(frame1, QStringLiteral("Text2"), {0, 240, 5295, 915}, 7);
    QGroupBox* frame3 = b.frame(client, QStringLiteral("Frame3"), {0, 4800, 5415, 1455}, QString());
    b.noteBox(frame3, QStringLiteral("Text1"), {0, 240, 5295, 1125}, 9);
    QGroupBox* frame4 = b.frame(client, QStringLiteral("Frame4"), {-120, 6240, 5535, 1455}, QString());
    b.noteBox(frame4, QStringLiteral("Text3"), {120, 240, 5295, 1005}, 11);
}

void buildButtons(BrowserBuilder& b, QWidget* client) {
    QGroupBox* frame6 = b.frame(client, QStringLiteral("frame6"), {0, 7680, 5415, 1215},
                                QStringLiteral("GESTIONE ATTIVITA'"));
    frame6->setEnabled(false);
    b.pictureButton(frame6, QStringLiteral("Command2"), {120, 360, 615, 735}, QStringLiteral("Zoom Out"),
                    QStringLiteral("Zoom Out"), picture("zoomout.png"), 18);
    b.pictureButton(frame6, QStringLiteral("Command1"), {840, 360, 615, 735}, QStringLiteral("Zoom IN"),
                    QStringLiteral("Zoom In"), picture("zoomin.png"), 19);
    b.pictureButton(frame6, QStringLiteral("cmdStampa"), {1560, 360, 735, 735}, QStringLiteral("&Stampa"),
                    QStringLiteral("Stampa il prospetto "), picture("printer.png"), 14);
    b.pictureButton(frame6, QStringLiteral("cmdSave"), {2400, 360, 855, 735}, QStringLiteral("&Salva Dati"),
                    QStringLiteral("Salva i dati della procedura che hai inserito sopra"),
                    picture("save.png"), 22);
    b.pictureButton(frame6, QStringLiteral("Command3"), {3360, 360, 735, 735}, QStringLiteral("&Uscita"),
                    QStringLiteral("Ritorno al form principale"), picture("exit.png"), 20);
    b.pictureButton(frame6, QStringLiteral("Command4"), {4200, 360, 975, 735}, QStringLiteral("&Link FS"),
                    QStringLiteral("Link a Flight Simulator"), picture("link.png"), 17)
        ->setEnabled(false);
}

// The viewport reaches past the client area: 240 twips above it, 75 beyond its right and 45 beyond its
// bottom edge, so its scroll bars lie on the window's edges.
void buildViewport(BrowserBuilder& b, QWidget* client) {
    auto* picture1 = b.add(new QWidget(client), QStringLiteral("Picture1"), {5400, -240, 5955, 9165});
    platform::setBackColor(picture1, platform::buttonFaceColor());
    b.takesFocus(picture1, 12);

    auto* hscroll =
        b.add(new QScrollBar(Qt::Horizontal, picture1), QStringLiteral("HScroll1"), {0, 8880, 5895, 255});
    auto* vscroll =
        b.add(new QScrollBar(Qt::Vertical, picture1), QStringLiteral("VScroll1"), {5640, 0, 255, 8895});
    for (QScrollBar* bar : {hscroll, vscroll}) {
        bar->setRange(0, 32767);
        bar->setValue(0);
        bar->setSingleStep(10);
        bar->setPageStep(100);
    }
    b.takesFocus(vscroll, 15);
    b.takesFocus(hscroll, 16);

    auto* image1 = b.add(new ChartPicture(picture1), QStringLiteral("Image1"), {120, 0, 1260, 1410});
    image1->setEnabled(false);
    image1->setStretch(true);
    b.add(new platform::ImageControl(picture1), QStringLiteral("Image2"), {2880, 2520, 615, 735})
        ->setVisible(false);
}

}  // namespace

void frmView::buildControls() {
    QMainWindow* w = window();
    QWidget* c = client();
    w->setWindowTitle(kDesignCaption);
    w->setWindowIcon(QIcon(QStringLiteral(":/charts/icon.png")));
    w->setFont(designFont(FontFace::MsSansSerif, 8.25, false));
    // Fixed border: the client area keeps its design size and the window follows it.
    c->setFixedSize(
        platform::twipsRect(kClientArea.left, kClientArea.top, kClientArea.width, kClientArea.height).size());
    w->layout()->setSizeConstraint(QLayout::SetFixedSize);
    w->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    platform::setBackColor(c, activeTitleBarColor());

    BrowserBuilder b(*this);
    buildTypeChoice(b, c);
    buildNotes(b, c);
    buildButtons(b, c);
    buildViewport(b, c);
    auto* file1 = b.add(new platform::FileListBox(c), QStringLiteral("File1"), {3600, 2160, 1215, 480});
    file1->setVisible(false);
    b.takesFocus(file1, 21);
    b.applyTabOrder();

    // A label is drawn on the window's surface, behind the list that overlaps its top edge.
    lblTotProc()->lower();

    m_View.attach(
        {controlAs<QWidget>(QStringLiteral("Picture1")), controlAs<ChartPicture>(QStringLiteral("Image1")),
         controlAs<QScrollBar>(QStringLiteral("HScroll1")), controlAs<QScrollBar>(QStringLiteral("VScroll1")),
         controlAs<QToolButton>(QStringLiteral("Command1")),
         controlAs<QToolButton>(QStringLiteral("Command2"))});

    // Takes the fixed size now, so that the load centres the window by its real size.
    w->layout()->activate();
}
