/*
 * Paints the wizard with QPainter from fixed shapes on a small grid that paintWizard scales to the
 * target area. Later shapes cover earlier ones, so the order matters: robe, arms, head, or with a
 * book robe, head, then arms and book, which puts the book in front of the beard. Helpers leave
 * their pen and brush behind, so each step sets what it needs before drawing.
 */
#include "platform/agent/wizardfigure.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace platform {

namespace {

// The figure is laid out on a grid 100 wide and 140 tall; y grows downwards.
const QColor kRobe(44, 62, 158);
const QColor kSleeve(58, 80, 186);
const QColor kTrim(246, 201, 64);
const QColor kSkin(242, 201, 160);
const QColor kBeard(246, 246, 240);
const QColor kOutline(30, 30, 60);
const QColor kBookCover(128, 64, 32);

constexpr QPointF kLeftShoulder(37, 66);   // the figure's right shoulder, on the viewer's left
constexpr QPointF kRightShoulder(63, 66);  // the figure's left shoulder
constexpr double kArmLength = 30;
constexpr QPointF kNeck(50, 60);

// Ten points 36 degrees apart, alternating between r and 0.45 r, give five tips. The first angle,
// -90 degrees, points up because y grows downwards: with r = 4 at (34, 108) the first tip is (34,
// 104), and the next point lies 1.8 from the centre.
void star(QPainter& p, QPointF c, double r) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.setBrush(kTrim);
    p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void arm(QPainter& p, QPointF shoulder, QPointF hand) {
    p.setPen(QPen(kOutline, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(kSleeve, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kSkin);
    p.drawEllipse(hand, 4.2, 4.2);
}

// Where the hand ends for an arm raised by angle degrees; side is -1 for the viewer's left, +1 for right.
QPointF hand(QPointF shoulder, int angle, int side) {
    const double a = qDegreesToRadians(double(angle));
    // 0 degrees hangs straight down, 90 points sideways and 180 straight up. From (37, 66) with
    // side -1, 0 gives (37, 96) and 90 gives (7, 66).
    return shoulder + QPointF(side * kArmLength * std::sin(a), kArmLength * std::cos(a));
}

void robe(QPainter& p) {
    QPainterPath path;
    path.moveTo(36, 62);
    path.lineTo(64, 62);
    path.lineTo(84, 134);
    path.quadTo(50, 142, 16, 134);
    path.closeSubpath();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kRobe);
    p.drawPath(path);
    p.setPen(QPen(kTrim, 2.5));
    p.drawLine(QPointF(19, 131), QPointF(81, 131));
    star(p, QPointF(34, 108), 4);
    star(p, QPointF(62, 118), 3.2);
    star(p, QPointF(56, 92), 2.6);
}

// The hands are at fixed places on the book, so the pose's arm angles have no effect here.
void book(QPainter& p, CharacterPose::Book kind) {
    arm(p, kLeftShoulder, QPointF(40, 90));
    arm(p, kRightShoulder, QPointF(60, 90));
    p.setPen(QPen(kOutline, 1));
    if (kind == CharacterPose::Book::Closed) {
        p.setBrush(kBookCover);
        p.drawRect(QRectF(39, 80, 22, 15));
        p.setPen(QPen(kTrim, 1.2));
        p.drawLine(QPointF(43, 87.5), QPointF(57, 87.5));
        return;
    }
    p.setBrush(kBookCover);
    p.drawRect(QRectF(31, 79, 38, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(32.5, 80, 17, 14));
    p.drawRect(QRectF(50.5, 80, 17, 14));
    p.setPen(QPen(QColor(150, 150, 160), 0.8));
    // The lines fall at y = 83, 86, 89 and 92, inside the pages, which run from 80 to 94.
    for (int line = 0; line < 4; ++line) {
        const double y = 83 + line * 3;
        p.drawLine(QPointF(35, y), QPointF(47, y));
        p.drawLine(QPointF(53, y), QPointF(65, y));
    }
}

void head(QPainter& p, const CharacterPose& pose, bool mouthOpen) {
    p.save();
    // Moving the origin to the neck, rotating and moving back leaves the neck fixed at any tilt,
    // and all that follows up to restore(), hat included, turns with it.
    p.translate(kNeck);
    p.rotate(pose.headTilt);
    p.translate(-kNeck);

    // Face, then the beard over its lower half, then the features.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(50, 47), 12, 13);
    QPainterPath beard;
    beard.moveTo(37, 47);
    beard.quadTo(40, 58, 50, 56);
    beard.quadTo(60, 58, 63, 47);
    beard.quadTo(64, 70, 50, 84);
    beard.quadTo(36, 70, 37, 47);
    p.setBrush(kBeard);
    p.drawPath(beard);
    p.setBrush(QColor(214, 160, 130));
    p.drawEllipse(QPointF(50, 50), 2.4, 2.2);  // nose
    p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap));
    if (pose.eyesOpen) {
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(45, 45), 1.5, 1.8);
        p.drawEllipse(QPointF(55, 45), 1.5, 1.8);
    } else {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 180
        // degrees starting at 180 is the lower half of the ellipse.
        p.drawArc(QRectF(42.5, 43.5, 5, 3), 180 * 16, 180 * 16);
        p.drawArc(QRectF(52.5, 43.5, 5, 3), 180 * 16, 180 * 16);
    }
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(120, 40, 40));
    p.drawEllipse(QPointF(50, 59), 3.2, mouthOpen ? 2.6 : 0.7);

    // The hat: a bent cone on a brim.
    QPainterPath hat;
    hat.moveTo(35, 39);
    hat.quadTo(44, 22, 58, 4);
    hat.quadTo(56, 20, 65, 39);
    hat.closeSubpath();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kRobe);
    p.drawPath(hat);
    p.drawEllipse(QRectF(31, 36, 38, 7));
    star(p, QPointF(52, 26), 4);
    star(p, QPointF(46, 34), 2.2);
    p.restore();
}

}  // namespace

void paintWizard(QPainter& p, const QRectF& area, const CharacterPose& pose, bool mouthOpen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.topLeft());
    // The axes scale separately: an area of 200 by 280 doubles both, and one of another ratio
    // stretches the figure.
    p.scale(area.width() / 100.0, area.height() / 140.0);
    robe(p);
    if (pose.book == CharacterPose::Book::None) {
        arm(p, kLeftShoulder, hand(kLeftShoulder, pose.rightArm, -1));
        arm(p, kRightShoulder, hand(kRightShoulder, pose.leftArm, +1));
    }
    head(p, pose, mouthOpen);
    if (pose.book != CharacterPose::Book::None) book(p, pose.book);
    p.restore();
}

}  // namespace platform
