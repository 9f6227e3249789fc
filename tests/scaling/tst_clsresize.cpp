#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/linecontrol.h"
#include "platform/twips.h"
#include "scaling/clsResize.h"
#include "scaling/screenplacement.h"

namespace {

const QStringList kMeasures{"Left", "Top", "Width", "Height"};

// A control that keeps its four measures itself (in twips), logs every measure it is handed and whether
// the window's drawing was locked at that moment, and refuses chosen properties with an error number.
class ProbeControl : public QWidget, public platform::PropertyHost {
  public:
    ProbeControl(QWidget* parent, QList<double> values) : QWidget(parent) {
        for (int i = 0; i < kMeasures.size(); ++i) measures[kMeasures[i]] = values[i];
    }
    QList<double> values() const {
        QList<double> result;
        for (const QString& name : kMeasures) result << measures[name];
        return result;
    }

    QHash<QString, double> measures;
    QHash<QString, int> refuseRead;
    QHash<QString, int> refuseWrite;
    QStringList handed;
    bool handedWhileDrawing = false;

    bool readProperty(const QString& name, QVariant& value, int& error) const override {
        if (refuseRead.contains(name)) {
            error = refuseRead[name];
            return true;
        }
        if (!measures.contains(name)) return false;
        value = measures[name];
        error = platform::NoError;
        return true;
    }
    bool writeProperty(const QString& name, const QVariant& value, int& error) override {
        if (!measures.contains(name)) return false;
        handed << name;
        if (window()->updatesEnabled()) handedWhileDrawing = true;
        error = refuseWrite.value(name, platform::NoError);
        if (error == platform::NoError) measures[name] = value.toDouble();
        return true;
    }
};

// A window like the compact chart window: a button, a line, a menu item of a popup menu and probe controls.
// Its client area is 400 x 300 pixels, 6000 x 4500 twips; no menu bar takes room from it.
class ScaledForm : public platform::Form {
  public:
    ScaledForm() : Form(QStringLiteral("frmScaled")) {}
    QPushButton* button = nullptr;
    platform::LineControl* line = nullptr;
    QAction* menuItem = nullptr;
    ProbeControl* probe = nullptr;
    ProbeControl* after = nullptr;

  protected:
    void buildWindow() override {
        window()->resize(400, 300);
        button = addControl(new QPushButton(QStringLiteral("&OK"), client()), QStringLiteral("cmdOK"));
        button->setGeometry(40, 30, 80, 60);  // 600, 450, 1200, 900 twips
        line = addControl(new platform::LineControl(client()), QStringLiteral("Line1"));
        const QList<double> ends{300, 150, 3000, 1500};
        for (int i = 0; i < 4; ++i)
            platform::setProperty(line, QStringList{"X1", "Y1", "X2", "Y2"}[i], ends[i]);
        menuItem =
            addControl(new QAction(QStringLiteral("&Ripristina"), window()), QStringLiteral("mnuRestore"));
        probe = addControl(new ProbeControl(client(), {600, 400, 255, 800}), QStringLiteral("picProbe"));
        after = addControl(new ProbeControl(client(), {1500, 1000, 300, 200}), QStringLiteral("picAfter"));
    }
};

class EmptyForm : public platform::Form {
  public:
    EmptyForm() : Form(QStringLiteral("frmEmpty")) {}

  protected:
    void buildWindow() override { window()->resize(400, 300); }
};

// A scaler on a screen of its own size.
class ScreenScaler : public clsResize {
  public:
    QSizeF screen{800, 610};

  protected:
    QSizeF screenSizeTwips() const override { return screen; }
};

// The probe's measures at ratios 1.5 (width) and 1.25 (height).
const QList<double> kProbeScaled{900, 500, 382.5, 1000};
const QList<double> kProbeRecorded{600, 400, 255, 800};

struct Fixture {
    ScaledForm form;
    ScreenScaler scaler;
    Fixture() {
        form.Show();
        scaler.SourceForm(&form);
    }
    ~Fixture() { form.Unload(); }
    void resizeClient(int width, int height) { form.window()->resize(width, height); }
    // One pass; drawing must be unlocked again whatever the pass did.
    bool pass() {
        scaler.ResizeControls();
        return form.window()->updatesEnabled();
    }
};

QList<double> linePoints(const platform::LineControl* line) {
    QList<double> result;
    for (const char* name : {"X1", "Y1", "X2", "Y2"}) {
        QVariant value;
        platform::getProperty(line, QString::fromLatin1(name), value);
        result << value.toDouble();
    }
    return result;
}

}  // namespace

