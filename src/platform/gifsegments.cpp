/*
 * Cuts the LZW data of a GIF frame at its clear codes and wraps each piece as a small GIF file of
 * its own. joinSubBlocks drops the length bytes so that codes can be found by bit position,
 * splitAtClearCodes walks those codes counting pixels without decoding them, and segmentFile needs
 * the same joined data and codeSize again. A segment starts where a decoder's table is fresh: at
 * the data's start or behind a clear code.
 */
#include "platform/gifsegments.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kTableSize = 4096;
constexpr int kWidestCode = 12;

const uchar* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const uchar*>(data.constData());
}

// Eight bits of the data from any bit on, bits past the end read as 0.
uchar byteAtBit(const uchar* bytes, qsizetype size, qint64 bit) {
    const qsizetype at = qsizetype(bit >> 3);
    quint32 window = bytes[at];
    if (at + 1 < size) window |= quint32(bytes[at + 1]) << 8;
    return uchar(window >> (bit & 7));
}

// A code of up to 12 bits, least significant bit first, as GIF packs them.
int codeAt(const uchar* bytes, qsizetype size, qint64 bit, int width) {
    // Three bytes are enough: a 12-bit code that starts at bit 7 of its byte ends within 19 bits.
    const qsizetype at = qsizetype(bit >> 3);
    quint32 window = bytes[at];
    if (at + 1 < size) window |= quint32(bytes[at + 1]) << 8;
    if (at + 2 < size) window |= quint32(bytes[at + 2]) << 16;
    return int(window >> (bit & 7)) & ((1 << width) - 1);
}

void appendWord(QByteArray& bytes, qint64 value) {
    bytes.append(char(value & 0xff)).append(char(value >> 8 & 0xff));
}

}  // namespace

bool joinSubBlocks(QIODevice& device, qint64 limit, QByteArray& data) {
    data.clear();
    for (;;) {
        char length = 0;
        if (!device.getChar(&length)) return false;
        if (length == 0) return true;
        const qsizetype at = data.size();
        // Tested before the buffer grows. The cast matters where char is signed: a length byte of
        // 200 would read as -56.
        if (at + uchar(length) > limit) return false;
        data.resize(at + uchar(length));
        if (device.read(data.data() + at, uchar(length)) != uchar(length)) return false;
    }
}

std::vector<LzwSegment> splitAtClearCodes(const QByteArray& data, int codeSize, qint64 pixelCount) {
    if (codeSize < 2 || codeSize > 8) return {};
    const int clear = 1 << codeSize;
    const int end = clear + 1;
    const uchar* const bytes = bytesOf(data);
    const qint64 bitCount = qint64(data.size()) * 8;

    // The pixels of each code's string, and the table state as giflib keeps it: it counts every code
    // it reads (running), and the code width grows with that count.
    std::vector<quint16> length(kTableSize, 1);
    int running = 0, width = 0, widthLimit = 0, nextFree = 0, last = -1;
    const auto startTable = [&] {
        running = end + 1;
        width = codeSize + 1;
        widthLimit = 1 << width;
        nextFree = end + 1;
        last = -1;
    };
    startTable();

    std::vector<LzwSegment> segments;
    LzwSegment current;
    qint64 pixels = 0;
    qint64 bit = 0;
    while (pixels < pixelCount) {
        if (bit + width > bitCount) return {};
        const int code = codeAt(bytes, data.size(), bit, width);
        const qint64 codeStart = bit;
        bit += width;
        // With codeSize 8, running starts at 258 and the 255th code brings it to 513, past 512, so
        // the next code is read with 10 bits. At 12 bits the width stays until a clear code.
        if (running < kTableSize + 1 && ++running > widthLimit && width < kWidestCode) {
            widthLimit <<= 1;
            ++width;
        }
        // The clear code belongs to neither segment: the old one ends before its bits, the new one
        // starts after them. A leading or repeated clear code leaves no pixels between and so no
        // segment.
        if (code == clear) {
            current.pixels = pixels - current.firstPixel;
            current.endBit = codeStart;
            if (current.pixels > 0) segments.push_back(current);
            current = {pixels, 0, bit, 0};
            startTable();
            continue;
        }
        if (code == end) return {};
        // A literal gives one pixel. A code equal to nextFree names the entry that this very step
        // adds: the previous string plus one pixel.
        int count = 1;
        if (code > end) {
            if (code < nextFree)
                count = length[std::size_t(code)];
            else if (code == nextFree && last >= 0 && nextFree < kTableSize)
                count = length[std::size_t(last)] + 1;
            else
                return {};
        }
        // The first code after a clear has no predecessor and adds no entry.
        if (last >= 0 && nextFree < kTableSize)
            length[std::size_t(nextFree++)] = quint16(length[std::size_t(last)] + 1);
        pixels += count;
        last = code;
    }
    // The last string may run past the frame, so the count is cut to pixelCount.
    current.pixels = pixelCount - current.firstPixel;
    current.endBit = bit;
    segments.push_back(current);
    return segments;
}

QByteArray segmentFile(const QByteArray& data, int codeSize, const LzwSegment& segment) {
    constexpr qint64 kLongestSide = 65535;
    constexpr qint64 kBlock = 255;
    const qint64 width = std::min(segment.pixels, kLongestSide);
    // Rounded up: 100000 pixels give a frame of 65535 by 2, whose surplus places have no codes.
    // The segment needs at least one pixel, since width divides here.
    const qint64 height = (segment.pixels + width - 1) / width;
    const qint64 byteCount = (segment.endBit - segment.firstBit + 7) / 8;

    QByteArray file;
    file.reserve(qsizetype(32 + byteCount + byteCount / kBlock));
    file.append("GIF89a");
    appendWord(file, width);
    appendWord(file, height);
    file.append(3, '\0');  // no global table, background, aspect
    file.append(',');
    appendWord(file, 0);
    appendWord(file, 0);
    appendWord(file, width);
    appendWord(file, height);
    file.append('\0');  // no local table, not interlaced
    file.append(char(codeSize));
    // The segment's bits moved to start the data, in sub-blocks.
    const uchar* const bytes = bytesOf(data);
    for (qint64 done = 0; done < byteCount; done += kBlock) {
        const qint64 block = std::min(kBlock, byteCount - done);
        file.append(char(block));
        for (qint64 i = 0; i < block; ++i)
            file.append(char(byteAtBit(bytes, data.size(), segment.firstBit + (done + i) * 8)));
    }
    file.append('\0').append(';');
    return file;
}

}  // namespace platform
