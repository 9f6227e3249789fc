#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <array>
#include <vector>

// Draws parts of a picture, scaled as the painter's hints say. Qt scales 8-bit indexed pixels several
// times slower than 32-bit ones, so the part of an indexed picture that a paint needs is first turned
// into 32-bit pixels, in a buffer kept from paint to paint and from picture to picture, which holds at
// most a few times the painted area. A part much larger than the area it is drawn on (a picture shrunk
// to a fraction) is drawn directly: turning all its pixels would cost more than the faster scaling saves.
//
// Units: target in the painter's coordinates, source in picture pixels.
namespace platform {

class PicturePainter {
  public:
    // The picture that draw() paints from; a null image clears it.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    void draw(QPainter& painter, const QRectF& target, const QRectF& source);

  private:
    QImage m_picture;
    // The indexed picture's colours as the 32-bit pixels they become.
    std::array<QRgb, 256> m_colours{};
    QImage::Format m_partFormat = QImage::Format_RGB32;
    // The turned part, row after row.
    std::vector<QRgb> m_buffer;
};

}  // namespace platform
