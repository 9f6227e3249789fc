/*
 * Checks a line control through its named properties and through what it shows on a window. The
 * tests write the ends X1, Y1, X2 and Y2 in the window's scale units, then compare them with the
 * values read back, the widget's pixel geometry or the painted image. A refused property is told
 * by its return code, and a refused value must also leave the old end in place.
 */
#include <QPushButton>
#include <QTest>

#include "platform/controls.h"
#include "platform/linecontrol.h"
#include "platform/scalemode.h"
#include "support/controlproperties.h"

namespace {

void setEnds(platform::LineControl* line, double x1, double y1, double x2, double y2) {
    platform::setProperty(line, QStringLiteral("X1"), x1);
    platform::setProperty(line, QStringLiteral("Y1"), y1);
    platform::setProperty(line, QStringLiteral("X2"), x2);
    platform::setProperty(line, QStringLiteral("Y2"), y2);
}

// A failed read gives -1, which no test expects as an end, so it fails the comparison.
double readEnd(const platform::LineControl* line, const char* name) {
    QVariant value;
    return platform::getProperty(line, QString::fromLatin1(name), value) == platform::NoError
               ? value.toDouble()
               : -1;
}

}  // namespace

class TestLineControl : public QObject {
    Q_OBJECT
  private slots:
    void endsAreInTheWindowsScaleUnits();
    void hasNoLeftTopWidthOrHeight();
    void refusesValuesThatAreNoPlace_data();
    void refusesValuesThatAreNoPlace();
    void drawsTheLineAndLetsClicksThrough();
};

void TestLineControl::endsAreInTheWindowsScaleUnits() {
    QWidget window;
    auto* line = new platform::LineControl(&window);
    setEnds(line, 187.5, 1500, 30, 150);  // twips, 15 to the pixel at 96 DPI
    QCOMPARE(readEnd(line, "X1"), 187.5);
    QCOMPARE(readEnd(line, "Y1"), 1500.0);
    QCOMPARE(readEnd(line, "X2"), 30.0);
    QCOMPARE(readEnd(line, "Y2"), 150.0);
    // The ends may come in either order: X1 is 187.5 / 15 = 12.5 pixels and X2 is 30 / 15 = 2, so
    // the rectangle runs from 2 to 12. Only the geometry loses the half pixel; X1 still reads back
    // exactly.
    QCOMPARE(line->geometry(), QRect(QPoint(2, 10), QPoint(12, 100)));

    // Changing the scale leaves the line where it is and only changes the numbers: 187.5 twips now
    // read as 12.5 pixels, and 40 written next means 40 pixels.
    platform::setWindowScaleMode(&window, platform::ScalePixels);
    QCOMPARE(readEnd(line, "X1"), 12.5);
    platform::setProperty(line, QStringLiteral("X2"), 40);
    QCOMPARE(readEnd(line, "X2"), 40.0);
    QCOMPARE(line->geometry(), QRect(QPoint(12, 10), QPoint(40, 100)));
}

void TestLineControl::hasNoLeftTopWidthOrHeight() {
    QWidget window;
    auto* line = new platform::LineControl(&window);
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        QVariant value;
        QCOMPARE(platform::getProperty(line, QString::fromLatin1(name), value),
                 int(platform::PropertyNotSupported));
        QCOMPARE(platform::setProperty(line, QString::fromLatin1(name), 300),
                 int(platform::PropertyNotSupported));
    }
    // Tag still works, so the refusal covers the position and size names and not properties in
    // general.
    platform::setProperty(line, QStringLiteral("Tag"), QStringLiteral("@L"));
    QCOMPARE(textProperty(line, QStringLiteral("Tag")), QStringLiteral("@L"));
}

void TestLineControl::refusesValuesThatAreNoPlace_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << QVariant(QStringLiteral("abc"));
    QTest::newRow("not a number") << QVariant(qQNaN());
    QTest::newRow("infinite") << QVariant(qInf());
    // This one is a finite number, so it has to be refused for its size.
    QTest::newRow("far off the screen") << QVariant(1e12);
}

void TestLineControl::refusesValuesThatAreNoPlace() {
    QFETCH(QVariant, value);
    QWidget window;
    auto* line = new platform::LineControl(&window);
    // Valid ends come first, so that the read after the refusal can show X1 still at 150.
    setEnds(line, 150, 150, 300, 300);
    QCOMPARE(platform::setProperty(line, QStringLiteral("X1"), value), int(platform::InvalidPropertyValue));
    QCOMPARE(readEnd(line, "X1"), 150.0);
}

void TestLineControl::drawsTheLineAndLetsClicksThrough() {
    QWidget window;
    window.resize(60, 40);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
    auto* button = new QPushButton(&window);
    button->setGeometry(0, 0, 60, 40);
    // Created after the button, so it lies above it in the stacking order and its pixels are not
    // covered.
    auto* line = new platform::LineControl(&window);
    setEnds(line, 150, 300, 600, 300);  // from (10, 20) to (40, 20) pixels

    const QImage image = window.grab().toImage();
    for (int x = 10; x <= 40; ++x) QCOMPARE(image.pixelColor(x, 20), QColor(Qt::black));
    // Two pixels below the line the button must show through, so the control may not fill its
    // surroundings with black.
    QVERIFY(image.pixelColor(25, 22) != QColor(Qt::black));
    // The point lies on the line itself, yet the lookup has to find the button beneath.
    QCOMPARE(window.childAt(25, 20), button);
}

QTEST_MAIN(TestLineControl)
#include "tst_linecontrol.moc"