class TestClsResize : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void firstPassRecordsAndLaterPassesScale();
    void settingTheWindowKeepsTheRecord();
    void minimisedWindowIsLeftAloneMaximisedIsScaled();
    void tagsChooseTheMeasures_data();
    void tagsChooseTheMeasures();
    void lineControlScalesItsEndPoints_data();
    void lineControlScalesItsEndPoints();
    void menuItemIsPassedOver();
    void refusals_data();
    void refusals();
    void shrinkingHasNoLowerLimit();
    void backAtTheRecordedSizeEveryControlIsWhereItWas();
    void recordingRoundsHalvesToEvenAndUnreadableMeasuresAreZero();
    void controlsGainedLaterWaitForReInitialise();
    void controlsDestroyedSinceTheRecordingAreSkipped();
    void windowWithoutControls();
    void drawingIsLockedForThePassOnly();
    void sizeFormToScreen_data();
    void sizeFormToScreen();
    void sizeFormToScreenLeavesMinimisedAndMaximisedWindowsAlone_data();
    void sizeFormToScreenLeavesMinimisedAndMaximisedWindowsAlone();
};

void TestClsResize::initTestCase() {
    // The pixel figures below assume the offscreen platform's 96 DPI.
    QCOMPARE(platform::twipsPerPixelX(), 15.0);
    QCOMPARE(platform::twipsPerPixelY(), 15.0);
}

void TestClsResize::firstPassRecordsAndLaterPassesScale() {
    Fixture f;
    QCOMPARE(f.form.scaleWidth(), 6000.0);
    QCOMPARE(f.form.scaleHeight(), 4500.0);
    QVERIFY(f.pass());
    QVERIFY(f.form.probe->handed.isEmpty());
    QCOMPARE(f.form.button->geometry(), QRect(40, 30, 80, 60));

    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->values(), kProbeScaled);  // 382.5 is handed over unrounded
    // 900, 562.5, 1800, 1125 twips; the button keeps whole pixels.
    QCOMPARE(f.form.button->geometry(), QRect(60, 38, 120, 75));

    // Every pass starts from the record: the same size gives the same layout.
    f.form.probe->measures[QStringLiteral("Width")] = 1;
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->values(), kProbeScaled);
}

void TestClsResize::settingTheWindowKeepsTheRecord() {
    Fixture f;
    f.pass();
    f.scaler.SourceForm(&f.form);
    QCOMPARE(f.scaler.SourceForm(), &f.form);
    f.resizeClient(600, 375);
    f.pass();
    QCOMPARE(f.form.probe->values(), kProbeScaled);
}

void TestClsResize::minimisedWindowIsLeftAloneMaximisedIsScaled() {
    Fixture f;
    f.form.setWindowState(platform::Form::StateMinimized);
    QCOMPARE(f.form.windowState(), int(platform::Form::StateMinimized));
    QVERIFY(f.pass());
    f.form.setWindowState(platform::Form::StateNormal);
    f.resizeClient(600, 375);
    QVERIFY(f.pass());  // the first pass of a shown window records, here at 9000 x 5625 twips
    QVERIFY(f.form.probe->handed.isEmpty());

    f.resizeClient(400, 300);
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->values(), QList<double>({400, 320, 170, 640}));

    f.form.probe->handed.clear();
    f.form.setWindowState(platform::Form::StateMinimized);
    f.resizeClient(200, 150);
    QVERIFY(f.pass());
    QVERIFY(f.form.probe->handed.isEmpty());

    f.form.setWindowState(platform::Form::StateMaximized);
    QCOMPARE(f.form.windowState(), int(platform::Form::StateMaximized));
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->handed, kMeasures);
    QCOMPARE(f.form.probe->measures[QStringLiteral("Left")], 600 * f.form.scaleWidth() / 9000);
}

void TestClsResize::tagsChooseTheMeasures_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("following");
    QTest::newRow("empty") << "" << kMeasures;
    QTest::newRow("@ alone") << "@" << QStringList();
    QTest::newRow("@L,T") << "@L,T" << QStringList{"Left", "Top"};
    QTest::newRow("lower case") << "@w,h" << QStringList{"Width", "Height"};
    QTest::newRow("no leading @") << "LT" << kMeasures;
    QTest::newRow("blank before @") << " @L" << kMeasures;
    QTest::newRow("@HOLD") << "@HOLD" << QStringList{"Left", "Height"};
    QTest::newRow("letters in any order") << "@h l" << QStringList{"Left", "Height"};
}

