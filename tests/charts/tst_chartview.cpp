/*
 * Drives a ChartView through a small form with real Qt widgets and checks zooming, scrolling and
 * the limits of both. Clicks on the picture, the zoom buttons and the scroll bars go in as mouse
 * events; the result is read from the picture's exact measures, the scroll bars and zoomLevel(). A
 * step in adds a quarter of the size and a step out takes a quarter away. The picture's offset is
 * the negated scroll value, except after a zoom that leaves the picture narrower than the
 * viewport, when it is 0. init() builds a fresh form for each test and cleanup() unloads it.
 */
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

#include "charts/chartpicture.h"
#include "charts/chartview.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/scalemode.h"
#include "platform/system.h"

namespace {

constexpr int kViewportWidth = 650;
constexpr int kViewportHeight = 400;
constexpr int kBarThickness = 17;
const QColor kBand(Qt::blue);

// A chart window in miniature: a viewport with its scroll bars over its right and bottom edges, the picture,
// and the two zoom buttons, built in pixels as a window builds them from its layout table.
class ViewForm : public platform::Form {
  public:
    explicit ViewForm(const QString& name = QStringLiteral("frmChartTest")) : Form(name) {}

    // Belongs to the form, not to its window, so it survives Unload() and is attached to new
    // controls by the next buildWindow().
    ChartView view;

    // Looks the control up by name at each call, so after a new load the accessors return the new
    // widgets, not pointers to deleted ones.
    QWidget* viewport() const { return controlAs<QWidget>(QStringLiteral("Picture1")); }
    ChartPicture* image() const { return controlAs<ChartPicture>(QStringLiteral("Image1")); }
    QScrollBar* hscroll() const { return controlAs<QScrollBar>(QStringLiteral("HScroll1")); }
    QScrollBar* vscroll() const { return controlAs<QScrollBar>(QStringLiteral("VScroll1")); }
    QPushButton* zoomInButton() const { return controlAs<QPushButton>(QStringLiteral("Command1")); }
    QPushButton* zoomOutButton() const { return controlAs<QPushButton>(QStringLiteral("Command2")); }

