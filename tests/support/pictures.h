#pragma once

#include <QByteArray>
#include <QSize>

// The bytes of a plain GIF picture of the given size in four colours, for tests that need a readable
// picture file.
QByteArray gifPicture(QSize size);
// The same picture's file ending in the middle of its image data, as an interrupted copy leaves it.
QByteArray cutOffGifPicture(QSize size);
// A small GIF file whose screen claims 65535 x 65535 pixels: far more than a picture may take.
QByteArray hugeGifPicture();
