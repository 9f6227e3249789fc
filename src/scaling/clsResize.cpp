/*
 * Scaling rests on one snapshot: InitialiseControls fills m_FormWidth, m_FormHeight and m_Controls
 * together and then clears m_FirstTime. ResizeControls multiplies the snapshot, not a control's
 * present position, so rounding does not build up from pass to pass and a pass repeated at the
 * same size gives the same result. SizeFormToScreen takes the snapshot if there is none, places
 * the window and then runs such a pass. Controls are reached by property name, and the error codes
 * that come back decide whether one measure or the whole control is given up.
 */
#include "scaling/clsResize.h"

#include <QMainWindow>
#include <QVariant>
#include <array>
#include <cmath>
#include <limits>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/linecontrol.h"
#include "platform/twips.h"
#include "platform/windowplacement.h"
#include "platform/windowupdatelock.h"
#include "scaling/screenplacement.h"

namespace {

// Nearest whole number, halves to the even neighbour (the default rounding mode); 0 when there is none.
std::int32_t roundHalfEven(double value) {
    // Infinity and NaN have no whole number, and a cast of either would be undefined.
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 2147483647.4 becomes 2147483647 and passes, while
    // 2147483647.6 rounds one higher and gives 0. Ties show the even rule: 2.5 gives 2, 3.5 gives
    // 4.
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(rounded);
}

// A measure as recorded: 0 when it cannot be read.
std::int32_t recordedMeasure(const QObject* control, const QString& name) {
    QVariant value;
    if (platform::getProperty(control, name, value) != platform::NoError) return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? roundHalfEven(number) : 0;
}

// A Tag as a pass reads it: upper-cased, and every measure when it does not begin with "@".
QString ResizeTag(const QString& tag) {
    // "@wh" becomes "@WH" and selects width and height; "wh" without the sign selects all four.
    const QString text = tag.toUpper();
    return text.startsWith(u'@') ? text : QStringLiteral("@L,T,W,H");
}

// Errors that cost only the one step: the property is read-only, may not be set or read, or is missing.
bool skipsStep(int error) {
    return error == platform::PropertyReadOnly || error == platform::SetNotPermitted ||
           error == platform::ReadNotPermitted || error == platform::PropertyNotSupported;
}

bool isLineControl(const QObject* control) {
    return qobject_cast<const platform::LineControl*>(control);
}

// The order of the names is a contract: InitialiseControls stores them as left, top, width and
// height, and ResizeControls pairs them by index with its letters and values.
const std::array<QString, 4>& measureNames(bool line) {
    static const std::array<QString, 4> shape{QStringLiteral("X1"), QStringLiteral("Y1"),
                                              QStringLiteral("X2"), QStringLiteral("Y2")};
    static const std::array<QString, 4> other{QStringLiteral("Left"), QStringLiteral("Top"),
                                              QStringLiteral("Width"), QStringLiteral("Height")};
    return line ? shape : other;
}

}  // namespace

// Class_Initialize
clsResize::clsResize() : m_SourceForm(nullptr), m_FormWidth(0), m_FormHeight(0), m_FirstTime(true) {}

// Class_Terminate: the records go first, dropping their controls, then the window.
clsResize::~clsResize() {
    m_Controls.clear();
    m_SourceForm = nullptr;
}

platform::Form* clsResize::SourceForm() const {
    return m_SourceForm;
}

void clsResize::SourceForm(platform::Form* New_SourceForm) {
    m_SourceForm = New_SourceForm;
}

void clsResize::ReInitialise() {
    InitialiseControls();
}

void clsResize::InitialiseControls() {
    // Without a window m_FirstTime stays true, so a later pass still records.
    if (!m_SourceForm) return;
    m_FormWidth = roundHalfEven(m_SourceForm->scaleWidth());
    m_FormHeight = roundHalfEven(m_SourceForm->scaleHeight());
    m_Controls.clear();
    for (QObject* control : m_SourceForm->controls()) {
        ControlPosition record;
        record.control = control;
        // For a line the width and height fields hold the end point X2, Y2, not an extent.
        const std::array<QString, 4>& names = measureNames(isLineControl(control));
        record.left = recordedMeasure(control, names[0]);
        record.top = recordedMeasure(control, names[1]);
        record.width = recordedMeasure(control, names[2]);
        record.height = recordedMeasure(control, names[3]);
        m_Controls.append(record);
    }
    m_FirstTime = false;
}

void clsResize::ResizeControls() {
    // This exit and the next come before the m_FirstTime test, so neither an empty nor a minimised
    // window uses up the recording pass.
    if (!m_SourceForm || m_SourceForm->controls().isEmpty()) return;
    if (m_SourceForm->windowState() == platform::Form::StateMinimized) return;
    if (m_FirstTime) {
        InitialiseControls();
        return;
    }

    const platform::WindowUpdateLock lock(m_SourceForm->window());
    // A layout recorded while the window had no inner width or height gives no ratio: nothing moves.
    if (m_FormWidth == 0 || m_FormHeight == 0) return;
    // With a recorded width of 4800 and a present one of 7200, ratioX is 1.5 and a Left of 600
    // becomes 900.
    const double ratioY = m_SourceForm->scaleHeight() / m_FormHeight;
    const double ratioX = m_SourceForm->scaleWidth() / m_FormWidth;

    for (const ControlPosition& record : m_Controls) {
        QObject* control = record.control;
        if (!control) continue;  // destroyed since the recording
        const bool line = isLineControl(control);

        QVariant tag;
        const int tagError = platform::getProperty(control, QStringLiteral("Tag"), tag);
        // A control whose Tag is missing or not readable is scaled as if the Tag were empty; any
        // other error leaves it untouched.
        if (tagError != platform::NoError && !skipsStep(tagError)) continue;
        const QString text = ResizeTag(tagError == platform::NoError ? tag.toString() : QString());

        const std::array<QString, 4>& names = measureNames(line);
        const std::array<QChar, 4> letters{u'L', u'T', u'W', u'H'};
        // X2 and Y2 take the width and height slots, so each end of a line is scaled along its own
        // axis.
        const std::array<double, 4> values{record.left * ratioX, record.top * ratioY, record.width * ratioX,
                                           record.height * ratioY};
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!text.contains(letters[i])) continue;
            const int error = platform::setProperty(control, names[i], values[i]);
            // Measures already set stay set; only the remaining ones are dropped.
            if (error != platform::NoError && !skipsStep(error)) break;  // abandon this control
        }
    }
}

void clsResize::SizeFormToScreen(int& Percent) {
    if (!m_SourceForm || !m_SourceForm->window()) return;
    if (m_SourceForm->windowState() != platform::Form::StateNormal) return;
    // The recording must come before the move. Taken afterwards, it would hold the new size, every
    // ratio would be 1 and the controls would stay as they were.
    if (m_FirstTime) InitialiseControls();

    const ScreenPlacement placement = screenPlacement(Percent, screenSizeTwips());
    platform::placeWindow(m_SourceForm->window(), placement.left, placement.top, placement.width,
                          placement.height);
    ResizeControls();
}

QSizeF clsResize::screenSizeTwips() const {
    return QSizeF(platform::screenWidthTwips(), platform::screenHeightTwips());
}