  protected:
    // Runs at each load. The controls get client() or picture1 as their Qt parent, so they go when
    // the window goes; view.attach() comes last because it needs all six pointers.
    void buildWindow() override {
        platform::setWindowScaleMode(window(), platform::ScalePixels);
        window()->resize(kViewportWidth + 120, kViewportHeight);
        auto* picture1 = addControl(new QWidget(client()), QStringLiteral("Picture1"));
        picture1->setGeometry(0, 0, kViewportWidth, kViewportHeight);
        auto* hscroll = addControl(new QScrollBar(Qt::Horizontal, picture1), QStringLiteral("HScroll1"));
        hscroll->setGeometry(0, kViewportHeight - kBarThickness, kViewportWidth, kBarThickness);
        auto* vscroll = addControl(new QScrollBar(Qt::Vertical, picture1), QStringLiteral("VScroll1"));
        vscroll->setGeometry(kViewportWidth - kBarThickness, 0, kBarThickness, kViewportHeight);
        for (QScrollBar* bar : {hscroll, vscroll}) {
            // The design range. Its maximum stays until a picture first needs the bar, which is
            // why pictureAsWideAsTheViewportStillShifts can reach the value 6 on a bar that was
            // not given a range for its picture.
            bar->setRange(0, 32767);
            bar->setSingleStep(10);
            bar->setPageStep(100);
        }
        auto* image1 = addControl(new ChartPicture(picture1), QStringLiteral("Image1"));
        image1->setGeometry(8, 0, 84, 94);
        // Disabled until ShowPicture brings the first chart, so clicks on the empty picture do
        // nothing; the two buttons work regardless.
        image1->setEnabled(false);
        image1->setStretch(true);
        auto* command2 =
            addControl(new QPushButton(QStringLiteral("Zoom Out"), client()), QStringLiteral("Command2"));
        command2->setGeometry(kViewportWidth + 10, 10, 100, 40);
        auto* command1 =
            addControl(new QPushButton(QStringLiteral("Zoom IN"), client()), QStringLiteral("Command1"));
        command1->setGeometry(kViewportWidth + 10, 60, 100, 40);
        view.attach({picture1, image1, hscroll, vscroll, command1, command2});
    }
    void Form_Load() override { view.setTwipsPerPixel(15, 15); }
};

// A white picture whose rightmost hundred columns are blue, so a view can tell which end it shows.
QImage chart(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // For a picture narrower than 100 columns the start is held at 0, so the whole image turns
    // blue and no negative column is written.
    for (int y = 0; y < height; ++y)
        for (int x = std::max(0, width - 100); x < width; ++x) image.setPixelColor(x, y, kBand);
    return image;
}

// Finds a point inside an arrow, page area or thumb so that a test can click it.
// QScrollBar::initStyleOption is protected, so the option is filled from the public getters; the
// style works out the thumb's place from range, position and page step, and a wrong field would
// put the click elsewhere.
QPoint subControlCentre(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// The state a refused zoom must leave untouched.
struct Snapshot {
    // The defaulted operator compares these floats exactly, so a refused zoom may not shift a
    // measure even by a rounding error. The members stand in the order in which snapshot() lists
    // its values.
    float left, top, width, height;
    bool hEnabled, vEnabled;
    int hMin, hMax, hValue, vMin, vMax, vValue, zoomLevel;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class TestChartView : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void startStateAfterEveryPicture_data();
    void startStateAfterEveryPicture();
    void beforeTheFirstPictureOnlyTheButtonsZoom();
    void zoomInStopsAfterTenNetSteps_data();
    void zoomInStopsAfterTenNetSteps();
    void twoZoomOutsAllowTwelveZoomIns();
    void zoomOutThenInLeavesFifteenSixteenths();
    void zoomOutStopsAtTenPixels_data();
    void zoomOutStopsAtTenPixels();
    void setScrollsRoundsHalvesToEven_data();
    void setScrollsRoundsHalvesToEven();
    void mouseZoomShiftsTowardsTheClick_data();
    void mouseZoomShiftsTowardsTheClick();
    void middleButtonOnlySetsTheScrollBars();
    void onlyThePictureTakesClicks();
    void buttonsKeepTheOffset_data();
    void buttonsKeepTheOffset();
    void pictureAsWideAsTheViewportStillShifts();
    void narrowerThanTheViewportShowsTheEdge_data();
    void narrowerThanTheViewportShowsTheEdge();
    void scrollBarsFollowTheZoom();
    void userScrollingMovesThePicture_data();
    void userScrollingMovesThePicture();
    void rangesBeyond16BitsStayReachable_data();
    void rangesBeyond16BitsStayReachable();
    void twipsPerPixelAreRoundedAndScaleTheShift_data();
    void twipsPerPixelAreRoundedAndScaleTheShift();
    void eachWindowHasItsOwnView();
    void aNewLoadHandsTheViewNewControls();

  private:
    // QVERIFY returns from this helper alone: if ShowPicture fails, the test is marked as failed
    // but the caller goes on.
    void show(int width, int height) { QVERIFY(m_form->view.ShowPicture(chart(width, height))); }
    // QTest takes a null point as the widget's centre, so a click without a position still shifts
    // the view when it zooms, by an amount that depends on the picture's size.
    void click(Qt::MouseButton button, QPoint position = QPoint()) {
        QTest::mouseClick(m_form->image(), button, {}, position);
    }
    // Sets the picture's size as the form scaler does, without touching the scroll bars.
    void setImageSize(double width, double height) {
        QCOMPARE(platform::setProperty(m_form->image(), QStringLiteral("Width"), width),
                 int(platform::NoError));
        QCOMPARE(platform::setProperty(m_form->image(), QStringLiteral("Height"), height),
                 int(platform::NoError));
    }
    Snapshot snapshot() const;
    // Renders the viewport with its children, so the colour is that of whatever lies on top at
    // that point, picture or scroll bar.
    QColor shownAt(QPoint viewportPoint) const {
        return m_form->viewport()->grab().toImage().pixelColor(viewportPoint);
    }

    std::unique_ptr<ViewForm> m_form;
    int m_beeps = 0;
    platform::SystemHooks m_previousHooks;
};

// Replaces the system beep by a counter, so a refused zoom can be told from an accepted one
// without sound. The former hooks are kept for cleanup(), which must put them back because the
// lambda refers to this object.
void TestChartView::init() {
    m_beeps = 0;
    platform::SystemHooks hooks;
    hooks.beep = [this] { ++m_beeps; };
    m_previousHooks = platform::setSystemHooks(hooks);
    m_form = std::make_unique<ViewForm>();
    m_form->Show();
}

void TestChartView::cleanup() {
    m_form->Unload();
    m_form.reset();
    platform::setSystemHooks(m_previousHooks);
}

Snapshot TestChartView::snapshot() const {
    const ChartPicture* image = m_form->image();
    const QScrollBar* h = m_form->hscroll();
    const QScrollBar* v = m_form->vscroll();
    return {image->exactLeft(),
            image->exactTop(),
            image->exactWidth(),
            image->exactHeight(),
            h->isEnabled(),
            v->isEnabled(),
            h->minimum(),
            h->maximum(),
            h->value(),
            v->minimum(),
            v->maximum(),
            v->value(),
            m_form->view.zoomLevel()};
}

void TestChartView::startStateAfterEveryPicture_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("hEnabled");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<bool>("vEnabled");
    QTest::addColumn<int>("vMax");
    // A scroll bar that the picture does not need keeps the range it had before.
    QTest::newRow("larger than the viewport") << 1240 << 900 << true << 590 << true << 500;
    QTest::newRow("smaller than the viewport") << 300 << 200 << false << 1694 << false << 1944;
    QTest::newRow("as wide as the viewport") << kViewportWidth << 1000 << false << 1694 << true << 600;
    // 2344 equals the 2343.75 of the zoomed chart once that is rounded to pixels, so the widget's
    // geometry does not change, yet the exact measure must become 2344.
    QTest::newRow("on the whole pixels of the zoomed one before")
        << 2344 << 2344 << true << 1694 << true << 1944;
}

void TestChartView::startStateAfterEveryPicture() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, hEnabled);
    QFETCH(int, hMax);
    QFETCH(bool, vEnabled);
    QFETCH(int, vMax);
    // A chart zoomed and scrolled before the new one comes.
    show(2000, 2000);
    click(Qt::LeftButton);
    click(Qt::LeftButton);
    click(Qt::RightButton);
    // 2000 grows to 2500 and 3125, then shrinks to 2343.75: two steps in and one out leave level
    // 1.
    QCOMPARE(m_form->view.zoomLevel(), 1);
    m_form->hscroll()->setValue(200);
    m_form->vscroll()->setValue(300);
    QCOMPARE(m_form->hscroll()->maximum(), 1694);  // 2343.75 - 650
    QCOMPARE(m_form->vscroll()->maximum(), 1944);

    const QImage picture = chart(width, height);
    QVERIFY(m_form->view.ShowPicture(picture));
    ChartPicture* image = m_form->image();
    QCOMPARE(image->exactWidth(), float(width));
    QCOMPARE(image->exactHeight(), float(height));
    // An equal cache key shows that the control holds the very image it was given, not a converted
    // or scaled copy.
    QCOMPARE(image->picture().cacheKey(), picture.cacheKey());
    QVERIFY(image->stretch());
    QVERIFY(image->isEnabled());
    QCOMPARE(m_form->view.zoomLevel(), 0);
    // The values start at 1, the minimum after ShowPicture, so the picture begins one pixel off
    // the edge even where it fits the viewport.
    QCOMPARE(m_form->hscroll()->value(), 1);
    QCOMPARE(m_form->vscroll()->value(), 1);
    QCOMPARE(image->exactLeft(), -1.0f);
    QCOMPARE(image->exactTop(), -1.0f);
    QCOMPARE(m_form->hscroll()->isEnabled(), hEnabled);
    QCOMPARE(m_form->vscroll()->isEnabled(), vEnabled);
    QCOMPARE(m_form->hscroll()->maximum(), hMax);
    QCOMPARE(m_form->vscroll()->maximum(), vMax);
    for (QScrollBar* bar : {m_form->hscroll(), m_form->vscroll()}) {
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->singleStep(), 10);
        QCOMPARE(bar->pageStep(), 100);
    }
    QCOMPARE(m_beeps, 0);
}

