// The main window's controls, built from its layout tables. Positions and sizes are written in twips,
// relative to the control's container, and converted to pixels as each control is placed.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <optional>
#include <utility>

#include "airports/frmMain.h"
#include "airports/infopanel.h"
#include "platform/fonts.h"
#include "platform/imagecontrol.h"
#include "platform/layout.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

using Twips = platform::TwipsRect;

using Face = platform::FontFace;

// The system colours the window uses, as the desktop's palette gives them.
QColor systemColor(QPalette::ColorRole role) {
    // Reads the application palette at the moment of the call. The colour is then copied into a
    // control's palette, so controls built with it keep it if the desktop's palette changes later.
    return QApplication::palette().color(role);
}
// Gives the window text role. The text boxes use it as their text colour, while buildInfoPanel
// uses it as the background of fraMail, so a change here affects both.
QColor menuTextColor() {
    return systemColor(QPalette::WindowText);
}
QColor appWorkspaceColor() {
    return systemColor(QPalette::Dark);
}
QColor highlightTextColor() {
    return systemColor(QPalette::HighlightedText);
}

// Background of the client area and of the heading labels in Frame1 and Frame4, so both change
// together.
const QColor kWindowBack(128, 128, 255);
const QColor kInfoBack(255, 255, 128);

// Changes just the roles that are given and leaves the rest of the widget's palette as it was.
void paint(QWidget* widget, std::optional<QColor> back, std::optional<QColor> fore = std::nullopt) {
    QPalette palette = widget->palette();
    if (back) {
        palette.setColor(QPalette::Window, *back);
        // A child widget does not fill its own background by default. Without this the colour set
        // above would not show on a label.
        widget->setAutoFillBackground(true);
    }
    if (fore) palette.setColor(QPalette::WindowText, *fore);
    widget->setPalette(palette);
}

// The design structs are filled by position in the tables below, so fields must keep their order,
// and a new field belongs at the end with a default. A frame that gives no back colour gets the
// button face colour.
struct FrameDesign {
    QString name;
    Twips at;
    QString caption;
    QFont captionFont;
    QColor back = platform::buttonFaceColor();
    std::optional<QColor> fore = std::nullopt;
};

struct LabelDesign {
    QString name;
    // -1 marks a control with a name of its own. A number of 0 or more tells apart controls that
    // share one name, as the Label6 labels do.
    int index = -1;
    Twips at;
    QString caption;
    QFont font;
    QColor back;
    QColor fore = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    bool visible = true;
};

struct ButtonDesign {
    QString name;
    Twips at;
    QString caption;
    QString toolTip;
    // A resource path as picture() builds it, not a bare file name.
    QString picture;
    int tabIndex;
    bool boldCaption = false;
    std::optional<QColor> back = std::nullopt;
};

struct ImageDesign {
    QString name;
    int index = -1;
    Twips at;
    // May be empty, as for imgAeroporto: the control is then built without a picture and
    // OpenAirport sets one later.
    QString picture;
    bool visible = true;
};

// The shared builder with the kinds of control this window has.
class MainWindowBuilder : public platform::LayoutBuilder {
  public:
    // Loads the pointer once for all boxes and flags, with its active point at pixel (9, 1) of the
    // picture. If the picture cannot be loaded, m_handCursor stays empty and the controls keep
    // their normal pointer.
    explicit MainWindowBuilder(platform::Form& form) : LayoutBuilder(form) {
        const QPixmap hand(QStringLiteral(":/frmMain/hand.png"));
        if (!hand.isNull()) m_handCursor = QCursor(hand, 9, 1);
    }

    QGroupBox* frame(QWidget* parent, const FrameDesign& s) {
        auto* frame = add(new QGroupBox(s.caption, parent), s.name, s.at);
        // Qt passes a container's font and palette on to its children, which is why labels and
        // boxes set their own font and colours.
        frame->setFont(s.captionFont);
        paint(frame, s.back, s.fore);
        return frame;
    }

