/*
 * Turns the text of one runway end into the text for the other. reciprocalDesignator reads the
 * number with leadingNumber, refuses it above 18, adds 18 and has roundToInt16 bring the sum to a
 * whole number before it becomes text. The functions share no state, and a value that cannot be
 * used comes back as an outcome or nullopt.
 */
#include "airports/runwaydesignator.h"

#include <QLocale>
#include <cmath>

#include "platform/vbtext.h"

namespace airports {

namespace {

bool isSkipped(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool isExponentLetter(QChar c) {
    const QChar upper = c.toUpper();
    return upper == QLatin1Char('E') || upper == QLatin1Char('D');
}

}  // namespace

double leadingNumber(const QString& text) {
    QString compact;
    for (const QChar c : text)
        if (!isSkipped(c)) compact.append(c);

    // The longest start of the text that forms a number, in the C locale's spelling.
    QString number;
    qsizetype i = 0;
    if (i < compact.size() && isSign(compact.at(i))) number.append(compact.at(i++));
    bool mantissaDigits = false;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const QChar c = compact.at(i);
        if (isDigit(c)) {
            mantissaDigits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        number.append(c);
    }
    // Without a digit, as in "-" or ".", there is no number, whatever follows.
    if (!mantissaDigits) return 0;
    if (i < compact.size() && isExponentLetter(compact.at(i))) {
        qsizetype j = i + 1;
        QString exponent(QStringLiteral("e"));
        if (j < compact.size() && isSign(compact.at(j))) exponent.append(compact.at(j++));
        const qsizetype digitsStart = j;
        while (j < compact.size() && isDigit(compact.at(j))) exponent.append(compact.at(j++));
        if (j > digitsStart) number.append(exponent);
    }
    // The C locale's conversion gives an infinity on overflow and 0 on underflow, as wanted here.
    return QLocale::c().toDouble(number);
}

std::optional<qint16> roundToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and becomes 4. For a negative
    // odd floor fmod gives -1, hence the comparison with 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1;
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return qint16(rounded);
}

ReciprocalDesignator reciprocalDesignator(const QString& firstEnd) {
    if (firstEnd.isEmpty()) return {};
    const double value = leadingNumber(firstEnd);
    // Tested before rounding, so 18.4 is refused too. Positive infinity also ends here, which
    // leaves only far negative values to fail the conversion below.
    if (value > 18) return {ReciprocalDesignator::Refused, {}};
    const std::optional<qint16> reciprocal = roundToInt16(value + 18);
    if (!reciprocal) return {};
    return {ReciprocalDesignator::Filled, platform::Str(*reciprocal)};
}

}  // namespace airports