// The buttons zoom the empty control from its design size of 84 by 94. A step in makes it 105 by
// 117.5; a step out takes a quarter of 105 and leaves 78.75, so it does not undo the step in.
void TestChartView::beforeTheFirstPictureOnlyTheButtonsZoom() {
    ChartPicture* image = m_form->image();
    QVERIFY(!image->isEnabled());
    click(Qt::LeftButton, QPoint(10, 10));
    QCOMPARE(image->exactWidth(), 84.0f);
    QCOMPARE(m_form->view.zoomLevel(), 0);

    QTest::mouseClick(m_form->zoomInButton(), Qt::LeftButton);
    QCOMPARE(image->exactWidth(), 105.0f);
    QCOMPARE(image->exactHeight(), 117.5f);
    QCOMPARE(image->exactLeft(), 0.0f);  // narrower than the viewport: shown from its edge
    QCOMPARE(m_form->view.zoomLevel(), 1);
    QTest::mouseClick(m_form->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(image->exactWidth(), 78.75f);
    QCOMPARE(m_form->view.zoomLevel(), 0);
    QVERIFY(!m_form->hscroll()->isEnabled());
    QCOMPARE(m_form->hscroll()->value(), 0);  // the design value stays
}

void TestChartView::zoomInStopsAfterTenNetSteps_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("mouse") << false;
    QTest::newRow("button") << true;
}

