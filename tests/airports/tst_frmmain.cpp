/*
 * Drives the main window through its shared instance and checks its start state, layout, focus,
 * panel procedures and language switch. Before a test row, init makes a new program folder with
 * two language files; afterwards cleanup unloads the window, so the next row loads it anew. Files
 * that the load is to find must be written before showForm. The panel tests bring the controls
 * into a known state with fillEverything, take a snapshot, edit it to what one procedure should
 * change, run the procedure and compare it with a second snapshot.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <memory>

#include "airports/frmMain.h"
#include "language/modLanguageSupport.h"
#include "platform/imagecontrol.h"
#include "platform/profile.h"
#include "platform/scalemode.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "support/controlproperties.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

namespace {

// Three different titles, so the title alone tells whether the design texts, English.lng or
// Italiano.lng are in force. The design title differs from the Italian one too, so an untranslated
// window cannot pass as translated.
const QString kDesignCaption = QStringLiteral("Veltrano - LE CARTINE PROCEDURALI SEMPRE A PORTATA DI MANO");
const QString kEnglishCaption = QStringLiteral("Veltrano - PROCEDURE CHARTS ALWAYS AT HAND");
const QString kItalianCaption = QStringLiteral("Veltrano - CARTINE IN ITALIANO");

// The state of one control that the panel procedures may change.
struct ControlState {
    // The control's own flag, not whether it can be seen: a control inside a hidden panel still
    // has false here.
    bool hidden;
    bool enabled;
    // False for a control that is not a line edit.
    bool readOnly;
    // Filled for line edits only, so a changed label or button caption does not show in a
    // comparison.
    QString text;
    bool operator==(const ControlState&) const = default;
};

// Another window of the program, to take the activation away from the main window.
class OtherWindow : public platform::Form {
  public:
    OtherWindow() : Form(QStringLiteral("frmOther")) {}

  protected:
    // Nothing is needed inside: the window only has to take the activation.
    void buildWindow() override {}
};

}  // namespace

class TestFrmMain : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init before and cleanup after each test function and, where there is data,
    // each row.
    void init();
    void cleanup();

    void startVisibility_data();
    void startVisibility();
    void designTextsAtFirstStart_data();
    void designTextsAtFirstStart();
    void recordBoxesStartEmptyAndReadOnly();
    void geometryInPixels_data();
    void geometryInPixels();
    void windowAfterLoadIsFixedCentredAndInPixels();
    void overlappingControlsStackAsDesigned_data();
    void overlappingControlsStackAsDesigned();
    void tabOrderFollowsTabIndex();
    void activationPutsFocusInSearchBoxWhenEnabled();
    void panelProceduresSetExactlyTheirControls_data();
    void panelProceduresSetExactlyTheirControls();
    void resetButtonBringsBackStartScreen();
    void flagClickSwitchesLanguageAndStoresIt_data();
    void flagClickSwitchesLanguageAndStoresIt();
    void storedLanguageIsAppliedAtLoad();
    void flagClickStoresTheItemAsTranslated_data();
    void flagClickStoresTheItemAsTranslated();

  private:
    // The same instance serves all the tests, so whatever is not undone by unloading would carry
    // over.
    frmMain& form() { return frmMain::instance(); }
    // An index of -1 means the control is not in a control array. Menu items are actions and not
    // widgets, so the tests ask for those through controlAs<QAction> instead.
    QWidget* widget(const QString& name, int index = -1) { return form().controlAs<QWidget>(name, index); }
    void writeLanguageFiles();
    void showForm();
    // Every control shown, enabled and filled, boxes editable: a state from which any change shows.
    void fillEverything();
    QMap<QString, ControlState> snapshot();

    // Pointers, so that init can make both anew for a row and cleanup can drop them in a chosen
    // order.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
};

// The folder has to exist before writeLanguageFiles puts files into it. The language is a global
// that a flag click in an earlier row leaves set; cleared, it means that none has been chosen.
void TestFrmMain::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    gLanguage.clear();
    writeLanguageFiles();
}

// The window is unloaded while its folder and the message script still exist. Deferred deletions
// otherwise wait for an event loop, so they are run here. Message boxes are counted after that,
// which includes one raised by the unloading, and the folder goes last.
void TestFrmMain::cleanup() {
    form().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_boxes->unexpected(), 0);
    m_boxes.reset();
    m_folder.reset();
}

// Keys are the control, with its index in brackets for an array, a dot and the property. In
// listing order English.lng comes before Italiano.lng, which makes English number 0 and Italiano
// number 1 for the flags and the menu items. The tip of ImgLingua(1) stands only in the English
// file.
void TestFrmMain::writeLanguageFiles() {
    m_folder->write(QStringLiteral("English.lng"), "[frmMain]\r\nfrmMain.Caption=\"" +
                                                       kEnglishCaption.toLatin1() +
                                                       "\"\r\nFrame1.Caption=\"AIRPORT DATABASE\"\r\n"
                                                       "ImgLingua(1).ToolTipText=\"Click for Italian\"\r\n");
    m_folder->write(QStringLiteral("Italiano.lng"), "[frmMain]\r\nfrmMain.Caption=\"" +
                                                        kItalianCaption.toLatin1() +
                                                        "\"\r\nFrame1.Caption=\"ARCHIVIO AEROPORTI\"\r\n");
}

void TestFrmMain::showForm() {
    form().Show();
    // Show returns before the window is necessarily on the screen, and the visibility, geometry
    // and focus checks need it there.
    QVERIFY(QTest::qWaitForWindowExposed(form().window()));
}

void TestFrmMain::fillEverything() {
    for (QObject* control : form().controls()) {
        auto* w = qobject_cast<QWidget*>(control);
        // Entries that are not widgets have no visibility or text of this kind and are passed
        // over; snapshot does the same.
        if (!w) continue;
        w->show();
        w->setEnabled(true);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // Any text will do; it makes clearing a box show up as a difference.
            box->setText(QStringLiteral("X"));
            box->setReadOnly(false);
        }
    }
}

QMap<QString, ControlState> TestFrmMain::snapshot() {
    QMap<QString, ControlState> states;
    for (QObject* control : form().controls()) {
        auto* w = qobject_cast<QWidget*>(control);
        if (!w) continue;
        auto* box = qobject_cast<QLineEdit*>(w);
        // The qualified name carries the array index, as in txtRwy(3). By plain name the members
        // of an array would overwrite one another in the map.
        states.insert(qualifiedName(w), {w->isHidden(), w->isEnabled(), box && box->isReadOnly(),
                                         box ? box->text() : QString()});
    }
    return states;
}

void TestFrmMain::startVisibility_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Frame1") << "Frame1" << -1 << true << true;
    QTest::newRow("Label1") << "Label1" << -1 << true << true;
    QTest::newRow("txtNomeAeroporto") << "txtNomeAeroporto" << -1 << true << true;
    // The one row that starts disabled: there is nothing to search for until something is typed.
    QTest::newRow("cmdElabora") << "cmdElabora" << -1 << true << false;
    QTest::newRow("Frame2") << "Frame2" << -1 << true << true;
    QTest::newRow("ImgLingua(0)") << "ImgLingua" << 0 << true << true;
    QTest::newRow("ImgLingua(1)") << "ImgLingua" << 1 << true << true;
    for (int i = 0; i <= 8; ++i) QTest::addRow("Image1(%d)", i) << "Image1" << i << true << true;
    // Hidden but enabled: the panels and labels are only put out of sight at the start.
    for (const char* hidden : {"Frame4", "Frame3", "Frame5", "fraRicerca", "imgAeroporto", "fraMail",
                               "TxtFile", "Label2", "Label11", "Label3", "Label4", "Label5"})
        QTest::newRow(hidden) << hidden << -1 << false << true;
    // These five boxes are the ones that ShowAirportData brings up by name, together with the
    // panels.
    for (int i : {38, 37, 0, 1, 2}) QTest::addRow("txtRwy(%d)", i) << "txtRwy" << i << false << true;
}

void TestFrmMain::startVisibility() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    showForm();
    QWidget* w = widget(name, index);
    QVERIFY(w);
    // isVisible also depends on the parents, so a control in a hidden frame would count as not
    // visible even if its own flag says shown.
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(w->isEnabled(), enabled);
}

// The texts must match to the letter, including the blank at the end of the cmdStampa tip and the
// & that marks a shortcut key. The property column chooses between the caption and the tip of the
// same control.
void TestFrmMain::designTextsAtFirstStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::newRow("Frame1") << "Frame1" << -1 << "Caption"
                            << "DATABASE AEROPORTI";
    QTest::newRow("Label1") << "Label1" << -1 << "Caption"
                            << "SCELTA AEROPORTO";
    QTest::newRow("cmdElabora") << "cmdElabora" << -1 << "Caption"
                                << "&CREA";
    QTest::newRow("cmdElabora tip") << "cmdElabora" << -1 << "ToolTipText"
                                    << "Cerca le Procedure";
    QTest::newRow("cmdStampa tip") << "cmdStampa" << -1 << "ToolTipText"
                                   << "Stampa il prospetto ";
    QTest::newRow("Frame3") << "Frame3" << -1 << "Caption"
                            << "GESTIONE NUOVO AEROPORTO";
    QTest::newRow("Frame5") << "Frame5" << -1 << "Caption"
                            << "GESTIONE ATTIVITA'";
    QTest::newRow("Label7") << "Label7" << -1 << "Caption"
                            << "LENGHT";
    QTest::newRow("Label6(2)") << "Label6" << 2 << "Caption"
                               << "PRUA ILS";
    QTest::newRow("Label16") << "Label16" << -1 << "Caption"
                             << "AEROPORTI IN ARCHIVIO";
    QTest::newRow("Frame2") << "Frame2" << -1 << "Caption"
                            << "SCELTA LINGUA";
    QTest::newRow("ImgLingua(0) tip") << "ImgLingua" << 0 << "ToolTipText"
                                      << "Clicca per la lingua Inglese";
    QTest::newRow("ImgLingua(1) tip") << "ImgLingua" << 1 << "ToolTipText"
                                      << "Clicca per la lingua Italiana";
    QTest::newRow("cmdEsciMail") << "cmdEsciMail" << -1 << "Caption"
                                 << "&Chiudi";
    QTest::newRow("Command2 tip") << "Command2" << -1 << "ToolTipText"
                                  << "Ritorna al menù UTILITY";
    QTest::newRow("mnuLanguages") << "mnuLanguages" << -1 << "Caption"
                                  << "Lingua";
}

// Language files but no stored choice: nothing is translated, so the design texts stay.
void TestFrmMain::designTextsAtFirstStart() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, property);
    QFETCH(QString, text);
    showForm();
    QCOMPARE(form().window()->windowTitle(), kDesignCaption);
    QCOMPARE(textProperty(form().control(name, index), property), text);
    // The languages are listed, none is ticked, and the menu bar does not show.
    QCOMPARE(textProperty(form().control(QStringLiteral("mnuLanguage"), 0), QStringLiteral("Caption")),
             QStringLiteral("English"));
    // No item may be ticked, since a tick would claim a choice that was not made.
    for (int k : {0, 1}) QVERIFY(!form().controlAs<QAction>(QStringLiteral("mnuLanguage"), k)->isChecked());
    QVERIFY(!form().controlAs<QAction>(QStringLiteral("mnuLanguages"))->isVisible());
    QVERIFY(!form().window()->menuBar()->isVisible());
    // Showing the window must not store a language by itself; the tests that click a flag are the
    // ones that expect this file.
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("LangSetting.ini"))));
}

void TestFrmMain::recordBoxesStartEmptyAndReadOnly() {
    showForm();
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) {
        auto* box = form().controlAs<QLineEdit>(QStringLiteral("txtRwy"), i);
        // The number in the message tells which box of the array is missing.
        QVERIFY2(box, qPrintable(QString::number(i)));
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->isReadOnly());
        // The alignment can also hold a vertical flag, so just the horizontal bit is picked out.
        QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    QVERIFY(form().controlAs<QLineEdit>(QStringLiteral("txtNomeAeroporto"))->text().isEmpty());
}

// The rectangles are relative to the parent of the control, not to the window. They hold at 15
// twips to the pixel, which is 1440 twips per inch divided by 96 dots.
void TestFrmMain::geometryInPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Frame4") << "Frame4" << -1 << QRect(0, 152, 361, 361);
    QTest::newRow("txtNomeAeroporto") << "txtNomeAeroporto" << -1 << QRect(0, 48, 357, 30);
    QTest::newRow("txtRwy(38)") << "txtRwy" << 38 << QRect(0, 112, 57, 27);
    QTest::newRow("txtRwy(34)") << "txtRwy" << 34 << QRect(88, 56, 73, 27);
    QTest::newRow("txtRwy(32) last grid box") << "txtRwy" << 32 << QRect(304, 328, 49, 27);
    QTest::newRow("Label6(1)") << "Label6" << 1 << QRect(232, 88, 65, 33);
    QTest::newRow("cmdEsci") << "cmdEsci" << -1 << QRect(288, 16, 65, 57);
    QTest::newRow("imgAeroporto") << "imgAeroporto" << -1 << QRect(360, 0, 329, 593);
    // It runs from -144 to -50, left of its parent's edge, so no part of it can be seen even when
    // it is shown. The position is part of the design and must not be moved into view.
    QTest::newRow("Command2 outside its panel") << "Command2" << -1 << QRect(-144, 288, 94, 86);
}

void TestFrmMain::geometryInPixels() {
    // At another resolution the figures would differ without anything being wrong, so the row is
    // skipped and not failed.
    if (!qFuzzyCompare(platform::twipsPerPixelX(), 15.0)) QSKIP("pixel figures assume 96 dots per inch");
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, pixels);
    showForm();
    QCOMPARE(widget(name, index)->geometry(), pixels);
}

void TestFrmMain::windowAfterLoadIsFixedCentredAndInPixels() {
    if (!qFuzzyCompare(platform::twipsPerPixelX(), 15.0)) QSKIP("pixel figures assume 96 dots per inch");
    showForm();
    // Fixed border: the client area keeps 10305 x 8925 twips and the window cannot be resized.
    QCOMPARE(form().client()->size(), QSize(687, 595));
    // Equal limits are what stops the user from resizing the window.
    QCOMPARE(form().window()->minimumSize(), form().window()->maximumSize());
    // Same size as the client area, so the hidden menu bar takes no height from it.
    QCOMPARE(form().window()->size(), QSize(687, 595));
    // The whole window, its frame included, centred on the screen in twips, then placed on the nearest
    // whole pixel.
    const QRect screen = form().window()->screen()->geometry();
    // Includes the title bar and borders, which size() above leaves out.
    const QRect frame = form().window()->frameGeometry();
    // Dividing by 2.0 keeps the half pixel for the rounding: 1231 spare pixels give 615.5 and so
    // 616, while whole-number division would give 615.
    QCOMPARE(frame.topLeft(), QPoint(qRound((screen.width() - frame.width()) / 2.0),
                                     qRound((screen.height() - frame.height()) / 2.0)));
    QCOMPARE(platform::windowScaleMode(form().window()), platform::ScalePixels);
    QVERIFY(!form().window()->windowIcon().isNull());
}

// Each pair overlaps at the given point, and the front control must be the one found there. The
// points are in twips and are turned into pixels by the test.
void TestFrmMain::overlappingControlsStackAsDesigned_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QPoint>("twips");  // a point of the window where both lie
    QTest::newRow("Frame3 covers Frame5") << "Frame3"
                                          << "Frame5" << QPoint(2000, 8500);
    QTest::newRow("info panel over the record grid") << "fraMail"
                                                     << "Frame4" << QPoint(2600, 2500);
    QTest::newRow("info panel over the right column") << "fraMail"
                                                      << "imgAeroporto" << QPoint(6000, 6000);
    QTest::newRow("agent text over the info panel") << "TxtFile"
                                                    << "fraMail" << QPoint(4000, 4000);
    QTest::newRow("search list over the airport picture") << "fraRicerca"
                                                          << "imgAeroporto" << QPoint(8000, 1500);
    QTest::newRow("record grid over the sample chart") << "Frame4"
                                                       << "Image1(0)" << QPoint(2000, 5000);
    // 2285 twips are 152.3 pixels, just inside the top edge of Frame4 at 152, so the row tests the
    // narrow strip where the two frames meet.
    QTest::newRow("record grid over the search frame") << "Frame4"
                                                       << "Frame1" << QPoint(100, 2285);
    QTest::newRow("search box over its title label") << "txtNomeAeroporto"
                                                     << "Label1" << QPoint(100, 725);
}

void TestFrmMain::overlappingControlsStackAsDesigned() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QPoint, twips);
    showForm();
    // childAt passes over hidden widgets, and several of these controls start hidden, so they are
    // all shown first.
    fillEverything();
    const QPoint at(platform::twipsToPixelsX(twips.x()), platform::twipsToPixelsY(twips.y()));
    // Gives the innermost widget on top at that point, which may be a child of the control named
    // in the row.
    QWidget* hit = form().client()->childAt(at);
    QVERIFY(hit);
    // Looks a control up by its qualified name, because a row may name a member of an array such
    // as Image1(0).
    auto owner = [this](const QString& qualified) {
        for (QObject* c : form().controls())
            if (qualifiedName(c) == qualified) return qobject_cast<QWidget*>(c);
        // The cast gives both return statements the same type, which a lambda without a declared
        // return type needs.
        return static_cast<QWidget*>(nullptr);
    };
    QWidget* frontWidget = owner(front);
    QWidget* backWidget = owner(back);
    // The point has to lie on the back control as well. Otherwise the front one would win simply
    // because the other had moved away.
    QVERIFY(QRect(backWidget->mapTo(form().client(), QPoint(0, 0)), backWidget->size()).contains(at));
    // A box or label inside the front panel counts as the panel.
    QVERIFY2(hit == frontWidget || frontWidget->isAncestorOf(hit), qPrintable(hit->objectName()));
}

void TestFrmMain::tabOrderFollowsTabIndex() {
    showForm();
    QStringList expected{"txtNomeAeroporto"};
    // The numbering of the boxes is not their order: 38 and 37 lead, and 33 to 36 come before 3 to
    // 32.
    for (int i : {38, 37, 0, 1, 2, 33, 34, 35, 36}) expected << QStringLiteral("txtRwy(%1)").arg(i);
    for (int i = 3; i <= 32; ++i) expected << QStringLiteral("txtRwy(%1)").arg(i);
    expected << QStringList{"cmdSave",    "cmdReset",  "cmdInfo",  "cmdEsci",     "cmdGrafica", "cmdAzzera",
                            "cmdElabora", "cmdStampa", "Command2", "cmdEsciMail", "TxtFile",    "lstWords"};
    QWidget* first = widget(QStringLiteral("txtNomeAeroporto"));
    QStringList chain;
    QWidget* w = first;
    // The focus chain is a ring, so the walk ends when it is back at the first control. The size
    // limit ends it sooner if the chain holds too much, and one entry too many is enough to fail
    // the comparison.
    do {
        // The policy is a set of bits and StrongFocus contains TabFocus, hence the mask. Labels
        // and frames drop out here, while hidden and disabled controls stay, since they are still
        // members of the chain.
        if (w->focusPolicy() & Qt::TabFocus) chain << qualifiedName(w);
        w = w->nextInFocusChain();
    } while (w != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);

    // Hidden and disabled controls are skipped: with the airport data shown, Tab goes to COD. ICAO.
    form().ShowAirportData();
    // Key events move the focus as expected only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtRwy"), 38));
}

void TestFrmMain::activationPutsFocusInSearchBoxWhenEnabled() {
    showForm();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
    QWidget* search = widget(QStringLiteral("txtNomeAeroporto"));
    // The first activation, right after Show, already has to set the focus.
    QCOMPARE(QApplication::focusWidget(), search);

    // Another window takes over; coming back moves the focus to the search box again...
    QWidget* elabora = widget(QStringLiteral("cmdElabora"));
    // The button starts disabled, and a disabled widget cannot take the focus. It serves as a
    // place away from the search box.
    elabora->setEnabled(true);
    elabora->setFocus();
    OtherWindow other;
    // Its activation deactivates the main window, so activating that again below is a real change
    // and not a call without effect.
    other.Show();
    QVERIFY(QTest::qWaitForWindowActive(other.window()));
    form().window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
    QCOMPARE(QApplication::focusWidget(), search);

    // ...but not while the search box is disabled (an airport is shown).
    elabora->setFocus();
    // Disabled only after the button has the focus, so that the focus is known before the windows
    // change places.
    search->setEnabled(false);
    other.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.window()));
    form().window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
    // The focus stays where it was; a disabled search box must not make the activation lose it.
    QCOMPARE(QApplication::focusWidget(), elabora);
    // Unloaded by hand, because cleanup takes care of the main window only.
    other.Unload();
}

// The property column says what the procedure changes and also which starting state the test
// prepares. The changed column must name all the controls concerned, since a control left out is
// expected to stay as it was.
void TestFrmMain::panelProceduresSetExactlyTheirControls_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>(
        "property");  // what the procedure sets: hidden, shown, readOnly, editable, text
    QTest::addColumn<QStringList>("changed");

    QStringList boxes;
    for (int i = 0; i < frmMain::kRecordBoxes; ++i) boxes << QStringLiteral("txtRwy(%1)").arg(i);
    // Boxes 3 to 36 are not listed: HideAirportData must leave their own hidden flag alone.
    const QStringList airportData{"Frame4",    "Frame5",     "imgAeroporto", "Label2",    "Label11",
                                  "Label3",    "Label4",     "Label5",       "txtRwy(0)", "txtRwy(1)",
                                  "txtRwy(2)", "txtRwy(37)", "txtRwy(38)"};
    QStringList pictures{"Frame2"};
    for (int i = 0; i <= 8; ++i) pictures << QStringLiteral("Image1(%1)").arg(i);

    QTest::newRow("LockDataFields") << "LockDataFields"
                                    << "readOnly" << boxes;
    QTest::newRow("UnlockDataFields") << "UnlockDataFields"
                                      << "editable" << boxes;
    // The search box is emptied together with the record boxes. The procedure also disables
    // cmdElabora, which the single property of a row cannot express, so the test adds it.
    QTest::newRow("ClearDataFields") << "ClearDataFields"
                                     << "text" << boxes + QStringList{"txtNomeAeroporto"};
    QTest::newRow("HideAirportData") << "HideAirportData"
                                     << "hidden" << airportData;
    QTest::newRow("ShowAirportData") << "ShowAirportData"
                                     << "shown" << airportData;
    QTest::newRow("HidePictures") << "HidePictures"
                                  << "hidden" << pictures;
    QTest::newRow("ShowPictures") << "ShowPictures"
                                  << "shown" << pictures;
}

void TestFrmMain::panelProceduresSetExactlyTheirControls() {
    QFETCH(QString, procedure);
    // A new row needs its procedure here too: value() gives a null member pointer for a name that
    // is not in the map, and that must not be called.
    const QMap<QString, void (frmMain::*)()> procedures{
        {"LockDataFields", &frmMain::LockDataFields},   {"UnlockDataFields", &frmMain::UnlockDataFields},
        {"ClearDataFields", &frmMain::ClearDataFields}, {"HideAirportData", &frmMain::HideAirportData},
        {"ShowAirportData", &frmMain::ShowAirportData}, {"HidePictures", &frmMain::HidePictures},
        {"ShowPictures", &frmMain::ShowPictures},
    };
    QFETCH(QString, property);
    QFETCH(QStringList, changed);
    showForm();
    fillEverything();
    // fillEverything has just shown the controls, so those in the row are hidden again; otherwise
    // the procedure would have nothing to change.
    if (property == QLatin1String("shown")) {
        for (const QString& name : changed)
            for (QObject* c : form().controls())
                if (qualifiedName(c) == name) qobject_cast<QWidget*>(c)->hide();
    }
    // For the same reason the boxes are locked first, as fillEverything leaves them editable.
    if (property == QLatin1String("editable")) form().LockDataFields();
    // Taken after the preparation, so it is the state right before the call. The loop changes just
    // the named controls in it, and the others keep their values.
    QMap<QString, ControlState> expected = snapshot();
    for (const QString& name : changed) {
        // The operator[] below would quietly add an unknown name, so a misspelt one is caught
        // here.
        QVERIFY2(expected.contains(name), qPrintable(name));
        ControlState& s = expected[name];
        if (property == QLatin1String("hidden")) s.hidden = true;
        if (property == QLatin1String("shown")) s.hidden = false;
        if (property == QLatin1String("readOnly")) s.readOnly = true;
        if (property == QLatin1String("editable")) s.readOnly = false;
        if (property == QLatin1String("text")) s.text.clear();
    }
    if (property == QLatin1String("text")) expected[QStringLiteral("cmdElabora")].enabled = false;

    (form().*procedures.value(procedure))();
    const QMap<QString, ControlState> actual = snapshot();
    // Goes through the whole expectation, so a change to a control that the row does not name
    // fails as well.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(actual[it.key()] == *it, qPrintable(it.key()));
}

// After an airport was opened, "&Azzera" brings back the start screen and leaves the rest alone.
void TestFrmMain::resetButtonBringsBackStartScreen() {
    showForm();
    form().ShowAirportData();
    form().HidePictures();
    form().UnlockDataFields();
    // Gives each box its own number as text, so that the check for empty boxes after the click
    // means something.
    for (int i = 0; i < frmMain::kRecordBoxes; ++i)
        form().controlAs<QLineEdit>(QStringLiteral("txtRwy"), i)->setText(QStringLiteral("%1").arg(i));
    auto* search = form().controlAs<QLineEdit>(QStringLiteral("txtNomeAeroporto"));
    search->setText(QStringLiteral("LIRF"));
    // The state while an airport is shown: the search box is locked and the button is usable. The
    // reset has to turn both round.
    search->setEnabled(false);
    widget(QStringLiteral("cmdElabora"))->setEnabled(true);
    widget(QStringLiteral("fraRicerca"))->show();
    widget(QStringLiteral("fraMail"))->show();
    // A small picture of one colour, just enough to recognise it again after the reset.
    QImage airport(8, 8, QImage::Format_RGB32);
    airport.fill(Qt::green);
    form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->setPicture(airport);

    QTest::mouseClick(widget(QStringLiteral("cmdAzzera")), Qt::LeftButton);

    for (int i = 0; i < frmMain::kRecordBoxes; ++i) {
        auto* box = form().controlAs<QLineEdit>(QStringLiteral("txtRwy"), i);
        QVERIFY(box->text().isEmpty());
        // Unlike at the first start, where the boxes are read-only: the reset empties them but
        // does not lock them again.
        QVERIFY(!box->isReadOnly());
    }
    QVERIFY(search->text().isEmpty());
    QVERIFY(search->isEnabled());
    QVERIFY(!widget(QStringLiteral("cmdElabora"))->isEnabled());
    for (const char* hidden :
         {"Frame4", "Frame5", "imgAeroporto", "Label2", "Label11", "Label3", "Label4", "Label5"})
        QVERIFY2(!widget(QLatin1String(hidden))->isVisible(), hidden);
    for (int i : {0, 1, 2, 37, 38}) QVERIFY(!widget(QStringLiteral("txtRwy"), i)->isVisible());
    for (int i = 0; i <= 8; ++i) QVERIFY(widget(QStringLiteral("Image1"), i)->isVisible());
    QVERIFY(widget(QStringLiteral("Frame2"))->isVisible());
    // The search list and the info panel were opened before the click, and the reset does not
    // close them.
    QVERIFY(widget(QStringLiteral("fraRicerca"))->isVisible());
    QVERIFY(widget(QStringLiteral("fraMail"))->isVisible());
    QVERIFY(!widget(QStringLiteral("Frame3"))->isVisible());
    // The picture control is hidden but keeps its picture.
    QCOMPARE(form().controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->picture(), airport);
}

void TestFrmMain::flagClickSwitchesLanguageAndStoresIt_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("frame1");
    // The flags pick the language files in listing order: English first, Italiano second.
    QTest::newRow("flag 0") << 0 << "English" << kEnglishCaption << "AIRPORT DATABASE";
    QTest::newRow("flag 1") << 1 << "Italiano" << kItalianCaption << "ARCHIVIO AEROPORTI";
}

void TestFrmMain::flagClickSwitchesLanguageAndStoresIt() {
    QFETCH(int, flag);
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, frame1);
    showForm();
    // The title before the click, so that the change below can come only from the flag.
    QCOMPARE(form().window()->windowTitle(), kDesignCaption);

    QTest::mouseClick(widget(QStringLiteral("ImgLingua"), flag), Qt::LeftButton);

    QCOMPARE(gLanguage, language);
    QCOMPARE(form().window()->windowTitle(), caption);
    QCOMPARE(textProperty(widget(QStringLiteral("Frame1")), QStringLiteral("Caption")), frame1);
    QVERIFY(form().controlAs<QAction>(QStringLiteral("mnuLanguage"), flag)->isChecked());
    // With two languages, 1 - flag is the other one; the tick has to move and not just be added.
    QVERIFY(!form().controlAs<QAction>(QStringLiteral("mnuLanguage"), 1 - flag)->isChecked());
    // Read from the file and not from the global, which proves that the choice would outlast the
    // program.
    QCOMPARE(platform::GetPrivateProfileString(QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                                               m_folder->file(QStringLiteral("LangSetting.ini"))),
             language);
}

void TestFrmMain::storedLanguageIsAppliedAtLoad() {
    // Written before showForm, because the stored choice is read while the window loads.
    m_folder->write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    showForm();
    QCOMPARE(form().window()->windowTitle(), kEnglishCaption);
    // Tests a key with an index and a property other than the caption.
    QCOMPARE(textProperty(widget(QStringLiteral("ImgLingua"), 1), QStringLiteral("ToolTipText")),
             QStringLiteral("Click for Italian"));
    QVERIFY(form().controlAs<QAction>(QStringLiteral("mnuLanguage"), 0)->isChecked());
    // Loading reads the choice and leaves the file as it was.
    QCOMPARE(m_folder->read(QStringLiteral("LangSetting.ini")),
             QByteArray("[Language]\r\nCurrentLanguage=English\r\n"));
}

// The first two columns tell the event hook what to do in the middle of the switch, and the third
// is the whole content expected in the settings file.
void TestFrmMain::flagClickStoresTheItemAsTranslated_data() {
    QTest::addColumn<bool>("unload");
    QTest::addColumn<bool>("loadAgain");
    QTest::addColumn<QByteArray>("stored");
    // The item reads English when the flag is clicked and Inglese once the language file is
    // applied, so Inglese is stored although the language in force is English.
    QTest::newRow("window stays") << false << false
                                  << QByteArray("[Language]\r\nCurrentLanguage=Inglese\r\n");
    // Its items went with it: the switch stores the language it took.
    QTest::newRow("window unloaded meanwhile")
        << true << false << QByteArray("[Language]\r\nCurrentLanguage=English\r\n");
    // As the procedures button does: the window's new load translated its new item.
    QTest::newRow("window unloaded and loaded again")
        << true << true << QByteArray("[Language]\r\nCurrentLanguage=Inglese\r\n");
}

// The language file renames the item of the language it belongs to. The switch takes the item's caption as
// the language before the translation, and stores it as it reads after.
void TestFrmMain::flagClickStoresTheItemAsTranslated() {
    QFETCH(bool, unload);
    QFETCH(bool, loadAgain);
    QFETCH(QByteArray, stored);
    // Replaces the English.lng from init and adds a caption for the language's own menu item.
    m_folder->write(
        QStringLiteral("English.lng"),
        "[frmMain]\r\nFrame1.Caption=\"AIRPORT DATABASE\"\r\nmnuLanguage(0).Caption=\"Inglese\"\r\n");
    showForm();
    // Before the click the item still has the name of the file, which is what the switch takes as
    // the language.
    QCOMPARE(form().controlAs<QAction>(QStringLiteral("mnuLanguage"), 0)->text(), QStringLiteral("English"));

    // Pending events run while the texts are applied; the first of them may unload the window.
    bool first = true;
    platform::SystemHooks hooks;
    hooks.doEvents = [&] {
        // exchange returns true on the first call and false from then on, so the hook acts once.
        // Without that, events run by the Load below could unload the window again. In the row
        // where the window stays, it does nothing.
        if (!std::exchange(first, false) || !unload) return;
        form().Unload();
        if (loadAgain) form().Load();
    };
    // The hooks refer to local variables of this test, so the previous ones are put back right
    // after the click.
    const platform::SystemHooks previous = platform::setSystemHooks(hooks);
    QTest::mouseClick(widget(QStringLiteral("ImgLingua"), 0), Qt::LeftButton);
    platform::setSystemHooks(previous);

    // The global keeps the language as taken before the translation in all three rows, whatever
    // the file says.
    QCOMPARE(gLanguage, QStringLiteral("English"));
    QCOMPARE(m_folder->read(QStringLiteral("LangSetting.ini")), stored);
    // True when the window stayed or was loaded again, and false only in the middle row, which
    // unloads it for good.
    QCOMPARE(form().isLoaded(), loadAgain || !unload);
    // The controls are looked up only while the window is loaded.
    if (form().isLoaded()) {
        QCOMPARE(textProperty(widget(QStringLiteral("Frame1")), QStringLiteral("Caption")),
                 QStringLiteral("AIRPORT DATABASE"));
        QVERIFY(form().controlAs<QAction>(QStringLiteral("mnuLanguage"), 0)->isChecked());
    }
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
