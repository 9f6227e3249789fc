#include "charts/chartview.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

#include "charts/chartpicture.h"
#include "platform/system.h"

namespace {

// Zoom in is refused from this many net steps above the loaded size on.
constexpr int kZoomInLimit = 10;
// Zoom out is refused once a side is this many pixels or less.
constexpr float kZoomOutLimit = 10;

// To the nearest whole number, halves to even, within what a scroll bar holds.
int roundToInt(double value) {
    return static_cast<int>(std::clamp(std::nearbyint(value), double(INT_MIN), double(INT_MAX)));
}

// One axis of Set_Scrolls. An equal size counts as fitting.
void setScrollRange(QScrollBar& bar, float pictureSize, int viewportSize) {
    if (pictureSize > float(viewportSize)) {
        bar.setEnabled(true);
        bar.setMaximum(roundToInt(double(pictureSize) - viewportSize));
        bar.setMinimum(1);
        bar.setSingleStep(10);
        bar.setPageStep(100);
    } else {
        bar.setEnabled(false);
    }
}

// Zoom in moves the view forward by the shift, at most to the end of the range.
void shiftForward(QScrollBar& bar, double shift) {
    if (bar.value() + shift > bar.maximum())
        bar.setValue(bar.maximum());
    else
        bar.setValue(roundToInt(bar.value() + shift));
}

// Zoom out moves the view back by the shift, within 1 and the range of the larger picture.
void shiftBack(QScrollBar& bar, double shift) {
    const double value = bar.value() - shift;
    if (value > bar.maximum())
        bar.setValue(bar.maximum());
    else if (value < 1)
        bar.setValue(1);
    else
        bar.setValue(roundToInt(value));
}

int buttonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ChartView::ChartView(QObject* parent) : QObject(parent) {}

void ChartView::attach(const Controls& controls) {
    m_Picture1 = controls.Picture1;
    m_Image1 = controls.Image1;
    m_HScroll1 = controls.HScroll1;
    m_VScroll1 = controls.VScroll1;
    if (!isAttached()) return;

    connect(m_HScroll1, &QScrollBar::valueChanged, this, &ChartView::HScroll1_Change);
    connect(m_HScroll1, &QScrollBar::sliderMoved, this, &ChartView::HScroll1_Scroll);
    connect(m_VScroll1, &QScrollBar::valueChanged, this, &ChartView::VScroll1_Change);
    connect(m_VScroll1, &QScrollBar::sliderMoved, this, &ChartView::VScroll1_Scroll);
    connect(m_Image1, &platform::ImageControl::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
                // Buttons beyond the three are no mouse-down of the picture.
                if (const int number = buttonNumber(button))
                    Image1_MouseDown(number, shiftState(modifiers), float(position.x()), float(position.y()));
            });
    if (controls.Command1)
        connect(controls.Command1, &QAbstractButton::clicked, this, &ChartView::Command1_Click);
    if (controls.Command2)
        connect(controls.Command2, &QAbstractButton::clicked, this, &ChartView::Command2_Click);

    // Scroll bars lie over the viewport's edges and are drawn above the picture.
    m_HScroll1->raise();
    m_VScroll1->raise();
}

bool ChartView::isAttached() const {
    return m_Picture1 && m_Image1 && m_HScroll1 && m_VScroll1;
}

void ChartView::setTwipsPerPixel(double twipsPerPixelX, double twipsPerPixelY) {
    // A screen so fine that a pixel rounds to no twips at all still shifts the view by a finite amount.
    m_TwipsPerPixelX = std::max(1, roundToInt(twipsPerPixelX));
    m_TwipsPerPixelY = std::max(1, roundToInt(twipsPerPixelY));
}