void TestChartView::zoomInStopsAfterTenNetSteps() {
    QFETCH(bool, byButton);
    show(1000, 800);
    const auto zoomIn = [&] {
        if (byButton)
            QTest::mouseClick(m_form->zoomInButton(), Qt::LeftButton);
        else
            click(Qt::LeftButton, QPoint(300, 200));
    };
    for (int i = 0; i < 9; ++i) zoomIn();
    QCOMPARE(m_form->view.zoomLevel(), 9);
    // The tenth step is still accepted without a beep; the eleventh is refused, beeps once and
    // leaves measures, bars and level as they were.
    zoomIn();
    QCOMPARE(m_form->view.zoomLevel(), 10);
    QCOMPARE(m_beeps, 0);
    const Snapshot atLimit = snapshot();
    zoomIn();
    QCOMPARE(m_beeps, 1);
    QVERIFY(snapshot() == atLimit);
}

// The limit counts the net level, not the clicks: from -2 it takes twelve steps to reach 10.
void TestChartView::twoZoomOutsAllowTwelveZoomIns() {
    show(1000, 800);
    click(Qt::RightButton);
    click(Qt::RightButton);
    QCOMPARE(m_form->view.zoomLevel(), -2);
    for (int i = 0; i < 12; ++i) click(Qt::LeftButton);
    QCOMPARE(m_beeps, 0);
    QCOMPARE(m_form->view.zoomLevel(), 10);
    click(Qt::LeftButton);
    QCOMPARE(m_beeps, 1);
    QCOMPARE(m_form->view.zoomLevel(), 10);
}

// Three quarters times five quarters is 15/16, so level 0 does not mean the original size: 1000
// becomes 750, then 937.5.
void TestChartView::zoomOutThenInLeavesFifteenSixteenths() {
    show(1000, 1000);
    click(Qt::RightButton);
    QCOMPARE(m_form->image()->exactWidth(), 750.0f);
    QCOMPARE(m_form->image()->exactHeight(), 750.0f);
    click(Qt::LeftButton);
    QCOMPARE(m_form->image()->exactWidth(), 937.5f);
    QCOMPARE(m_form->image()->exactHeight(), 937.5f);
    QCOMPARE(m_form->view.zoomLevel(), 0);
}

void TestChartView::zoomOutStopsAtTenPixels_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("widthAfterFirst");
    QTest::addColumn<int>("beepsAfterTwo");
    QTest::addColumn<int>("zoomLevel");
    // A step out is refused once either side is 10 pixels or less. A side of 10 is refused twice;
    // 11 passes once to 8.25 and is refused from there, so it beeps once and stays at level -1.
    QTest::newRow("width of 10") << 10 << 500 << 10.0f << 2 << 0;
    QTest::newRow("width of 11") << 11 << 500 << 8.25f << 1 << -1;
    QTest::newRow("height of 10 beside a larger width") << 500 << 10 << 500.0f << 2 << 0;
}

void TestChartView::zoomOutStopsAtTenPixels() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, widthAfterFirst);
    QFETCH(int, beepsAfterTwo);
    QFETCH(int, zoomLevel);
    show(width, height);
    const Snapshot before = snapshot();
    click(Qt::RightButton);
    QCOMPARE(m_form->image()->exactWidth(), widthAfterFirst);
    if (beepsAfterTwo == 2) QVERIFY(snapshot() == before);
    const Snapshot afterFirst = snapshot();
    // The second attempt goes through the button after a first one by mouse, so both paths are
    // held to the same limit.
    QTest::mouseClick(m_form->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(m_beeps, beepsAfterTwo);
    QVERIFY(snapshot() == afterFirst);
    QCOMPARE(m_form->view.zoomLevel(), zoomLevel);
}

void TestChartView::setScrollsRoundsHalvesToEven_data() {
    QTest::addColumn<double>("excess");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    // The excess is the part of the picture wider than the viewport. Rounded, it is the new
    // maximum, and the value 5 set beforehand is pulled down to it: 652.5 - 650 = 2.5 gives 2.
    QTest::newRow("2.5 gives 2") << 2.5 << true << 2 << 2;
    QTest::newRow("3.5 gives 4") << 3.5 << true << 4 << 4;
    // An exact fit turns the bar off but leaves the range of the 1240-pixel picture, 1240 - 650 =
    // 590, and the value 5.
    QTest::newRow("no excess disables and keeps the value") << 0.0 << false << 590 << 5;
}