    QLabel* label(QWidget* parent, const LabelDesign& s) {
        auto* label = add(new QLabel(s.caption, parent), s.name, s.at, s.index);
        // Shows captions literally. The default text format would guess whether a caption is rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // The design gives the horizontal alignment alone. A QLabel otherwise centres its text
        // vertically, so the top alignment is added here.
        label->setAlignment(s.align | Qt::AlignTop);
        label->setFont(s.font);
        paint(label, s.back, s.fore);
        // Hiding a label explicitly keeps it hidden when its frame is shown. A label left visible
        // appears and disappears with its frame.
        label->setVisible(s.visible);
        return label;
    }

    // A single-line box with the window's custom pointer.
    platform::TextBox* textBox(QWidget* parent, const QString& name, int index, Twips at, const QFont& font,
                               int tabIndex) {
        auto* box = add(new platform::TextBox(parent), name, at, index);
        box->setFont(font);
        QPalette palette = box->palette();
        // Line edits draw what is typed with the Text role, whereas paint() sets WindowText, so
        // the colour is set here directly.
        palette.setColor(QPalette::Text, menuTextColor());
        box->setPalette(palette);
        if (m_handCursor) box->setCursor(*m_handCursor);
        // Only notes the box's place in the tab order; buildControls applies the order once all
        // the controls exist.
        takesFocus(box, tabIndex);
        return box;
    }

    // A record box: read-only at start, centred text; maxLength limits only what the user types, 0 means
    // no limit.
    platform::TextBox* recordBox(QWidget* parent, int index, Twips at, int maxLength, double fontSize,
                                 int tabIndex, bool visible) {
        // All record boxes share the name txtRwy and differ by index, which is how the record,
        // panel and open procedures reach them.
        platform::TextBox* box = textBox(parent, QStringLiteral("txtRwy"), index, at,
                                         platform::designFont(Face::Arial, fontSize), tabIndex);
        box->setAlignment(Qt::AlignCenter);
        // CreateAirport lifts this through UnlockDataFields when a new airport is to be typed in;
        // cmdSave_Click sets it again while it saves.
        box->setReadOnly(true);
        box->setMaxLength(maxLength);
        // The first-row boxes start hidden and are shown by ShowAirportData. The boxes in Frame4
        // are built visible, since the hidden frame already conceals them.
        box->setVisible(visible);
        return box;
    }

    // A graphical button: the picture above the caption, which stays on one line.
    platform::GraphicalButton* pictureButton(QWidget* parent, const ButtonDesign& s) {
        // The base class is named because this method hides the base method of the same name,
        // which takes the font and caption layout as separate arguments.
        platform::GraphicalButton* button =
            LayoutBuilder::pictureButton(parent, {s.name, s.at, s.caption, s.toolTip, s.picture, s.tabIndex},
                                         platform::designFont(Face::MsSansSerif, 8.25, s.boldCaption),
                                         platform::GraphicalButton::CaptionLayout::OneLine);
        if (s.back) {
            QPalette palette = button->palette();
            // Buttons are painted with the Button role, not the Window role that paint() sets.
            palette.setColor(QPalette::Button, *s.back);
            button->setPalette(palette);
        }
        return button;
    }

    // A picture stretched to the control.
    platform::ImageControl* image(QWidget* parent, const ImageDesign& s) {
        auto* image = add(new platform::ImageControl(parent), s.name, s.at, s.index);
        image->setStretch(true);
        if (!s.picture.isEmpty()) image->setPicture(QImage(s.picture));
        image->setVisible(s.visible);
        return image;
    }

    platform::ImageControl* flag(QWidget* parent, int index, Twips at, const QString& picture,
                                 const QString& toolTip) {
        // "this->" is needed: the new variable named image already hides the method image() within
        // its own initialiser.
        platform::ImageControl* image =
            this->image(parent, {QStringLiteral("ImgLingua"), index, at, picture});
        image->setToolTip(toolTip);
        if (m_handCursor) image->setCursor(*m_handCursor);
        return image;
    }

  private:
    // Empty when the hand picture could not be loaded; textBox() and flag() test it before use.
    std::optional<QCursor> m_handCursor;
};

// Labels and pictures are drawn on their container's surface, behind its boxes, lists and buttons.
void stackGraphicalControlsBehind(QWidget* container) {
    // This list is a copy, so it stays valid while lower() reorders the container's own children.
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Each lower() sends a control to the very back, so going from last to first keeps the labels'
    // and pictures' order among themselves. With children A, box, B, first B and then A is
    // lowered, giving A, B, box from back to front.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (qobject_cast<QLabel*>(*it) || qobject_cast<platform::ImageControl*>(*it)) (*it)->lower();
}

