#pragma once

#include <QByteArray>
#include <QIODevice>
#include <vector>

// A frame's LZW data cut where a clear code starts the code table anew: each part decodes alone, so
// large pictures can be decoded on several cores.
namespace platform {

struct LzwSegment {
    qint64 firstPixel = 0;  // in the order the frame stores its pixels
    qint64 pixels = 0;
    qint64 firstBit = 0;  // of the joined data, the segment's first code
    qint64 endBit = 0;    // one past its last code
};

// The data of the sub-blocks that the device reads next, up to their terminator, without the length
// bytes; false when the blocks end before the terminator or hold more than limit bytes.
bool joinSubBlocks(QIODevice& device, qint64 limit, QByteArray& data);

// The segments that give the frame's pixelCount pixels from its joined data, read with the code widths
// and table rules giflib reads them with. Empty when the data hold anything but plain codes up to the
// last pixel (a code the table does not hold yet, an end code too soon, data that end early, a code
// size below 2): such a frame is left to giflib whole, which then decides what it makes of it.
std::vector<LzwSegment> splitAtClearCodes(const QByteArray& data, int codeSize, qint64 pixelCount);

// A GIF file of one frame that holds the segment's codes alone, in a frame of at least its pixels.
QByteArray segmentFile(const QByteArray& data, int codeSize, const LzwSegment& segment);

}  // namespace platform