void TestChartView::setScrollsRoundsHalvesToEven() {
    QFETCH(double, excess);
    QFETCH(bool, enabled);
    QFETCH(int, max);
    QFETCH(int, value);
    show(1240, 900);
    m_form->hscroll()->setValue(5);
    setImageSize(kViewportWidth + excess, 900);
    m_form->view.Set_Scrolls();
    QCOMPARE(m_form->hscroll()->isEnabled(), enabled);
    QCOMPARE(m_form->hscroll()->maximum(), max);
    QCOMPARE(m_form->hscroll()->value(), value);
    QCOMPARE(m_form->image()->exactLeft(), -float(value));
}

void TestChartView::mouseZoomShiftsTowardsTheClick_data() {
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<int>("startValue");
    QTest::addColumn<double>("scaledWidth");  // the size the form scaler left, 0 for none
    QTest::addColumn<int>("clickX");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("max");
    // At 15 twips per pixel the shift is X / 60 pixels.
    QTest::newRow("in: 300 + 10") << true << 1240 << 300 << 0.0 << 600 << 310 << 900;
    // The value 895 is set while the 2000-pixel picture allows up to 1350. The picture is then set
    // to 1240 and zooms to 1550, whose range ends at 900, so 895 + 20 = 915 is cut.
    QTest::newRow("in: 895 + 20 beyond the new end") << true << 2000 << 895 << 1240.0 << 1200 << 900 << 900;
    QTest::newRow("in: 1 + 1.5 rounds to 2") << true << 1240 << 1 << 0.0 << 90 << 2 << 900;
    QTest::newRow("in: 2 + 1.5 rounds to 4") << true << 1240 << 2 << 0.0 << 90 << 4 << 900;
    // 276 / 60 = 4.6, and 5 - 4.6 = 0.4 falls below the minimum of 1, where the bar holds it.
    QTest::newRow("out: 5 - 4.6 stays at 1") << false << 1240 << 5 << 0.0 << 276 << 1 << 280;
    QTest::newRow("out: 5 - 2.5 rounds to 2") << false << 1240 << 5 << 0.0 << 150 << 2 << 280;
    QTest::newRow("out: 5 - 1.5 rounds to 4") << false << 1240 << 5 << 0.0 << 90 << 4 << 280;
    // The shift applies within the larger picture's range, then the range narrows.
    QTest::newRow("out: 590 - 10, then the new end") << false << 1240 << 590 << 0.0 << 600 << 280 << 280;
}

void TestChartView::mouseZoomShiftsTowardsTheClick() {
    QFETCH(bool, zoomIn);
    QFETCH(int, pictureWidth);
    QFETCH(int, startValue);
    QFETCH(double, scaledWidth);
    QFETCH(int, clickX);
    QFETCH(int, value);
    QFETCH(int, max);
    // A height of 300 stays within the viewport after one step either way, at 375 or 225, so just
    // the horizontal axis scrolls.
    show(pictureWidth, 300);
    m_form->hscroll()->setValue(startValue);
    if (scaledWidth > 0) setImageSize(scaledWidth, 300);
    QCOMPARE(m_form->image()->exactLeft(), -float(startValue));

    click(zoomIn ? Qt::LeftButton : Qt::RightButton, QPoint(clickX, 100));
    QCOMPARE(m_form->hscroll()->value(), value);
    QCOMPARE(m_form->hscroll()->maximum(), max);
    QCOMPARE(m_form->image()->exactLeft(), -float(value));
    QCOMPARE(m_form->view.zoomLevel(), zoomIn ? 1 : -1);
}

void TestChartView::middleButtonOnlySetsTheScrollBars() {
    show(1240, 900);
    setImageSize(1000, 900);
    QCOMPARE(m_form->hscroll()->maximum(), 590);
    // A middle click leaves size and level alone but brings the bars up to date: the width of 1000
    // gives 1000 - 650 = 350 in place of the old 590.
    click(Qt::MiddleButton, QPoint(300, 300));
    QCOMPARE(m_form->hscroll()->maximum(), 350);
    QCOMPARE(m_form->image()->exactWidth(), 1000.0f);
    QCOMPARE(m_form->image()->exactHeight(), 900.0f);
    QCOMPARE(m_form->view.zoomLevel(), 0);
    QCOMPARE(m_beeps, 0);
}

