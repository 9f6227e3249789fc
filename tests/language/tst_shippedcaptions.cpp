// The shipped language files' captions against the controls they go on: each window is loaded in each
// language, and every caption is measured with its control's font in the room its control draws it in.
// A caption that does not fit is cut, elided or overflows its control on screen.

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <optional>

#include "airports/airportfolders.h"
#include "airports/frmMain.h"
#include "app/Module1.h"
#include "charts/frmFS9.h"
#include "charts/frmView.h"
#include "language/modLanguageSupport.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/graphicalbutton.h"
#include "platform/notifyicon.h"
#include "support/controlproperties.h"
#include "support/msgboxscript.h"
#include "support/pictures.h"
#include "support/programfolder.h"

namespace {

QString pixels(int needed, int room) {
    return QStringLiteral("needs %1 px, has %2").arg(needed).arg(room);
}

// The picture above the caption and the caption word-wrapped under it: every line within the button, and
// the picture left at least half the height it can have (a caption that takes more crushes it).
std::optional<QString> wrappedCaptionMisfit(const platform::GraphicalButton& button) {
    const QRect area = button.contentArea();
    const QRect caption = button.captionRect();
    if (caption.width() > area.width())
        return QStringLiteral("wide: ") + pixels(caption.width(), area.width());
    const int pictureHeight = std::min(button.iconSize().height(), area.height());
    const int pictureRoom = caption.top() - area.top();
    if (2 * pictureRoom < pictureHeight)
        return QStringLiteral("leaves the %1 px picture %2 px").arg(pictureHeight).arg(pictureRoom);
    return std::nullopt;
}

// A caption on one line under the picture is elided in the middle where it is wider than the button's
// inside.
std::optional<QString> oneLineCaptionMisfit(const platform::GraphicalButton& button) {
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int room = button.width() - 2 * frame;
    const QFontMetrics metrics = button.fontMetrics();
    if (metrics.elidedText(button.text(), Qt::ElideMiddle, room, Qt::TextShowMnemonic) == button.text())
        return std::nullopt;
    return QStringLiteral("elided: ") +
           pixels(metrics.size(Qt::TextShowMnemonic, button.text()).width(), room);
}

// The lowest pixel row that the ink of a text reaches when it is drawn into a rectangle of that width
// with room enough below, as a label draws it.
int inkBottom(const QFont& font, int width, int flags, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 16), flags, text);
    QImage image(width, bounds.bottom() + metrics.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), flags, text);
    painter.end();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return y;
    return -1;
}

// A label wraps its caption at word boundaries and cuts what goes beyond its edges: no line may be wider
// than the label, and the ink of the last line must end inside it.
std::optional<QString> labelMisfit(const QLabel& label) {
    const QRect room = label.contentsRect();
    const int flags = int(label.alignment()) | Qt::TextWordWrap;
    const QRect needed = label.fontMetrics().boundingRect(room, flags, label.text());
    if (needed.width() > room.width()) return QStringLiteral("wide: ") + pixels(needed.width(), room.width());
    const int bottom = inkBottom(label.font(), room.width(), flags, label.text());
    if (bottom >= room.height()) return QStringLiteral("cut below: ") + pixels(bottom + 1, room.height());
    return std::nullopt;
}

// A frame's title sits on its top edge, where its style puts it, and is cut at the frame's right edge.
std::optional<QString> frameMisfit(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    if (title.left() < 0 || title.right() >= frame.width())
        return QStringLiteral("title cut: ") + pixels(title.right() + 1, frame.width());
    return std::nullopt;
}

// An option button's caption stands beside its indicator, on one line, cut at the control's right edge.
std::optional<QString> optionMisfit(const QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    const QRect room = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    const int needed = option.fontMetrics().size(Qt::TextShowMnemonic, option.text()).width();
    if (needed > room.width()) return QStringLiteral("cut: ") + pixels(needed, room.width());
    return std::nullopt;
}

// Why a caption does not fit its control, or nullopt when it fits; empty captions are not measured.
std::optional<QString> misfit(const QWidget& control, const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    if (auto* button = qobject_cast<const platform::GraphicalButton*>(&control))
        return button->captionLayout() == platform::GraphicalButton::CaptionLayout::OneLine
                   ? oneLineCaptionMisfit(*button)
                   : wrappedCaptionMisfit(*button);
    if (auto* label = qobject_cast<const QLabel*>(&control)) return labelMisfit(*label);
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frameMisfit(*frame);
    if (auto* option = qobject_cast<const QRadioButton*>(&control)) return optionMisfit(*option);
    return QStringLiteral("a control of a kind this test cannot measure");
}

// What did not fit on a loaded window, one line per caption.
QStringList misfits(const platform::Form& form) {
    QStringList result;
    for (QObject* control : form.controls()) {
        auto* widget = qobject_cast<QWidget*>(control);
        if (!widget || widget->isWindow()) continue;  // menu items and the title bar have no room to measure
        const QString caption = textProperty(widget, QStringLiteral("Caption"));
        if (const auto problem = misfit(*widget, caption))
            result << QStringLiteral("%1 \"%2\": %3").arg(qualifiedName(widget), caption, *problem);
    }
    return result;
}

}  // namespace