// For example, picture("logo.jpg") gives ":/frmMain/logo.jpg".
QString picture(const char* alias) {
    return QStringLiteral(":/frmMain/") + QLatin1String(alias);
}

// The record boxes of the top row and of the VOR and NDB row, with their place in the tab order.
struct RecordBoxDesign {
    // Number of the txtRwy box and also the position of its value in the saved record: OpenAirport
    // puts value i in box i, and cmdSave_Click collects them in the same order. Renumbering a box
    // would mix up existing records.
    int index;
    Twips at;
    int maxLength;
    double fontSize;
    int tabIndex;
};

// In twips, at 1440 to the inch; 405 makes 27 pixels at 96 pixels per inch.
constexpr double kRecordBoxHeight = 405;

void buildFrame1(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* frame1 = b.frame(client, {QStringLiteral("Frame1"),
                                         {0, 0, 5415, 2295},
                                         QStringLiteral("DATABASE AEROPORTI"),
                                         platform::designFont(Face::MsSansSerif, 9.75),
                                         QColor(224, 224, 224)});
    b.label(frame1, {QStringLiteral("Label1"),
                     -1,
                     {0, 240, 5370, 495},
                     QStringLiteral("SCELTA AEROPORTO"),
                     platform::designFont(Face::TimesNewRoman, 15.75),
                     kWindowBack,
                     Qt::black,
                     Qt::AlignHCenter});
    // The box starts at 720 while Label1 ends at 240 + 495 = 735. The small overlap is hidden
    // because labels are later stacked behind the boxes.
    b.textBox(frame1, QStringLiteral("txtNomeAeroporto"), -1, {0, 720, 5350, 450},
              platform::designFont(Face::Arial, 14.25), 1);
    // Starts disabled, and is disabled again once an airport has been opened or its creation
    // answered.
    b.pictureButton(frame1, {QStringLiteral("cmdElabora"),
                             {4680, 1320, 615, 735},
                             QStringLiteral("&CREA"),
                             QStringLiteral("Cerca le Procedure"),
                             picture("aeroplane.png"),
                             48})
        ->setEnabled(false);

    // Headings of the first record row, built hidden. HideAirportData and ShowAirportData find
    // them by these names, so a renamed label must be renamed in their list too.
    struct {
        const char* name;
        const char* caption;
        Twips at;
        double size;
    } const labels[] = {
        {"Label2", "COD. ICAO", {120, 1200, 735, 375}, 8.25},
        {"Label11", "TRANS. ALT", {1080, 1200, 735, 375}, 8.25},
        {"Label3", "LONG", {2040, 1200, 735, 255}, 9.75},
        {"Label4", "LAT", {3000, 1200, 615, 255}, 9.75},
        {"Label5", "HEIGHT", {3840, 1200, 735, 375}, 8.25},
    };
    for (const auto& l : labels)
        b.label(frame1, {QLatin1String(l.name), -1, l.at, QLatin1String(l.caption),
                         platform::designFont(Face::TimesNewRoman, l.size), kWindowBack, Qt::black,
                         Qt::AlignHCenter, false});

    // Left to right, the indexes run 38, 37, 0, 1, 2 while the tab order runs 2 to 6. Box 38 holds
    // the ICAO code, which the record stores last. The same five indexes stand in kFirstRowBoxes,
    // which shows and hides the row.
    const RecordBoxDesign topRow[] = {
        {38, {0, 1680, 855, kRecordBoxHeight}, 4, 14.25, 2},
        {37, {960, 1680, 855, kRecordBoxHeight}, 5, 12, 3},
        {0, {1920, 1680, 855, kRecordBoxHeight}, 0, 8.25, 4},
        {1, {2880, 1680, 855, kRecordBoxHeight}, 0, 8.25, 5},
        {2, {3840, 1680, 735, kRecordBoxHeight}, 5, 9.75, 6},
    };
    for (const auto& r : topRow)
        b.recordBox(frame1, r.index, r.at, r.maxLength, r.fontSize, r.tabIndex, false);
}

