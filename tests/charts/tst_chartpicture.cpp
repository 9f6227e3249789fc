/*
 * Checks that ChartPicture keeps its position and size as single-precision fractions while the
 * widget itself sits on whole pixels. The table-driven tests write a measure by name through
 * platform::setProperty, then read back the exact value or make sure that a refused value changed
 * nothing. The last test goes the other way, from a plain setGeometry or a new picture to the
 * exact measures.
 */
#include <QTest>
#include <limits>

#include "charts/chartpicture.h"
#include "platform/controls.h"

class TestChartPicture : public QObject {
    Q_OBJECT
  private slots:
    void keepsFractionalMeasures_data();
    void keepsFractionalMeasures();
    void refusesValuesItCannotHold_data();
    void refusesValuesItCannotHold();
    void takesOverChangesMadeToTheWidget();
};

void TestChartPicture::keepsFractionalMeasures_data() {
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixels");  // where the widget sits: halves to even
    QTest::newRow("width 382.5") << "Width" << 382.5 << 382;
    QTest::newRow("width 383.5") << "Width" << 383.5 << 384;
    QTest::newRow("height 937.5") << "Height" << 937.5 << 938;
    QTest::newRow("left -0.5") << "Left" << -0.5 << 0;
    QTest::newRow("top -310.25") << "Top" << -310.25 << -310;
}

void TestChartPicture::keepsFractionalMeasures() {
    QFETCH(QString, measure);
    QFETCH(double, value);
    QFETCH(int, pixels);
    QWidget viewport;
    auto* picture = new ChartPicture(&viewport);
    // The start values differ from those in the rows, so a setProperty call that did nothing would
    // fail the checks below.
    picture->setGeometry(8, 0, 84, 94);
    QCOMPARE(platform::setProperty(picture, measure, value), int(platform::NoError));
    QVariant read;
    QCOMPARE(platform::getProperty(picture, measure, read), int(platform::NoError));
    QCOMPARE(read.toDouble(), value);
    const QRect g = picture->geometry();
    const QMap<QString, int> widget = {
        {"Left", g.x()}, {"Top", g.y()}, {"Width", g.width()}, {"Height", g.height()}};
    QCOMPARE(widget.value(measure), pixels);
}

void TestChartPicture::refusesValuesItCannotHold_data() {
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("negative width") << "Width" << QVariant(-1.0);
    QTest::newRow("negative height") << "Height" << QVariant(-0.5);
    QTest::newRow("not a number") << "Left" << QVariant(QStringLiteral("abc"));
    QTest::newRow("infinite") << "Top" << QVariant(std::numeric_limits<double>::infinity());
    // The double is finite, but a float ends near 3.4e38, so an exact measure could not hold it.
    QTest::newRow("beyond single precision") << "Width" << QVariant(1e300);
}

void TestChartPicture::refusesValuesItCannotHold() {
    QFETCH(QString, measure);
    QFETCH(QVariant, value);
    QWidget viewport;
    auto* picture = new ChartPicture(&viewport);
    picture->setGeometry(8, 4, 84, 94);
    QCOMPARE(platform::setProperty(picture, measure, value), int(platform::InvalidPropertyValue));
    QCOMPARE(picture->geometry(), QRect(8, 4, 84, 94));
}

void TestChartPicture::takesOverChangesMadeToTheWidget() {
    QWidget viewport;
    auto* picture = new ChartPicture(&viewport);
    picture->setExactLeft(-0.5f);
    picture->setExactWidth(120.25f);
    // -0.5 sits at pixel 0 and 120.25 at pixel 120, so x and width agree with the rounded measures
    // and the fractions survive; 20 and 40 replace the old top and height.
    picture->setGeometry(0, 20, 120, 40);  // only top and height differ from the exact measures
    QCOMPARE(picture->exactLeft(), -0.5f);
    QCOMPARE(picture->exactWidth(), 120.25f);
    QCOMPARE(picture->exactTop(), 20.0f);
    QCOMPARE(picture->exactHeight(), 40.0f);

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // With stretch off the control adopts the image's 300 by 200; left keeps its fraction, because
    // a change of size must not touch the position.
    picture->setStretch(false);
    picture->setPicture(image);  // takes the picture's own size
    QCOMPARE(picture->exactWidth(), 300.0f);
    QCOMPARE(picture->exactHeight(), 200.0f);
    QCOMPARE(picture->exactLeft(), -0.5f);
}

QTEST_MAIN(TestChartPicture)
#include "tst_chartpicture.moc"
