/*
 * Checks the life of a form: loading builds its controls, unloading asks first and then destroys
 * them, and the form object can be loaded again. RecordingForm logs its event handlers in order,
 * so a case can compare what ran with what it did. Further cases cover activation, the list of
 * loaded forms and properties read by name. That list is shared by the whole process, so each case
 * unloads its forms before it ends.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/controlproperties.h"

namespace {

// A window that records its events and can refuse to close.
class RecordingForm : public platform::Form {
  public:
    explicit RecordingForm(const QString& name) : Form(name) {}
    QStringList events;
    // Equals neither unload mode used here (0 and 1), so by default nothing is refused.
    int refuseUnloadMode = -1;
    // No handler touches this, so a changed value after unloading would mean that the form object
    // itself had been reset.
    int memberSurvivesUnload = 0;

  protected:
    // The order of these calls is the order in which controls() lists them. The two buttons share
    // a name and differ by index, which makes them a control array; the label and the menu item
    // have no index.
    void buildWindow() override {
        addControl(new QLabel(QStringLiteral("label"), client()), QStringLiteral("Label1"));
        addControl(new QPushButton(QStringLiteral("&OK"), client()), QStringLiteral("Command1"), 0);
        addControl(new QPushButton(QStringLiteral("&Cancel"), client()), QStringLiteral("Command1"), 1);
        addControl(new QAction(QStringLiteral("Item"), window()), QStringLiteral("mnuItem"));
    }
    void Form_Load() override { events << QStringLiteral("Load"); }
    void Form_Activate() override { events << QStringLiteral("Activate"); }
    // Logs before deciding, so a refused attempt also leaves its entry. Setting cancel to 1 keeps
    // the form loaded.
    void Form_QueryUnload(int& cancel, int unloadMode) override {
        events << QStringLiteral("QueryUnload %1").arg(unloadMode);
        if (unloadMode == refuseUnloadMode) cancel = 1;
    }
    void Form_Unload(int&) override { events << QStringLiteral("Unload"); }
};

}  // namespace

class TestForm : public QObject {
    Q_OBJECT
  private slots:
    void controlsAreListedInDesignOrderWithTheirIndex();
    void unloadDestroysControlsAndKeepsMembers();
    void titleBarCloseCanBeRefusedWhileProgramUnloadGoesThrough();
    void loadedFormsKeepLoadOrder();
    void activateRunsWhenAnotherWindowTakesOver();
    void propertiesByName_data();
    void propertiesByName();
};

void TestForm::controlsAreListedInDesignOrderWithTheirIndex() {
    RecordingForm form(QStringLiteral("frmTest"));
    form.Load();
    QStringList names;
    for (QObject* c : form.controls()) names << qualifiedName(c);
    QCOMPARE(names, QStringList({"Label1", "Command1(0)", "Command1(1)", "mnuItem"}));
    QCOMPARE(textProperty(form.control(QStringLiteral("Command1"), 1), QStringLiteral("Caption")),
             QStringLiteral("&Cancel"));
    QVERIFY(!form.control(QStringLiteral("Command1")));  // an array member is found only by its index
    form.Unload();
}

void TestForm::unloadDestroysControlsAndKeepsMembers() {
    RecordingForm form(QStringLiteral("frmTest"));
    form.Load();
    QPointer<QObject> label = form.control(QStringLiteral("Label1"));
    form.memberSurvivesUnload = 42;
    QVERIFY(form.Unload());
    QVERIFY(!form.isLoaded());
    QVERIFY(form.controls().isEmpty());
    // Objects handed to deleteLater() go only when their deferred deletion is processed. No event
    // loop runs here, so it is forced before the QPointer, which clears itself on destruction, is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(label.isNull());
    QCOMPARE(form.memberSurvivesUnload, 42);
    form.Load();
    // The second load builds a full new set, with each button of the array counted.
    QCOMPARE(form.controls().size(), 4);
    // Unload() called by the program reports mode 1. No Activate appears because the form is
    // loaded but never shown.
    QCOMPARE(form.events, QStringList({"Load", "QueryUnload 1", "Unload", "Load"}));
    form.Unload();
}

void TestForm::titleBarCloseCanBeRefusedWhileProgramUnloadGoesThrough() {
    RecordingForm form(QStringLiteral("frmTest"));
    form.refuseUnloadMode = platform::Form::FromTitleBar;
    form.Show();
    // Closing the window takes the title-bar route with mode 0, which the form refuses, so close()
    // returns false. Unload() then asks with mode 1 and goes through.
    QVERIFY(!form.window()->close());
    QVERIFY(form.isLoaded());
    QVERIFY(form.Unload());
    QVERIFY(!form.isLoaded());
    QVERIFY(form.events.contains(QStringLiteral("QueryUnload 0")));
    QVERIFY(form.events.contains(QStringLiteral("QueryUnload 1")));
}

void TestForm::loadedFormsKeepLoadOrder() {
    RecordingForm a(QStringLiteral("frmA")), b(QStringLiteral("frmB"));
    // Loaded in the reverse of their construction order, so the list can only pass if it follows
    // loading.
    b.Load();
    a.Load();
    QCOMPARE(platform::Form::loadedForms(), QList<platform::Form*>({&b, &a}));
    b.Unload();
    QCOMPARE(platform::Form::loadedForms(), QList<platform::Form*>({&a}));
    a.Unload();
    QVERIFY(platform::Form::loadedForms().isEmpty());
}

void TestForm::activateRunsWhenAnotherWindowTakesOver() {
    RecordingForm a(QStringLiteral("frmA")), b(QStringLiteral("frmB"));
    a.Show();
    // Activation comes from the window system after Show() returns; without each wait the next
    // Show() could overtake it and the counts would vary.
    QVERIFY(QTest::qWaitForWindowActive(a.window()));
    b.Show();
    QVERIFY(QTest::qWaitForWindowActive(b.window()));
    a.Show();
    QVERIFY(QTest::qWaitForWindowActive(a.window()));
    // The first form is activated when first shown and again when it takes over from the second.
    QCOMPARE(a.events.count(QStringLiteral("Activate")), 2);
    QCOMPARE(b.events.count(QStringLiteral("Activate")), 1);
    a.Unload();
    b.Unload();
}

// An index of -1 stands for a control outside any array. Asking such a control for Index gives an
// error of its own, distinct from the one for a property the control lacks.
void TestForm::propertiesByName_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("error");
    QTest::newRow("label caption") << "Label1" << -1 << "Caption" << int(platform::NoError);
    QTest::newRow("label index") << "Label1" << -1 << "Index" << int(platform::NotInControlArray);
    QTest::newRow("button index") << "Command1" << 1 << "Index" << int(platform::NoError);
    QTest::newRow("menu tooltip") << "mnuItem" << -1 << "ToolTipText" << int(platform::PropertyNotSupported);
    QTest::newRow("menu width") << "mnuItem" << -1 << "Width" << int(platform::PropertyNotSupported);
    QTest::newRow("menu tag") << "mnuItem" << -1 << "Tag" << int(platform::NoError);
    QTest::newRow("unknown") << "Label1" << -1 << "Picture" << int(platform::PropertyNotSupported);
}

void TestForm::propertiesByName() {
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, property);
    QFETCH(int, error);
    RecordingForm form(QStringLiteral("frmTest"));
    form.Load();
    QVariant value;
    // Only the returned error code is compared; the value read is not checked.
    QCOMPARE(platform::getProperty(form.control(control, index), property, value), error);
    form.Unload();
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