class TestShippedCaptions : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void tooLongCaptionIsFound_data();
    void tooLongCaptionIsFound();

  private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MsgBoxScript> m_boxes;
};

void TestShippedCaptions::init() {
    m_folder = std::make_unique<ProgramFolder>();
    m_boxes = std::make_unique<MsgBoxScript>();
    for (const char* file : {"English.lng", "Italiano.lng"}) m_folder->copyFromData(QLatin1String(file));
    // The compact window shows a chart and puts its icon in the notification area when it loads.
    const QString code = QStringLiteral("LIRF");
    m_folder->write(QStringLiteral("aeroporti/LIRF/Sid/LIRF_SID1.gif"), gifPicture({300, 400}));
    gAeroportoScelto = code;
    gCodiceICAO = code;
    gCartellaProcedure = airports::chartFolderPath(code, airports::kSidFolder);
    gFileProcedura = QStringLiteral("LIRF_SID1.gif");
    platform::setSystemTrayAvailability([] { return true; });
}

void TestShippedCaptions::cleanup() {
    frmFS9::instance().Unload();
    frmView::instance().Unload();
    frmMain::instance().Unload();
    QCOMPARE(m_boxes->unexpected(), 0);
    m_boxes.reset();
    m_folder.reset();
}

void TestShippedCaptions::captionsFitTheirControls_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : {"English", "Italiano"})
        for (const char* window : {"frmMain", "frmView", "frmFS9"})
            QTest::addRow("%s %s", language, window) << language << window;
}

void TestShippedCaptions::captionsFitTheirControls() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    m_folder->write(QStringLiteral("LangSetting.ini"),
                    "[Language]\r\nCurrentLanguage=" + language.toLatin1() + "\r\n");
    gLanguage = language;
    QStringList problems;
    if (window == QLatin1String("frmMain")) {
        frmMain& form = frmMain::instance();
        form.Load();  // fills the language menu and applies the language
        problems = misfits(form);
    } else if (window == QLatin1String("frmView")) {
        frmView& form = frmView::instance();
        form.Show();
        problems = misfits(form);
        // Each procedure type puts its own texts into the frames and the count line.
        for (int type = 0; type < 3; ++type) {
            QTest::mouseClick(form.controlAs<QRadioButton>(QStringLiteral("Option1"), type), Qt::LeftButton);
            for (const QString& problem : misfits(form))
                if (!problems.contains(problem)) problems << problem;
        }
    } else {
        frmFS9& form = frmFS9::instance();
        form.Load();
        problems = misfits(form);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The measure itself: captions known too long for their controls are found, their fitting neighbours not.
void TestShippedCaptions::tooLongCaptionIsFound_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fits");
    QTest::newRow("one-line picture button, short") << "frmMain"
                                                    << "cmdElabora" << -1 << "&CREA" << true;
    QTest::newRow("one-line picture button, elided") << "frmMain"
                                                     << "cmdElabora" << -1 << "&CREATE" << false;
    QTest::newRow("label, two lines") << "frmMain"
                                      << "Label6" << 0 << "ID ILS" << true;
    QTest::newRow("label, a word too wide") << "frmMain"
                                            << "Label6" << 0 << "FREQUENCY" << false;
    QTest::newRow("label, too many lines") << "frmMain"
                                           << "Label6" << 0 << "RWY RWY RWY" << false;
    QTest::newRow("frame title") << "frmMain"
                                 << "Frame2" << -1 << "SCELTA LINGUA" << true;
    QTest::newRow("frame title, cut") << "frmMain"
                                      << "Frame2" << -1 << "SCELTA DELLA LINGUA PREFERITA" << false;
    QTest::newRow("picture button, two lines") << "frmView"
                                               << "Command2" << -1 << "Zoom Out" << true;
    QTest::newRow("picture button, a word too wide") << "frmView"
                                                     << "Command2" << -1 << "Zooming" << false;
    QTest::newRow("picture button, picture crushed") << "frmView"
                                                     << "Command2" << -1 << "Zoom Out Now" << false;
    QTest::newRow("option button") << "frmView"
                                   << "Option1" << 2 << "APPROACH" << true;
    QTest::newRow("option button, cut") << "frmView"
                                        << "Option1" << 2 << "APPROACHES" << false;
}

void TestShippedCaptions::tooLongCaptionIsFound() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(bool, fits);
    platform::Form& form = window == QLatin1String("frmMain")
                               ? static_cast<platform::Form&>(frmMain::instance())
                               : frmView::instance();
    form.Load();
    auto* widget = form.controlAs<QWidget>(control, index);
    QVERIFY(widget);
    platform::setProperty(widget, QStringLiteral("Caption"), caption);
    const auto problem = misfit(*widget, caption);
    QVERIFY2(problem.has_value() != fits, qPrintable(problem.value_or(QStringLiteral("fits"))));
}

QTEST_MAIN(TestShippedCaptions)
#include "tst_shippedcaptions.moc"
