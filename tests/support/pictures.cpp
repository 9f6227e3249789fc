/*
 * Builds one small four-colour picture and has gifBytes write it; the other variants change its
 * screen size or cut its bytes.
 */
#include "support/pictures.h"

#include "support/gifwriter.h"

namespace {

GifPicture plainPicture(QSize size) {
    GifFrame frame;
    frame.area = QRect(QPoint(0, 0), size);
    frame.indices.reserve(std::size_t(size.width()) * size.height());
    // Squares of 8 x 8 pixels in diagonal bands: pixel (20, 9) gets (2 + 1) % 4 = 3.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) frame.indices.push_back(quint8((x / 8 + y / 8) % 4));
    GifPicture picture;
    picture.screen = size;
    picture.globalTable = {qRgb(0, 128, 128), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 40, 40)};
    picture.frames.push_back(std::move(frame));
    return picture;
}

}  // namespace

QByteArray gifPicture(QSize size) {
    return gifBytes(plainPicture(size));
}

QByteArray hugeGifPicture() {
    GifPicture picture = plainPicture(QSize(8, 8));
    // The frame keeps its 8 x 8 pixels, so the file stays small.
    picture.screen = QSize(65535, 65535);
    return gifBytes(picture);
}

QByteArray cutOffGifPicture(QSize size) {
    const QByteArray whole = gifPicture(size);
    return whole.left(whole.size() / 2);
}
