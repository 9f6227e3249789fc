#pragma once

#include <QImage>
#include <QString>

// Loading GIF pictures into image controls, decoded with giflib.
namespace platform {

// The first frame of a GIF file (GIF87a or GIF89a) as an 8-bit indexed image whose 256-entry colour
// table gives every index the colour that Qt's own GIF decoder gives it: the frame's local or the global
// table, a transparent index kept as its colour with no alpha, an index beyond the table white. The
// image has the logical screen's size; a frame that does not cover it is drawn over the transparent or
// the background colour. A null image when the file is missing, is not a GIF, ends before its first
// frame is complete, holds LZW data that giflib finds corrupt, or is larger than Qt's image allocation
// limit allows (counted as Qt counts, at 32 bits a pixel): never part of a picture.
QImage loadGifPicture(const QString& windowsPath);

// Sets the allocation limit that every picture loaded counts against, 32 bits a pixel: 256 MiB lets a chart
// of some 67 megapixels open (a 6000 x 8000 scan counts 183 MiB), while a broken or hostile file still
// cannot claim unbounded memory.
void limitPictureMemory();

}  // namespace platform
