#pragma once

#include <QString>
#include <optional>

// The entry aid that fills a runway's second end from its first end: the designator of the opposite end
// is the first end's number plus 18, written as a whole number in the window's number-to-text form.
namespace airports {

// The number at the start of a text, read the way the program's text-to-number conversion reads it:
// blanks, tabs, CR and LF are skipped anywhere (so "1 8" is 18); then an optional sign, digits with at
// most one '.' as decimal point whatever the locale, and an exponent that E or D (either case) starts
// when digits follow it. Reading stops at the first character that cannot continue the number ("09L" is
// 9, "1,5" is 1); a text without a leading number is 0. Too large a magnitude gives an infinity.
double leadingNumber(const QString& text);

// The value rounded to the nearest whole number, halves to the even neighbour (0.5 gives 0, 1.5 gives 2);
// nullopt when that lies outside a 16-bit integer (-32768 to 32767) or the value is not a number.
std::optional<qint16> roundToInt16(double value);

struct ReciprocalDesignator {
    enum Outcome {
        Unchanged,  // an empty first end, or one whose reciprocal is no 16-bit number: nothing changes
        Refused,    // a first end above 18
        Filled,     // the second end takes text
    };
    Outcome outcome = Unchanged;
    QString text;
};
// What the second end's designator box receives when the focus leaves the first end's box.
ReciprocalDesignator reciprocalDesignator(const QString& firstEnd);

}  // namespace airports