void buildFrame4(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* frame4 = b.frame(client, {QStringLiteral("Frame4"),
                                         {0, 2280, 5415, 5415},
                                         QStringLiteral("DATI DELL'AEROPORTO"),
                                         platform::designFont(Face::MsSansSerif, 9.75)});
    // Hiding the frame conceals everything in it, so the picture Image1(0), which lies beneath, is
    // seen until an airport is opened or created.
    frame4->setVisible(false);

    // Label6 is used here with indexes 0 to 2 and in buildInfoPanel with 3 and 4. The name and
    // index together identify a control in the whole form, so they must not repeat across
    // containers.
    struct {
        const char* name;
        int index;
        const char* caption;
        Twips at;
        double size;
    } const labels[] = {
        {"Label9", -1, "ID VOR", {240, 360, 855, 375}, 9.75},
        {"Label13", -1, "FREQ VOR", {1320, 360, 1095, 375}, 9.75},
        {"Label10", -1, "ID NDB", {2640, 360, 855, 375}, 9.75},
        {"Label12", -1, "FREQ NDB", {3720, 360, 1095, 375}, 9.75},
        {"Label8", -1, "RWY", {240, 1320, 615, 495}, 11.25},
        {"Label7", -1, "LENGHT", {1200, 1320, 975, 495}, 11.25},
        {"Label6", 0, "ID ILS", {2400, 1320, 855, 495}, 11.25},
        {"Label6", 1, "FREQ ILS", {3480, 1320, 975, 495}, 11.25},
        {"Label6", 2, "PRUA ILS", {4560, 1320, 735, 495}, 11.25},
    };
    for (const auto& l : labels)
        b.label(frame4, {QLatin1String(l.name), l.index, l.at, QLatin1String(l.caption),
                         platform::designFont(Face::TimesNewRoman, l.size), kWindowBack, Qt::black,
                         Qt::AlignHCenter});

    // These indexes continue after the runway grid, whose last box is 3 + 5 * 5 + 4 = 32.
    const RecordBoxDesign navaids[] = {
        {33, {240, 840, 855, kRecordBoxHeight}, 3, 14.25, 7},
        {34, {1320, 840, 1095, kRecordBoxHeight}, 6, 14.25, 8},
        {35, {2640, 840, 855, kRecordBoxHeight}, 3, 14.25, 9},
        {36, {3720, 840, 1095, kRecordBoxHeight}, 6, 14.25, 10},
    };
    for (const auto& r : navaids)
        b.recordBox(frame4, r.index, r.at, r.maxLength, r.fontSize, r.tabIndex, true);

    // Six runway-end rows of five columns: designator, length, ILS id, ILS frequency, ILS course.
    struct {
        // The edges are given per column because the widths differ; for instance the frequency
        // column spans 3360 to 4455 and the next starts at 4560.
        double left, width;
        int maxLength;
    } const columns[] = {{240, 615, 3}, {1200, 975, 5}, {2400, 855, 3}, {3360, 1095, 6}, {4560, 735, 3}};
    // Boxes are numbered row by row from 3 to 32, with tab indexes 11 to 40. Row 1, column 1 gives
    // box 9, top 2520 and tab index 17. Rows go in pairs, one per runway: txtRwy_LostFocus fills
    // the box five further on, such as 8 from 3, so the column count and kSecondEndOffset must
    // agree.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col)
            b.recordBox(frame4, 3 + 5 * row + col,
                        {columns[col].left, 1920.0 + 600 * row, columns[col].width, kRecordBoxHeight},
                        columns[col].maxLength, 14.25, 11 + 5 * row + col, true);
}

void buildFrame3(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* frame3 = b.frame(client, {QStringLiteral("Frame3"),
                                         {0, 7680, 5415, 1215},
                                         QStringLiteral("GESTIONE NUOVO AEROPORTO"),
                                         platform::designFont(Face::MsSansSerif, 8.25)});
    // Frame3 and Frame5 occupy the same rectangle, so one of them at a time should be in view.
    // CreateAirport brings up this one and cmdSave_Click swaps it for Frame5 after a successful
    // save.
    frame3->setVisible(false);
    b.pictureButton(frame3, {QStringLiteral("cmdSave"),
                             {120, 240, 975, 855},
                             QStringLiteral("&Salva Dati"),
                             QStringLiteral("Salva i dati introdotti"),
                             picture("diskette.png"),
                             41});
    b.label(frame3, {QStringLiteral("Label14"),
                     -1,
                     {1200, 240, 2850, 930},
                     QStringLiteral("INSERISCI I DATI DELL'AEROPORTO E POI SALVA"),
                     platform::designFont(Face::Arial, 12),
                     QColor(255, 255, 0),
                     Qt::black,
                     Qt::AlignHCenter});
    // Its handler empties the record boxes but leaves the airport name, which the save still needs
    // as the folder code.
    b.pictureButton(frame3, {QStringLiteral("cmdReset"),
                             {4200, 240, 975, 855},
                             QStringLiteral("&Azzera Dati"),
                             QStringLiteral("Azzera tutti i campi"),
                             picture("paintpot.png"),
                             42});
}