void TestChartView::onlyThePictureTakesClicks() {
    show(300, 200);
    const Snapshot before = snapshot();
    // (500, 300) lies outside the 300 by 200 picture, on bare viewport, where a click must change
    // nothing.
    QTest::mouseClick(m_form->viewport(), Qt::LeftButton, {}, QPoint(500, 300));
    QTest::mouseClick(m_form->viewport(), Qt::RightButton, {}, QPoint(500, 300));
    QVERIFY(snapshot() == before);
}

void TestChartView::buttonsKeepTheOffset_data() {
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("startValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("max");
    QTest::newRow("Zoom IN keeps the value") << true << 300 << 300 << 900;
    QTest::newRow("Zoom Out keeps a value in range") << false << 100 << 100 << 280;
    // One step out leaves 930 pixels and a range that ends at 930 - 650 = 280, so the old end of
    // 590 is pulled back while a value of 100 stays.
    QTest::newRow("Zoom Out brings the old end into the new range") << false << 590 << 280 << 280;
}

void TestChartView::buttonsKeepTheOffset() {
    QFETCH(bool, zoomIn);
    QFETCH(int, startValue);
    QFETCH(int, value);
    QFETCH(int, max);
    show(1240, 900);
    m_form->hscroll()->setValue(startValue);
    // Stays in range either way: the height of 900 becomes 1125 or 675, which leaves a maximum of
    // 725 or 275.
    m_form->vscroll()->setValue(50);
    QTest::mouseClick(zoomIn ? m_form->zoomInButton() : m_form->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(m_form->hscroll()->value(), value);
    QCOMPARE(m_form->hscroll()->maximum(), max);
    QCOMPARE(m_form->image()->exactLeft(), -float(value));
    QCOMPARE(m_form->vscroll()->value(), 50);
    QCOMPARE(m_form->image()->exactTop(), -50.0f);
}

void TestChartView::pictureAsWideAsTheViewportStillShifts() {
    // Set_Scrolls counts an equal width as fitting; the zoom's own test is "narrower", so it still shifts.
    show(520, 300);
    QVERIFY(!m_form->hscroll()->isEnabled());
    // 520 grows to exactly 650. The click at 300 shifts by 300 / 60 = 5 from the start value 1,
    // which gives 6 although the bar is off.
    click(Qt::LeftButton, QPoint(300, 100));
    QCOMPARE(m_form->image()->exactWidth(), float(kViewportWidth));
    QVERIFY(!m_form->hscroll()->isEnabled());
    QCOMPARE(m_form->hscroll()->value(), 6);
    QCOMPARE(m_form->image()->exactLeft(), -6.0f);
}

void TestChartView::narrowerThanTheViewportShowsTheEdge_data() {
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<double>("scaledWidth");  // the size the form scaler left, 0 for none
    QTest::addColumn<int>("startValue");
    QTest::addColumn<bool>("hEnabledAfter");
    // The mouse zoom ends by setting the scroll bars; the "Zoom IN" button, with no axis wider than the
    // viewport, sets none.
    QTest::newRow("mouse zoom in after the scaler shrank the picture")
        << true << false << 1240 << 400.0 << 50 << false;
    QTest::newRow("Zoom IN after the scaler shrank the picture")
        << true << true << 1240 << 400.0 << 50 << true;
    QTest::newRow("mouse zoom out") << false << false << 700 << 0.0 << 40 << false;
    QTest::newRow("Zoom Out") << false << true << 700 << 0.0 << 40 << false;
}

void TestChartView::narrowerThanTheViewportShowsTheEdge() {
    QFETCH(bool, zoomIn);
    QFETCH(bool, byButton);
    QFETCH(int, pictureWidth);
    QFETCH(double, scaledWidth);
    QFETCH(int, startValue);
    QFETCH(bool, hEnabledAfter);
    show(pictureWidth, 300);
    m_form->hscroll()->setValue(startValue);
    if (scaledWidth > 0) setImageSize(scaledWidth, 300);
    // Shrinking the picture by itself left the bar enabled, so the state checked below comes from
    // the zoom.
    QVERIFY(m_form->hscroll()->isEnabled());
    if (byButton)
        QTest::mouseClick(zoomIn ? m_form->zoomInButton() : m_form->zoomOutButton(), Qt::LeftButton);
    else
        click(zoomIn ? Qt::LeftButton : Qt::RightButton);
    QVERIFY(m_form->image()->exactWidth() < kViewportWidth);
    QVERIFY(m_form->image()->exactHeight() < kViewportHeight);
    QCOMPARE(m_form->image()->exactLeft(), 0.0f);
    QCOMPARE(m_form->image()->exactTop(), 0.0f);
    QCOMPARE(m_form->hscroll()->isEnabled(), hEnabledAfter);
    QVERIFY(!m_form->vscroll()->isEnabled());
    // The picture sits at 0 while the bar keeps its old value, so offset and value do not match
    // here.
    QCOMPARE(m_form->hscroll()->value(), startValue);
}

void TestChartView::scrollBarsFollowTheZoom() {
    show(1240, 900);
    struct Click {
        Qt::MouseButton button;
        QPoint position;
    };
    // The picture stays larger than 650 by 400 through the whole sequence, at its smallest about
    // 1022 by 742, so both bars remain in use. The second step gives a width of 1937.5 and a
    // maximum of 1288, since 1287.5 rounds to the even side.
    const QList<Click> clicks = {{Qt::LeftButton, {600, 450}},    {Qt::LeftButton, {1400, 1000}},
                                 {Qt::RightButton, {200, 100}},   {Qt::LeftButton, {0, 0}},
                                 {Qt::RightButton, {1500, 1100}}, {Qt::RightButton, {10, 900}},
                                 {Qt::LeftButton, {800, 20}}};
    for (const Click& c : clicks) {
        click(c.button, c.position);
        const ChartPicture* image = m_form->image();
        const QScrollBar* h = m_form->hscroll();
        const QScrollBar* v = m_form->vscroll();
        QVERIFY(h->isEnabled() && v->isEnabled());
        QCOMPARE(h->maximum(), int(std::nearbyint(image->exactWidth() - kViewportWidth)));
        QCOMPARE(v->maximum(), int(std::nearbyint(image->exactHeight() - kViewportHeight)));
        QCOMPARE(h->minimum(), 1);
        QCOMPARE(v->minimum(), 1);
        QCOMPARE(image->exactLeft(), -float(h->value()));
        QCOMPARE(image->exactTop(), -float(v->value()));
    }
}

void TestChartView::userScrollingMovesThePicture_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("horizontal") << true;
    QTest::newRow("vertical") << false;
}

void TestChartView::userScrollingMovesThePicture() {
    QFETCH(bool, horizontal);
    show(1240, 900);
    QScrollBar* bar = horizontal ? m_form->hscroll() : m_form->vscroll();
    const auto offset = [&] {
        return horizontal ? m_form->image()->exactLeft() : m_form->image()->exactTop();
    };

    // The arrow adds the single step of 10 to the start value 1, and the page area then adds 100:
    // 11, then 111.
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(bar->value(), 11);
    QCOMPARE(offset(), -11.0f);
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 111);
    QCOMPARE(offset(), -111.0f);

    // The picture follows the thumb while it is dragged.
    const QPoint thumb = subControlCentre(bar, QStyle::SC_ScrollBarSlider);
    const QPoint step = horizontal ? QPoint(40, 0) : QPoint(0, 40);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + step);
    // Shows that the press landed on the thumb; a press beside it would page instead of drag.
    QVERIFY(bar->isSliderDown());
    QVERIFY(bar->sliderPosition() > 111);
    QCOMPARE(offset(), -float(bar->sliderPosition()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + step);
    QCOMPARE(offset(), -float(bar->value()));
}