bool ChartView::ShowPicture(const QImage& picture) {
    if (!isAttached() || picture.isNull()) return false;
    m_Image1->setStretch(false);
    m_Image1->setPicture(picture);
    // The picture's own size, exactly: the widget alone might already sit on these whole pixels.
    m_Image1->setExactWidth(float(picture.width()));
    m_Image1->setExactHeight(float(picture.height()));
    m_Image1->setStretch(true);
    m_Image1->setEnabled(true);
    Set_Scrolls();
    m_HScroll1->setValue(1);
    m_VScroll1->setValue(1);
    m_ZoomLevel = 0;
    return true;
}

void ChartView::Set_Scrolls() {
    if (!isAttached()) return;
    setScrollRange(*m_HScroll1, m_Image1->exactWidth(), m_Picture1->width());
    setScrollRange(*m_VScroll1, m_Image1->exactHeight(), m_Picture1->height());
}

void ChartView::HScroll1_Change() {
    HScroll1_Scroll();
}

// While the thumb is dragged its position runs ahead of the value.
void ChartView::HScroll1_Scroll() {
    if (isAttached()) m_Image1->setExactLeft(-float(m_HScroll1->sliderPosition()));
}

void ChartView::VScroll1_Change() {
    VScroll1_Scroll();
}

void ChartView::VScroll1_Scroll() {
    if (isAttached()) m_Image1->setExactTop(-float(m_VScroll1->sliderPosition()));
}

void ChartView::Image1_MouseDown(int Button, int Shift, float X, float Y) {
    (void)Shift;
    bool done = true;
    if (Button == 1)
        done = ZoomIn(X, Y);
    else if (Button == 2)
        done = ZoomOut(X, Y);
    if (done) Set_Scrolls();
}

// The buttons zoom without a click position; only zoom out ends by setting the scroll bars.
void ChartView::Command1_Click() {
    ZoomIn(0, 0);
}

void ChartView::Command2_Click() {
    if (ZoomOut(0, 0)) Set_Scrolls();
}

bool ChartView::ZoomIn(float X, float Y) {
    if (!isAttached()) return false;
    if (m_ZoomLevel >= kZoomInLimit) {
        platform::Beep();
        return false;
    }
    const float width = m_Image1->exactWidth();
    m_Image1->setExactWidth(width + width / 4);
    const float height = m_Image1->exactHeight();
    m_Image1->setExactHeight(height + height / 4);

    // An axis that still fits the viewport shows the picture from its edge; on any other the view moves
    // slightly towards the clicked point.
    if (m_Image1->exactWidth() < float(m_Picture1->width())) {
        m_Image1->setExactLeft(0);
    } else {
        Set_Scrolls();
        shiftForward(*m_HScroll1, double(X) / m_TwipsPerPixelX / 4);
    }
    if (m_Image1->exactHeight() < float(m_Picture1->height())) {
        m_Image1->setExactTop(0);
    } else {
        Set_Scrolls();
        shiftForward(*m_VScroll1, double(Y) / m_TwipsPerPixelY / 4);
    }
    ++m_ZoomLevel;
    return true;
}

bool ChartView::ZoomOut(float X, float Y) {
    if (!isAttached()) return false;
    if (m_Image1->exactWidth() <= kZoomOutLimit || m_Image1->exactHeight() <= kZoomOutLimit) {
        platform::Beep();
        return false;
    }
    const float width = m_Image1->exactWidth();
    m_Image1->setExactWidth(width - width / 4);
    const float height = m_Image1->exactHeight();
    m_Image1->setExactHeight(height - height / 4);

    // The scroll bars still hold the ranges of the larger picture here; the caller's Set_Scrolls narrows
    // them.
    if (m_Image1->exactWidth() < float(m_Picture1->width()))
        m_Image1->setExactLeft(0);
    else
        shiftBack(*m_HScroll1, double(X) / m_TwipsPerPixelX / 4);
    if (m_Image1->exactHeight() < float(m_Picture1->height()))
        m_Image1->setExactTop(0);
    else
        shiftBack(*m_VScroll1, double(Y) / m_TwipsPerPixelY / 4);
    --m_ZoomLevel;
    return true;
}