void buildFrame5(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* frame5 = b.frame(client, {QStringLiteral("Frame5"),
                                         {0, 7680, 5415, 1215},
                                         QStringLiteral("GESTIONE ATTIVITA'"),
                                         platform::designFont(Face::MsSansSerif, 8.25)});
    frame5->setVisible(false);
    // The last value of each entry is the tab index. It does not follow the placement: from left
    // to right it runs 45, 60, 46, 43, 44.
    const ButtonDesign buttons[] = {
        {QStringLiteral("cmdGrafica"),
         {120, 240, 975, 855},
         QStringLiteral("&Procedure"),
         QStringLiteral("Vai alla procedura grafica"),
         picture("aeroplane.png"),
         45},
        {QStringLiteral("cmdStampa"),
         {1200, 240, 975, 855},
         QStringLiteral("&Stampa"),
         QStringLiteral("Stampa il prospetto "),
         picture("printer.png"),
         60},
        {QStringLiteral("cmdAzzera"),
         {2280, 240, 975, 855},
         QStringLiteral("&Azzera"),
         QStringLiteral("Azzera tutti i campi"),
         picture("paintpot.png"),
         46},
        {QStringLiteral("cmdInfo"),
         {3360, 240, 855, 855},
         QStringLiteral("&Info"),
         QStringLiteral("Informazioni"),
         picture("question.png"),
         43},
        {QStringLiteral("cmdEsci"),
         {4320, 240, 975, 855},
         QStringLiteral("&Uscita"),
         QStringLiteral("Uscita dall'applicazione"),
         picture("exitdoor.png"),
         44},
    };
    for (const auto& button : buttons) b.pictureButton(frame5, button);
}

void buildSearchPanel(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* panel = b.frame(client, {QStringLiteral("fraRicerca"),
                                        {5400, 0, 4935, 2775},
                                        QString(),
                                        platform::designFont(Face::MsSansSerif, 8.25),
                                        QColor(128, 64, 64)});
    // The panel covers the place of the logo, Image1(1). Choosing an entry hides the panel and
    // shows the logo again before the airport is opened.
    panel->setVisible(false);
    b.label(panel, {QStringLiteral("Label16"),
                    -1,
                    {120, 240, 2895, 255},
                    QStringLiteral("AEROPORTI IN ARCHIVIO"),
                    platform::designFont(Face::Arial, 8.25),
                    appWorkspaceColor(),
                    highlightTextColor()});

    auto* list = new QListWidget(panel);
    // The list is placed by hand, because the add() call below passes just the control and its
    // name.
    list->setGeometry(platform::twipsRect(120, 480, 4695, 2220));
    list->setFont(platform::designFont(Face::Arial, 9.75));
    QPalette palette = list->palette();
    // In a list, Base is the surface behind the entries and Text the colour of their writing.
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    list->setPalette(palette);
    // lstWords_Click takes the first selected entry, so there must be at most one.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries stay in the order in which they are put in.
    list->setSortingEnabled(false);
    b.takesFocus(list, 77);
    b.add(list, QStringLiteral("lstWords"));
}

