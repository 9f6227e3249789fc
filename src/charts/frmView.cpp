/*
 * Lets the user pick a procedure type for the airport in gAeroportoScelto and fills the visible
 * list with the GIF charts found in that type's folder. Controls are built and connected first,
 * then each activation sets the title and clears the type choice. A choice drives the rest: it
 * captions the note frames, enables the button frame and stores the folder in gCartellaProcedure,
 * which the compact window frmFS9 also reads. Leaving for the main window unloads this one, while
 * linking to the compact window only hides it.
 */
#include "charts/frmView.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QToolButton>

#include "airports/airportfolders.h"
#include "app/Module1.h"
#include "app/resources.h"
#include "language/modLanguageSupport.h"
#include "platform/casefold.h"
#include "platform/filelistbox.h"
#include "platform/formregistry.h"
#include "platform/keyevents.h"
#include "platform/msgbox.h"
#include "platform/printform.h"
#include "platform/twips.h"
#include "platform/vbtext.h"
#include "platform/windowplacement.h"

frmView& frmView::instance() {
    static frmView form;
    return form;
}

frmView::frmView() : Form(QStringLiteral("frmView")) {
    initResources();
}

// The order matters: connectHandlers looks the controls up by name, so they must already exist.
void frmView::buildWindow() {
    buildControls();
    connectHandlers();
}

void frmView::connectHandlers() {
    // With the window as context, Qt drops these connections when the window is destroyed, so no
    // handler outlives its controls.
    QObject* context = window();
    for (int index : {0, 1, 2})
        QObject::connect(Option1(index), &QRadioButton::toggled, context, [this, index](bool selected) {
            // A change of choice toggles two buttons, the one released and the one selected;
            // without this test the handler would run for both.
            if (selected) Option1_Click(index);
        });
    platform::connectKeyPress(controlAs<QWidget>(QStringLiteral("Text1")),
                              [this](qint16& KeyAscii) { Text1_KeyPress(KeyAscii); });
    platform::connectKeyPress(controlAs<QWidget>(QStringLiteral("Text2")),
                              [this](qint16& KeyAscii) { Text2_KeyPress(KeyAscii); });
    platform::connectKeyPress(controlAs<QWidget>(QStringLiteral("Text3")),
                              [this](qint16& KeyAscii) { Text3_KeyPress(KeyAscii); });
    QObject::connect(controlAs<QToolButton>(QStringLiteral("cmdStampa")), &QToolButton::clicked, context,
                     [this] { cmdStampa_Click(); });
    QObject::connect(controlAs<QToolButton>(QStringLiteral("Command3")), &QToolButton::clicked, context,
                     [this] { Command3_Click(); });
    QObject::connect(controlAs<QToolButton>(QStringLiteral("Command4")), &QToolButton::clicked, context,
                     [this] { Command4_Click(); });
    connectNoteHandlers();
}

void frmView::Form_Load() {
    MLSApplyFormLanguage(*this);
    m_View.setTwipsPerPixel(platform::twipsPerPixelX(), platform::twipsPerPixelY());
    platform::centreOnScreen(window());
}

void frmView::Form_Activate() {
    window()->setWindowTitle(MLSGetString(QStringLiteral("0001")) + QStringLiteral(" ") +
                             platform::Trim(gAeroportoScelto) + MLSGetString(QStringLiteral("0002")));
    // Cleared without a click: an option is chosen only by the user.
    for (int index : {0, 1, 2}) {
        // Qt refuses to uncheck the selected button of an exclusive group, so exclusivity is
        // lifted for the moment of clearing. The toggle to false is ignored by connectHandlers, so
        // the list and m_ProcedureType keep their values, and the same type can be picked again to
        // read its folder anew.
        QRadioButton* option = Option1(index);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

// The user leaves the window by the exit and link buttons only; every unload by the program goes through.
void frmView::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode == FromTitleBar) cancel = 1;
}