void TestClsResize::tagsChooseTheMeasures() {
    QFETCH(QString, tag);
    QFETCH(QStringList, following);
    Fixture f;
    f.pass();
    // The Tag is read anew at every pass, so a Tag set after the recording counts.
    platform::setProperty(f.form.probe, QStringLiteral("Tag"), tag);
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->handed, following);
    for (int i = 0; i < kMeasures.size(); ++i)
        QCOMPARE(f.form.probe->measures[kMeasures[i]],
                 following.contains(kMeasures[i]) ? kProbeScaled[i] : kProbeRecorded[i]);
}

void TestClsResize::lineControlScalesItsEndPoints_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QList<double>>("points");
    QTest::newRow("empty tag") << "" << QList<double>{450, 187.5, 4500, 1875};
    QTest::newRow("@W,H moves the second end only") << "@W,H" << QList<double>{300, 150, 4500, 1875};
}

void TestClsResize::lineControlScalesItsEndPoints() {
    QFETCH(QString, tag);
    QFETCH(QList<double>, points);
    Fixture f;
    platform::setProperty(f.form.line, QStringLiteral("Tag"), tag);
    f.pass();
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QCOMPARE(linePoints(f.form.line), points);
}

void TestClsResize::menuItemIsPassedOver() {
    Fixture f;
    f.pass();
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QCOMPARE(f.form.menuItem->text(), QStringLiteral("&Ripristina"));
    // The controls after it in design order are scaled as usual.
    QCOMPARE(f.form.probe->values(), kProbeScaled);
    QCOMPARE(f.form.after->values(), QList<double>({2250, 1250, 450, 250}));
}

void TestClsResize::refusals_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("onRead");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("handed");
    QTest::addColumn<QList<double>>("values");
    const QList<double> widthKept{900, 500, 255, 1000};
    const QList<double> leftOnly{900, 400, 255, 800};
    QTest::newRow("read-only Width") << "Width" << false << 383 << kMeasures << widthKept;
    QTest::newRow("Width not to be set") << "Width" << false << 387 << kMeasures << widthKept;
    QTest::newRow("Width not readable") << "Width" << false << 393 << kMeasures << widthKept;
    QTest::newRow("no Width") << "Width" << false << 438 << kMeasures << widthKept;
    QTest::newRow("invalid Top") << "Top" << false << 380 << QStringList{"Left", "Top"} << leftOnly;
    QTest::newRow("Top out of memory") << "Top" << false << 7 << QStringList{"Left", "Top"} << leftOnly;
    QTest::newRow("no Tag counts as empty") << "Tag" << true << 438 << kMeasures << kProbeScaled;
    QTest::newRow("Tag refused") << "Tag" << true << 380 << QStringList() << kProbeRecorded;
}

void TestClsResize::refusals() {
    QFETCH(QString, property);
    QFETCH(bool, onRead);
    QFETCH(int, error);
    QFETCH(QStringList, handed);
    QFETCH(QList<double>, values);
    Fixture f;
    f.pass();
    (onRead ? f.form.probe->refuseRead : f.form.probe->refuseWrite)[property] = error;
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->handed, handed);
    QCOMPARE(f.form.probe->values(), values);
    QCOMPARE(f.form.after->values(), QList<double>({2250, 1250, 450, 250}));
}

void TestClsResize::shrinkingHasNoLowerLimit() {
    Fixture f;
    f.pass();
    f.resizeClient(40, 30);
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->values(), QList<double>({60, 40, 25.5, 80}));
    QCOMPARE(f.form.button->geometry(), QRect(4, 3, 8, 6));
    QCOMPARE(linePoints(f.form.line), QList<double>({30, 15, 300, 150}));
}

void TestClsResize::backAtTheRecordedSizeEveryControlIsWhereItWas() {
    Fixture f;
    f.pass();
    f.resizeClient(600, 375);
    f.pass();
    f.resizeClient(123, 77);
    f.pass();
    f.form.button->setGeometry(1, 2, 3, 4);  // the program moves a control after the recording
    f.resizeClient(400, 300);
    QVERIFY(f.pass());
    QCOMPARE(f.form.button->geometry(), QRect(40, 30, 80, 60));
    QCOMPARE(linePoints(f.form.line), QList<double>({300, 150, 3000, 1500}));
    QCOMPARE(f.form.probe->values(), kProbeRecorded);
}

void TestClsResize::recordingRoundsHalvesToEvenAndUnreadableMeasuresAreZero() {
    Fixture f;
    f.form.probe->measures = {{"Left", 382.5}, {"Top", 383.5}, {"Width", 2.5}, {"Height", 7}};
    f.form.probe->refuseRead[QStringLiteral("Height")] = 393;
    f.pass();
    QVERIFY(f.pass());
    QCOMPARE(f.form.probe->values(), QList<double>({382, 384, 2, 0}));
}