// HidePictures and ShowPictures switch this frame together with the decorative pictures, so the
// language can be chosen while no airport is on view.
void buildLanguageFrame(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* frame2 = b.frame(client, {QStringLiteral("Frame2"),
                                         {5400, 2760, 2055, 1455},
                                         QStringLiteral("SCELTA LINGUA"),
                                         platform::designFont(Face::MsSansSerif, 8.25, false),
                                         QColor(192, 192, 255)});
    // Index 1 is the Italian flag and 0 the English one. The two overlap by 120 twips, 720 to 840,
    // where the flag built later is drawn on top.
    b.flag(frame2, 1, {480, 120, 960, 720}, picture("flag_it.png"),
           QStringLiteral("Clicca per la lingua Italiana"));
    b.flag(frame2, 0, {480, 720, 960, 720}, picture("flag_gb.png"),
           QStringLiteral("Clicca per la lingua Inglese"));
}

// The three labels cover nearly the whole panel, so its dark background shows only at the edges.
// The panel lies across both halves of the window and relies on kStackingOrder to be in front of
// the frames there.
void buildInfoPanel(MainWindowBuilder& b, QWidget* client) {
    QGroupBox* panel = b.frame(client, {QStringLiteral("fraMail"),
                                        {2520, 2160, 5175, 4335},
                                        QString(),
                                        platform::designFont(Face::MsSansSerif, 8.25),
                                        menuTextColor(),
                                        QColor(255, 255, 0)});
    panel->setVisible(false);
    b.label(panel, {QStringLiteral("Label6"),
                    3,
                    {0, 0, 5175, 1200},
                    airports::infoRequestText(),
                    platform::designFont(Face::MsSansSerif, 12),
                    kInfoBack});
    b.label(panel, {QStringLiteral("Label15"),
                    -1,
                    {0, 1200, 5175, 495},
                    airports::contactAddress(),
                    platform::designFont(Face::Arial, 15.75),
                    kInfoBack,
                    QColor(0, 0, 255),
                    Qt::AlignHCenter});
    // Starts 15 twips above the end of Label15 (1200 + 495 = 1695) and is drawn over it, being
    // built later.
    b.label(panel, {QStringLiteral("Label6"),
                    4,
                    {0, 1680, 5175, 2625},
                    airports::infoNoticeText(),
                    platform::designFont(Face::MsSansSerif, 12),
                    kInfoBack});
    // Lies on top of the second Label6 label, which reaches down to 4305, so it can be clicked
    // only while labels are stacked behind buttons.
    b.pictureButton(panel, {QStringLiteral("cmdEsciMail"),
                            {3720, 3480, 855, 735},
                            QStringLiteral("&Chiudi"),
                            QStringLiteral("Chiudi la finestra"),
                            picture("exitdoor.png"),
                            72});
    // Lies wholly outside the panel, so it is never seen and cannot be clicked.
    b.pictureButton(panel, {QStringLiteral("Command2"),
                            {-2160, 4320, 1410, 1290},
                            QString(),
                            QStringLiteral("Ritorna al menù UTILITY"),
                            picture("command2.png"),
                            70,
                            true,
                            QColor(192, 192, 192)});
}

// Built directly on the client area and hidden. OpenAirport clears and fills it when the language
// is Italian.
void buildAgentTextBox(MainWindowBuilder& b, QWidget* client) {
    auto* box = new QPlainTextEdit(client);
    box->setGeometry(platform::twipsRect(2640, 3120, 5415, 2535));
    box->setFont(platform::designFont(Face::MsSansSerif, 8.25, false));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal bar is needed, as the text wraps at the width of the box by default.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab into the text.
    box->setTabChangesFocus(true);
    box->setVisible(false);
    b.takesFocus(box, 75);
    b.add(box, QStringLiteral("TxtFile"));
}

// The language menu: a hidden top menu, so the window shows no menu bar; its items hold the language names.
void buildLanguageMenu(platform::Form& form) {
    QMenuBar* bar = form.menuBar();
    QMenu* languages = bar->addMenu(QStringLiteral("Lingua"));
    // Hides the menu's entry in the bar; the menu and its items still exist and can be reached by
    // name.
    languages->menuAction()->setVisible(false);
    form.addControl(languages->menuAction(), QStringLiteral("mnuLanguages"));
    // The text is a placeholder showing the item's name and index.
    QAction* first = languages->addAction(QStringLiteral("mnuLanguage 0"));
    first->setCheckable(true);
    form.addControl(first, QStringLiteral("mnuLanguage"), 0);
    bar->setVisible(false);
}