void TestChartView::rangesBeyond16BitsStayReachable_data() {
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<int>("zoomSteps");
    // 4000 enlarged by a quarter ten times is about 37253, which leaves a range of about 36603,
    // above the 32767 that a signed 16-bit number can hold. The second row gets there without
    // zooming, with 39350.
    QTest::newRow("a wide chart zoomed ten steps") << 4000 << 10;
    QTest::newRow("a chart wider than 32767 pixels") << 40000 << 0;
}

void TestChartView::rangesBeyond16BitsStayReachable() {
    QFETCH(int, pictureWidth);
    QFETCH(int, zoomSteps);
    const QImage picture = chart(pictureWidth, 20);
    QVERIFY(m_form->view.ShowPicture(picture));
    float width = float(pictureWidth);
    for (int i = 0; i < zoomSteps; ++i) {
        click(Qt::LeftButton);
        width += width / 4;
    }
    QCOMPARE(m_form->image()->exactWidth(), width);
    QScrollBar* h = m_form->hscroll();
    QVERIFY(h->maximum() > 32767);
    QCOMPARE(h->maximum(), int(std::nearbyint(width - kViewportWidth)));
    // Zooming never copies the picture: the control still holds the decoded image itself.
    QCOMPARE(m_form->image()->picture().cacheKey(), picture.cacheKey());

    // The point (623, 10) lies left of the vertical bar and 27 pixels from the viewport's edge, so
    // with the view scrolled to the end it falls within the blue last hundred columns.
    const QPoint nearTheRightEdge(kViewportWidth - kBarThickness - 10, 10);
    QCOMPARE(shownAt(nearTheRightEdge), QColor(Qt::white));
    h->setValue(h->maximum());
    QCOMPARE(m_form->image()->exactLeft(), -float(h->maximum()));
    QCOMPARE(shownAt(nearTheRightEdge), kBand);
    // The scroll bar lies over the picture's last columns.
    QVERIFY(shownAt(QPoint(kViewportWidth - kBarThickness / 2, 10)) != kBand);
}

