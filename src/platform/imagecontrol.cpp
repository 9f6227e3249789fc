/*
 * Shows a picture through the painter member that holds it, and turns mouse events into signals.
 * Setting a picture or turning stretch off resizes the control to the picture, which lets
 * paintEvent use one rectangle as both target and source when not stretching.
 */
#include "platform/imagecontrol.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(const QImage& picture) {
    m_painter.setPicture(picture);
    if (!m_stretch && !picture.isNull()) resize(picture.size());
    update();
}

void ImageControl::setStretch(bool stretch) {
    m_stretch = stretch;
    if (!m_stretch && hasPicture()) resize(picture().size());
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    if (!hasPicture() || width() <= 0 || height() <= 0) return;
    QPainter painter(this);
    const QRect exposed = event->rect().intersected(rect());
    if (!m_stretch) {
        m_painter.draw(painter, QRectF(exposed), QRectF(exposed));
        return;
    }
    // Map the exposed part of the control back onto the picture and scale just that part.
    const double sx = double(picture().width()) / width();
    const double sy = double(picture().height()) / height();
    // A picture 1000 wide in a control 500 wide gives sx = 2, so an exposed strip at x 100, 50
    // wide, comes from x 200, 100 wide.
    const QRectF source(exposed.x() * sx, exposed.y() * sy, exposed.width() * sx, exposed.height() * sy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.draw(painter, QRectF(exposed), source);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the control cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace platform