// Window-level controls from front to back.
const char* const kStackingOrder[] = {
    "fraRicerca", "TxtFile", "fraMail", "Frame4", "Frame2", "Frame1", "Frame3", "Frame5",
};
// Indexes of Image1, each of 0 to 8 once. The order matters where pictures overlap: Image1(2) ends
// at 7530 and Image1(5) starts at 7440, so 5, listed earlier, covers the edge of 2.
const int kPictureStackingOrder[] = {1, 4, 8, 7, 6, 5, 3, 2, 0};

}  // namespace

void frmMain::buildControls() {
    QMainWindow* w = window();
    QWidget* c = client();
    w->setWindowTitle(QStringLiteral("Veltrano - LE CARTINE PROCEDURALI SEMPRE A PORTATA DI MANO"));
    w->setWindowIcon(QIcon(QStringLiteral(":/frmMain/icon.png")));
    // Fixed border: the client area keeps its design size and the window follows it.
    c->setFixedSize(platform::twipsRect(0, 0, 10305, 8925).size());
    // The layout then keeps the window at its preferred size, so the user cannot resize it.
    w->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Changing a window flag hides a window that is already showing, so this belongs before the
    // window is first shown.
    w->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    paint(c, kWindowBack);

    // The builder lives just for this call. The controls outlive it, as each is owned by its
    // parent widget.
    MainWindowBuilder b(*this);
    buildFrame1(b, c);
    buildFrame4(b, c);
    buildFrame3(b, c);
    buildFrame5(b, c);
    // Fills the area that Frame4 and the two command frames cover once they are shown.
    b.image(c, {QStringLiteral("Image1"), 0, {0, 2280, 5370, 6615}, picture("sample_chart.gif")});
    buildSearchPanel(b, c);
    b.image(c, {QStringLiteral("Image1"), 1, {5400, 0, 4890, 2775}, picture("logo.jpg")});
    buildLanguageFrame(b, c);
    const ImageDesign photos[] = {
        {QStringLiteral("Image1"), 3, {7440, 2760, 2850, 1455}, picture("photo3.jpg")},
        {QStringLiteral("Image1"), 2, {5400, 4200, 2130, 1575}, picture("photo2.jpg")},
        {QStringLiteral("Image1"), 5, {7440, 4200, 2850, 1575}, picture("photo5.jpg")},
        {QStringLiteral("Image1"), 6, {5400, 5760, 2085, 1695}, picture("photo6.jpg")},
        {QStringLiteral("Image1"), 7, {7440, 5760, 2850, 1695}, picture("photo7.jpg")},
        {QStringLiteral("Image1"), 8, {5400, 7440, 2010, 1455}, picture("photo8.jpg")},
        {QStringLiteral("Image1"), 4, {7440, 7440, 2850, 1455}, picture("photo4.jpg")},
    };
    for (const auto& photo : photos) b.image(c, photo);
    // Spans the whole right-hand column, behind the decorative pictures. OpenAirport therefore
    // hides those and loads the airport's picture here.
    b.image(c, {QStringLiteral("imgAeroporto"), -1, {5400, 0, 4935, 8895}, QString(), false});
    buildInfoPanel(b, c);
    buildAgentTextBox(b, c);
    buildLanguageMenu(*this);
    // Must follow the last builder function that calls takesFocus, or later controls would miss
    // their place.
    b.applyTabOrder();

    // Stacking: raise from the back, so that the first of each list ends in front.
    widget(QStringLiteral("imgAeroporto"))->raise();
    // Runs after imgAeroporto has been raised, so all the decorative pictures end in front of it,
    // with Image1(1) foremost.
    for (auto it = std::rbegin(kPictureStackingOrder); it != std::rend(kPictureStackingOrder); ++it)
        widget(QStringLiteral("Image1"), *it)->raise();
    // Raised after the pictures, so that the frames cover them. fraRicerca is raised last and ends
    // in front of everything.
    for (auto it = std::rbegin(kStackingOrder); it != std::rend(kStackingOrder); ++it)
        widget(QLatin1String(*it))->raise();
    // Puts the labels and pictures inside each frame behind its other controls; the pictures
    // placed directly on the client area keep the order set above.
    for (QGroupBox* frame : c->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        stackGraphicalControlsBehind(frame);

    // Takes the fixed size now, so that the load steps centre the window by its real size.
    w->layout()->activate();
}
