#include "platform/picturepainter.h"

#include <QPaintEngine>
#include <algorithm>

namespace platform {
namespace {

// A part is turned only while it holds at most this many times the pixels of the area it is drawn on:
// enough for a picture shown at its own size or a few zoom steps below it.
constexpr double kMostPixelsPerTarget = 4;

// Four pixels a round, which lets the loads of one round overlap.
void toColours(const uchar* from, QRgb* to, int count, const QRgb* colours) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const QRgb a = colours[from[x]];
        const QRgb b = colours[from[x + 1]];
        const QRgb c = colours[from[x + 2]];
        const QRgb d = colours[from[x + 3]];
        to[x] = a;
        to[x + 1] = b;
        to[x + 2] = c;
        to[x + 3] = d;
    }
    for (; x < count; ++x) to[x] = colours[from[x]];
}

}  // namespace

void PicturePainter::setPicture(const QImage& picture) {
    m_picture = picture;
    // The buffer serves the next picture too; a cleared control keeps none.
    if (m_picture.isNull()) m_buffer = {};
    if (m_picture.format() != QImage::Format_Indexed8) return;
    const QList<QRgb> table = m_picture.colorTable();
    const bool opaque = std::all_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 255; });
    m_partFormat = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    m_colours.fill(opaque ? 0xff000000 : 0);
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        m_colours[std::size_t(i)] = opaque ? table[i] : qPremultiply(table[i]);
}

void PicturePainter::draw(QPainter& painter, const QRectF& target, const QRectF& source) {
    if (m_picture.isNull()) return;
    // Qt's smoothing reads no pixel outside the whole pixels that the source rectangle touches.
    const QRect part = source.toAlignedRect().intersected(m_picture.rect());
    const double pixels = double(part.width()) * part.height();
    // Only a raster painter is sure to be done with the buffer's pixels when drawImage returns.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (m_picture.format() != QImage::Format_Indexed8 || !raster || part.isEmpty() ||
        pixels > kMostPixelsPerTarget * std::max(1.0, target.width() * target.height())) {
        painter.drawImage(target, m_picture, source);
        return;
    }
    // Grown, never shrunk, so that most paints find it ready.
    const std::size_t count = std::size_t(part.width()) * std::size_t(part.height());
    if (m_buffer.size() < count) m_buffer.resize(count);
    for (int y = 0; y < part.height(); ++y)
        toColours(m_picture.constScanLine(part.y() + y) + part.x(),
                  m_buffer.data() + std::size_t(y) * part.width(), part.width(), m_colours.data());
    const QImage converted(reinterpret_cast<const uchar*>(m_buffer.data()), part.width(), part.height(),
                           qsizetype(part.width()) * 4, m_partFormat);
    painter.drawImage(target, converted, source.translated(-part.topLeft()));
}

}  // namespace platform