void TestClsResize::controlsGainedLaterWaitForReInitialise() {
    Fixture f;
    f.pass();
    auto* added = f.form.addControl(new ProbeControl(f.form.client(), {600, 300, 600, 300}),
                                    QStringLiteral("picAdded"));
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QVERIFY(added->handed.isEmpty());

    f.scaler.ReInitialise();  // records at 9000 x 5625 twips
    QVERIFY(added->handed.isEmpty());
    f.resizeClient(400, 300);
    QVERIFY(f.pass());
    QCOMPARE(added->values(), QList<double>({400, 240, 400, 240}));
    // The probe's width was recorded again at 382.5, which rounds to 382.
    QCOMPARE(f.form.probe->values(), QList<double>({600, 400, 382.0 * 400 / 600, 800}));
}

void TestClsResize::controlsDestroyedSinceTheRecordingAreSkipped() {
    Fixture f;
    f.pass();
    QVERIFY(f.form.Unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.form.Show();  // new controls, unknown to the record
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QVERIFY(f.form.probe->handed.isEmpty());
    QCOMPARE(f.form.button->geometry(), QRect(40, 30, 80, 60));
}

void TestClsResize::windowWithoutControls() {
    EmptyForm form;
    form.Show();
    ScreenScaler scaler;
    scaler.SourceForm(&form);
    scaler.ResizeControls();
    QVERIFY(form.window()->updatesEnabled());

    // The empty layout is a record like any other: a control the window gains later waits for ReInitialise.
    scaler.ReInitialise();
    auto* added =
        form.addControl(new ProbeControl(form.client(), {600, 300, 600, 300}), QStringLiteral("picAdded"));
    form.window()->resize(600, 375);
    scaler.ResizeControls();
    QVERIFY(added->handed.isEmpty());
    form.Unload();
}

void TestClsResize::drawingIsLockedForThePassOnly() {
    Fixture f;
    QVERIFY(f.pass());
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QVERIFY(!f.form.probe->handed.isEmpty());
    QVERIFY(!f.form.probe->handedWhileDrawing);
    // A pass that abandons a control unlocks as well.
    f.form.probe->refuseWrite[QStringLiteral("Left")] = 380;
    f.resizeClient(500, 350);
    QVERIFY(f.pass());
    QVERIFY(!f.form.after->handedWhileDrawing);
}

void TestClsResize::sizeFormToScreen_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("left");
    QTest::newRow("50") << 50 << 305.0 << 400.0 << 152.5f << 200.0f;
    QTest::newRow("33, 201.3 taken down") << 33 << 201.0 << 264.0 << 204.5f << 268.0f;
}

void TestClsResize::sizeFormToScreen() {
    QFETCH(int, percent);
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(float, top);
    QFETCH(float, left);
    const ScreenPlacement placement = screenPlacement(percent, QSizeF(800, 610));
    QCOMPARE(placement.height, height);
    QCOMPARE(placement.width, width);
    QCOMPARE(placement.top, top);
    QCOMPARE(placement.left, left);

    Fixture f;
    int asked = percent;
    f.scaler.SizeFormToScreen(asked);
    QCOMPARE(asked, percent);
    QCOMPARE(f.form.window()->frameGeometry(),
             QRect(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                   platform::twipsToPixelsX(width), platform::twipsToPixelsY(height)));
    QVERIFY(f.form.window()->updatesEnabled());
    // The controls follow, relative to the layout the window had before.
    QCOMPARE(f.form.probe->measures[QStringLiteral("Left")], 600 * f.form.scaleWidth() / 6000);
    QCOMPARE(f.form.probe->measures[QStringLiteral("Top")], 400 * f.form.scaleHeight() / 4500);
}

void TestClsResize::sizeFormToScreenLeavesMinimisedAndMaximisedWindowsAlone_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("minimised") << int(platform::Form::StateMinimized);
    QTest::newRow("maximised") << int(platform::Form::StateMaximized);
}

void TestClsResize::sizeFormToScreenLeavesMinimisedAndMaximisedWindowsAlone() {
    QFETCH(int, state);
    Fixture f;
    f.form.setWindowState(state);
    const QRect before = f.form.window()->frameGeometry();
    int percent = 50;
    f.scaler.SizeFormToScreen(percent);
    QCOMPARE(f.form.window()->frameGeometry(), before);
    QCOMPARE(f.form.windowState(), state);
    // Nothing was recorded either: the first pass in the normal state records and moves nothing.
    f.form.setWindowState(platform::Form::StateNormal);
    f.resizeClient(600, 375);
    QVERIFY(f.pass());
    QVERIFY(f.form.probe->handed.isEmpty());
}

QTEST_MAIN(TestClsResize)
#include "tst_clsresize.moc"
