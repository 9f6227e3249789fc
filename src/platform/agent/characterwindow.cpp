/*
 * Draws the figure and its balloon in one window and keeps the window's size and mask in step with
 * them. A new pose or text changes the state first, then the mask, then asks for a repaint; a new
 * text also resizes the window before the mask is taken. Screen and mask share one drawing
 * routine, so their shapes agree.
 */
#include "platform/agent/characterwindow.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "platform/agent/wizardfigure.h"

namespace platform {

namespace {

constexpr int kWidth = 300;
constexpr int kFigureHeight = 154;
constexpr int kFigureWidth = int(kFigureHeight * kWizardAspect);
constexpr int kPadding = 8;   // inside the balloon, around the text
constexpr int kTail = 12;     // height of the balloon's tail
constexpr int kMaxLines = 8;  // a longer text is cut short with an ellipsis
constexpr int kGap = 8;       // between the window and the window it stands beside
const QColor kBalloonFill(255, 251, 224);
const QColor kBalloonEdge(60, 60, 60);

QFont balloonFont() {
    QFont f = QApplication::font();
    f.setPointSizeF(10);
    return f;
}

int textWidth() {
    // 300 - 16 - 2 = 282 pixels. A full line then gives a box 298 wide, which leaves one pixel for
    // its edge on either side.
    return kWidth - 2 * kPadding - 2;
}

// The other visible window of the program that the character should stand beside.
QWidget* hostWindow(const QWidget* self) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != self) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != self && w->isVisible() && !(w->windowFlags() & Qt::Tool) && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

}  // namespace

// The definition is kept by reference, so it must outlive the window.
CharacterWindow::CharacterWindow(const CharacterDefinition& character)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      m_character(character) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(character.name);
    setFont(balloonFont());
    resize(kWidth, kFigureHeight);
    // The pose starts at 0 and setPose(0) returns early, so the first mask has to be made here.
    updateShape();
}

void CharacterWindow::setPose(int pose) {
    if (pose == m_pose) return;
    m_pose = pose;
    updateShape();
    update();
}

void CharacterWindow::setMouthOpen(bool open) {
    if (open == m_mouthOpen) return;
    m_mouthOpen = open;
    update();
}

void CharacterWindow::setBalloonText(const QString& text) {
    m_balloonText = text;
    m_shownText.clear();
    m_balloonSize = QSize();
    if (!text.isEmpty()) {
        const QFontMetrics fm(font());
        const int maxHeight = kMaxLines * fm.lineSpacing();
        // The rectangle is so tall that only its width limits the text, which gives the full
        // wrapped height.
        const auto heightOf = [&](const QString& s) {
            return fm.boundingRect(QRect(0, 0, textWidth(), 1 << 20), Qt::TextWordWrap, s).height();
        };
        m_shownText = text;
        if (heightOf(text) > maxHeight) {
            // The longest beginning of the text that fits with an ellipsis after it.
            qsizetype low = 0, high = text.size();
            // Lengths above high are ruled out, and low is the longest found to fit. Rounding mid
            // up makes every turn shrink the range: with low 4 and high 5, mid is 5, so either low
            // becomes 5 or high becomes 4. Rounding down would try 4 again and could loop for
            // ever.
            while (low < high) {
                const qsizetype mid = (low + high + 1) / 2;
                if (heightOf(text.left(mid) + QChar(0x2026)) <= maxHeight)
                    low = mid;
                else
                    high = mid - 1;
            }
            m_shownText = text.left(low) + QChar(0x2026);
        }
        const QRect bounds =
            fm.boundingRect(QRect(0, 0, textWidth(), 1 << 20), Qt::TextWordWrap, m_shownText);
        // The box is at least as wide as the figure, so that the tail, centred on the figure,
        // meets it even under a very short text.
        m_balloonSize =
            QSize(qMax(bounds.width(), kFigureWidth) + 2 * kPadding, bounds.height() + 2 * kPadding);
    }
    relayout();
    updateShape();
    update();
}

void CharacterWindow::relayout() {
    const int height = kFigureHeight + (m_balloonSize.isEmpty() ? 0 : m_balloonSize.height() + kTail + 2);
    // QRect's bottom is top + height - 1, hence the + 1 below. A window at 100, 154 high, has its
    // bottom at 253; a balloon 56 high makes it 224 high, so the top moves to 30 and the bottom
    // stays at 253.
    const int bottom = geometry().bottom();
    setGeometry(x(), bottom - height + 1, kWidth, height);
}

QRect CharacterWindow::figureRect() const {
    return QRect(4, height() - kFigureHeight, kFigureWidth, kFigureHeight);
}

void CharacterWindow::placeBesideActiveWindow() {
    const QWidget* host = hostWindow(this);
    const QScreen* screen = host && host->screen() ? host->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int left = area.right() - width() - 2 * kGap;
    int bottom = area.bottom() - 2 * kGap;
    if (host) {
        const QRect frame = host->frameGeometry();
        // The right side of the host is tried first, then the left when the window would pass the
        // screen's edge.
        left = frame.right() + kGap;
        if (left + width() > area.right()) left = frame.left() - width() - kGap;
        bottom = frame.bottom();
    }
    // The qMax keeps the upper bound from falling below the lower one on a screen narrower than
    // the window; the left edge then wins.
    left = qBound(area.left(), left, qMax(area.left(), area.right() - width() + 1));
    bottom = qBound(area.top() + height() - 1, bottom, area.bottom());
    move(left, bottom - height() + 1);
}

void CharacterWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p);
}

// Without a compositor the window's see-through parts would show black: the window takes the shape of
// what it draws, so the screen shows only the figure and the balloon, and the window beneath elsewhere. The
// mouth opens and closes inside the face, so speaking leaves the shape as it is.
void CharacterWindow::updateShape() {
    QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    paint(p);
    // Painting must end before the image is read for the mask.
    p.end();
    setMask(QBitmap::fromImage(drawn.createAlphaMask()));
}

void CharacterWindow::paint(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_balloonSize.isEmpty()) {
        const QRectF box(1, 1, m_balloonSize.width(), m_balloonSize.height());
        const double tailX = figureRect().center().x();
        QPainterPath balloon;
        balloon.addRoundedRect(box, 10, 10);
        QPainterPath tail;
        // The tail starts one pixel inside the box so that the two shapes overlap and united()
        // gives a single outline, with no line between them.
        tail.moveTo(tailX - 8, box.bottom() - 1);
        tail.lineTo(tailX + 2, box.bottom() + kTail);
        tail.lineTo(tailX + 8, box.bottom() - 1);
        tail.closeSubpath();
        p.setPen(QPen(kBalloonEdge, 1.2));
        p.setBrush(kBalloonFill);
        p.drawPath(balloon.united(tail));
        p.setPen(Qt::black);
        p.drawText(box.adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextWordWrap, m_shownText);
    }
    if (m_pose >= 0 && m_pose < m_character.poses.size())
        paintWizard(p, figureRect(), m_character.poses.at(m_pose), m_mouthOpen);
}

}  // namespace platform