void TestChartView::twipsPerPixelAreRoundedAndScaleTheShift_data() {
    QTest::addColumn<double>("screenX");
    QTest::addColumn<double>("screenY");
    QTest::addColumn<int>("twipsX");
    QTest::addColumn<int>("twipsY");
    QTest::newRow("96 dpi") << 15.0 << 15.0 << 15 << 15;
    QTest::newRow("halves to even") << 14.5 << 15.5 << 14 << 16;
    // 0.4 and 0.5 both round to 0 and are raised to 1, because the position of a click is divided
    // by a multiple of this number.
    QTest::newRow("not below 1") << 0.4 << 0.5 << 1 << 1;
}

void TestChartView::twipsPerPixelAreRoundedAndScaleTheShift() {
    QFETCH(double, screenX);
    QFETCH(double, screenY);
    QFETCH(int, twipsX);
    QFETCH(int, twipsY);
    m_form->view.setTwipsPerPixel(screenX, screenY);
    QCOMPARE(m_form->view.twipsPerPixelX(), twipsX);
    QCOMPARE(m_form->view.twipsPerPixelY(), twipsY);
    show(1240, 900);
    m_form->hscroll()->setValue(100);
    m_form->vscroll()->setValue(100);
    // A click 40 twips-per-pixel units in shifts the view by 10 pixels.
    click(Qt::LeftButton, QPoint(twipsX * 40, twipsY * 40));
    QCOMPARE(m_form->hscroll()->value(), 110);
    QCOMPARE(m_form->vscroll()->value(), 110);
}

// Zooms and scrolls one form while a second shows a chart of the same size. The second must stay
// at level 0, value 1 and maximum 590, which would fail if the views shared state.
void TestChartView::eachWindowHasItsOwnView() {
    ViewForm other(QStringLiteral("frmOtherChart"));
    other.Show();
    QVERIFY(other.view.ShowPicture(chart(1240, 900)));
    show(1240, 900);
    click(Qt::LeftButton, QPoint(600, 450));
    m_form->hscroll()->setValue(400);
    QCOMPARE(m_form->view.zoomLevel(), 1);
    QCOMPARE(other.view.zoomLevel(), 0);
    QCOMPARE(other.image()->exactWidth(), 1240.0f);
    QCOMPARE(other.hscroll()->value(), 1);
    QCOMPARE(other.hscroll()->maximum(), 590);
    QCOMPARE(other.image()->exactLeft(), -1.0f);
    other.Unload();
}

void TestChartView::aNewLoadHandsTheViewNewControls() {
    show(1240, 900);
    click(Qt::LeftButton);
    QVERIFY(m_form->Unload());
    // Unload() leaves the deletion to the event queue; sending those events now destroys the
    // widgets, so the calls below meet a view whose controls are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without controls the view does nothing.
    QVERIFY(!m_form->view.ShowPicture(chart(100, 100)));
    m_form->view.Set_Scrolls();

    m_form->Show();
    QCOMPARE(m_form->view.zoomLevel(), 1);  // a member, it outlives the controls
    QVERIFY(!m_form->image()->isEnabled());
    QCOMPARE(m_form->image()->exactWidth(), 84.0f);
    // A new picture resets the level that the member carried over, and 1240 then zooms to 1550 on
    // the new controls.
    show(1240, 900);
    QCOMPARE(m_form->view.zoomLevel(), 0);
    click(Qt::LeftButton);
    QCOMPARE(m_form->image()->exactWidth(), 1550.0f);
    QCOMPARE(m_form->view.zoomLevel(), 1);
}

QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