void frmView::Option1_Click(int Index) {
    // Per type: the frame captioned first and its message, the chart folder, the count text.
    const struct {
        // The table is rebuilt on each call because the frame pointers hold only while the window
        // is loaded.
        QGroupBox* firstFrame;
        const char* firstCaption;
        const QString& chartFolder;
        const char* countText;
    } types[] = {
        {Frame3(), "0003", airports::kSidFolder, "0004"},
        {Frame1(), "0007", airports::kStarFolder, "0008"},
        {Frame1(), "0009", airports::kApproachFolder, "0010"},
    };
    // Index is used unchecked and must be 0, 1 or 2, as connectHandlers passes it.
    const auto& type = types[Index];

    // The frame starts disabled. Enabling it does not wake Command4, which the layout disabled on
    // its own account.
    frame6()->setEnabled(true);
    type.firstFrame->setTitle(MLSGetString(QLatin1String(type.firstCaption)));
    List1()->clear();

    const QString chartFolder = airports::chartFolderPath(gAeroportoScelto, type.chartFolder);
    File1()->setPath(chartFolder);
    // frmFS9 appends gFileProcedura straight to this value, so the folder must keep its trailing
    // separator.
    gCartellaProcedure = chartFolder;
    File1()->Refresh();
    for (int i = 0; i < File1()->ListCount(); ++i) {
        // Letter by letter, so that a name keeps its length ("ß" stays).
        const QString name = platform::foldCase(File1()->List(i));
        // The extension is compared in capitals, which works because the name was folded first:
        // "ils27.gif" becomes "ILS27.GIF" and is listed as "ILS27". Other files are skipped and so
        // are missing from the count below.
        if (GetFileExtension(name) == QLatin1String("GIF")) List1()->addItem(StripExtension(name));
    }
    lblTotProc()->setText(MLSGetString(QLatin1String(type.countText)) + platform::Str(List1()->count()));

    // Only SID captions all three note frames; the other types caption Frame1 alone and blank the
    // rest, so that no SID captions linger after a switch.
    if (Index == 0) {
        Frame1()->setTitle(MLSGetString(QStringLiteral("0005")));
        Frame4()->setTitle(MLSGetString(QStringLiteral("0006")));
    } else {
        Frame3()->setTitle(QString());
        Frame4()->setTitle(QString());
    }
    m_ProcedureType = qint16(Index + 1);
}

// The result goes back through the reference, which replaces the typed key before the box takes
// it.
void frmView::Text1_KeyPress(qint16& KeyAscii) {
    KeyAscii = UpperCaseKey(KeyAscii);
}

void frmView::Text2_KeyPress(qint16& KeyAscii) {
    KeyAscii = UpperCaseKey(KeyAscii);
}

void frmView::Text3_KeyPress(qint16& KeyAscii) {
    KeyAscii = UpperCaseKey(KeyAscii);
}

// Qt widgets always repaint from their own state, so the image shows every control as it is. When no
// printer can be reached the user is told, and the window goes on as before.
void frmView::cmdStampa_Click() {
    if (!platform::PrintForm(*this)) MLSMsgBox(21, platform::vbOKOnly + platform::vbExclamation);
}

void frmView::Command3_Click() {
    Unload();
    platform::Forms(QStringLiteral("frmMain")).Show();
}

// The browser stays loaded with all its state while the compact window shows the chosen chart.
void frmView::Command4_Click() {
    Hide();
    platform::Forms(QStringLiteral("frmFS9")).Show();
}

// The three options share one name and differ by index. Like the getters below, this looks the
// control up on every call, since a stored pointer would dangle after an unload.
QRadioButton* frmView::Option1(int index) const {
    return controlAs<QRadioButton>(QStringLiteral("Option1"), index);
}

QListWidget* frmView::List1() const {
    return controlAs<QListWidget>(QStringLiteral("List1"));
}

QLabel* frmView::lblTotProc() const {
    return controlAs<QLabel>(QStringLiteral("lblTotProc"));
}

QGroupBox* frmView::Frame1() const {
    return controlAs<QGroupBox>(QStringLiteral("Frame1"));
}

QGroupBox* frmView::Frame3() const {
    return controlAs<QGroupBox>(QStringLiteral("Frame3"));
}

QGroupBox* frmView::Frame4() const {
    return controlAs<QGroupBox>(QStringLiteral("Frame4"));
}

QGroupBox* frmView::frame6() const {
    return controlAs<QGroupBox>(QStringLiteral("frame6"));
}

// Stays invisible: it only reads the folder, and Option1_Click copies the matching names into
// List1.
platform::FileListBox* frmView::File1() const {
    return controlAs<platform::FileListBox>(QStringLiteral("File1"));
}
