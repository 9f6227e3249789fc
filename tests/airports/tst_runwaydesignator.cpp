// Reading the number of a runway designator and forming the opposite end's designator.
#include <QTest>
#include <cmath>
#include <limits>

#include "airports/runwaydesignator.h"

using airports::ReciprocalDesignator;

// addColumn and QFETCH find a column's type through its metatype, so the optional needs one to
// serve as the "rounded" column.
Q_DECLARE_METATYPE(std::optional<qint16>)

class TestRunwayDesignator : public QObject {
    Q_OBJECT
  private slots:
    void leadingNumber_data();
    void leadingNumber();
    void roundToInt16_data();
    void roundToInt16();
    void reciprocal_data();
    void reciprocal();
};

// The longest start of the text that forms a number counts, and the rest is ignored. Blanks, tabs
// and line ends are skipped even between digits, so "1\t\r\n2" reads as 12. Text without a number
// gives 0, not an error.
void TestRunwayDesignator::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "09" << 9.0;
    QTest::newRow("blanks inside") << " 1 8 " << 18.0;
    QTest::newRow("tab, CR and LF") << "1\t\r\n2" << 12.0;
    QTest::newRow("side letter") << "09L" << 9.0;
    QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
    QTest::newRow("point") << "1.5" << 1.5;
    QTest::newRow("second point stops") << "1.5.2" << 1.5;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("letter") << "L" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("minus") << "-5" << -5.0;
    QTest::newRow("plus") << "+5" << 5.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("exponent E") << "1E1" << 10.0;
    // A "d" marks an exponent just as "E" does: 25 times 10 to the power -1 is 2.5.
    QTest::newRow("exponent d with sign") << "25d-1" << 2.5;
    // An exponent that lacks its digits is dropped and the mantissa before it stands.
    QTest::newRow("exponent without digits") << "1E" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("exponent without mantissa") << "E5" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("too large") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("too small") << "1e-999" << 0.0;
}

void TestRunwayDesignator::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero: the 0.0 rows
    // need an exact zero, of either sign.
    QCOMPARE(airports::leadingNumber(text), value);
}

// Halves go to the even neighbour, and the range is judged after rounding. So -32768.5 becomes
// -32768 and fits, while 32767.5 becomes 32768 and gives an empty optional.
void TestRunwayDesignator::roundToInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<qint16>>("rounded");
    QTest::newRow("0.5") << 0.5 << std::optional<qint16>(0);
    QTest::newRow("1.5") << 1.5 << std::optional<qint16>(2);
    QTest::newRow("2.5") << 2.5 << std::optional<qint16>(2);
    QTest::newRow("2.51") << 2.51 << std::optional<qint16>(3);
    QTest::newRow("-0.5") << -0.5 << std::optional<qint16>(0);
    QTest::newRow("-1.5") << -1.5 << std::optional<qint16>(-2);
    QTest::newRow("-2.4") << -2.4 << std::optional<qint16>(-2);
    QTest::newRow("top") << 32767.4 << std::optional<qint16>(32767);
    QTest::newRow("above top") << 32767.5 << std::optional<qint16>();
    QTest::newRow("bottom, half to even") << -32768.5 << std::optional<qint16>(-32768);
    QTest::newRow("below bottom") << -32769.0 << std::optional<qint16>();
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << std::optional<qint16>();
}

void TestRunwayDesignator::roundToInt16() {
    QFETCH(double, value);
    QFETCH(std::optional<qint16>, rounded);
    QCOMPARE(airports::roundToInt16(value), rounded);
}

// The result is the leading number plus 18, with a blank in place of a plus sign: "9" gives " 27",
// "-20" gives "-2". The limit of 18 is tested before any rounding, since 18.5 would round to the
// even 18 and pass. A lone blank counts as 0 and gives " 18", whereas empty text stays Unchanged.
void TestRunwayDesignator::reciprocal_data() {
    QTest::addColumn<QString>("firstEnd");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "" << int(ReciprocalDesignator::Unchanged) << "";
    QTest::newRow("9") << "9" << int(ReciprocalDesignator::Filled) << " 27";
    QTest::newRow("18 passes") << "18" << int(ReciprocalDesignator::Filled) << " 36";
    QTest::newRow("18.5 is above 18") << "18.5" << int(ReciprocalDesignator::Refused) << "";
    QTest::newRow("exponent") << "1e5" << int(ReciprocalDesignator::Refused) << "";
    QTest::newRow("blank only") << " " << int(ReciprocalDesignator::Filled) << " 18";
    QTest::newRow("negative result") << "-20" << int(ReciprocalDesignator::Filled) << "-2";
    QTest::newRow("zero result") << "-18" << int(ReciprocalDesignator::Filled) << " 0";
    // -99999 plus 18 is -99981, below the 16-bit range, so there is no text to offer.
    QTest::newRow("no 16-bit reciprocal") << "-99999" << int(ReciprocalDesignator::Unchanged) << "";
    QTest::newRow("no number at all") << "-1e999" << int(ReciprocalDesignator::Unchanged) << "";
}

void TestRunwayDesignator::reciprocal() {
    QFETCH(QString, firstEnd);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    const ReciprocalDesignator result = airports::reciprocalDesignator(firstEnd);
    // A failed QCOMPARE leaves the slot, so the texts are compared only once the outcomes agree.
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.text, text);
}

// No application object is created, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(TestRunwayDesignator)
#include "tst_runwaydesignator.moc"
