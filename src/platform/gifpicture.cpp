#include "platform/gifpicture.h"

#include <gif_lib.h>

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QList>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/gifsegments.h"
#include "platform/paths.h"

namespace platform {
namespace {

// What Qt's decoder stores for an index beyond the colour table, and the mask it keeps of a
// transparent index's colour.
constexpr QRgb kBeyondTable = 0x00ffffff;
constexpr QRgb kNoAlpha = 0x00ffffff;

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

int readDevice(GifFileType* gif, GifByteType* buffer, int length) {
    return int(static_cast<QIODevice*>(gif->UserData)->read(reinterpret_cast<char*>(buffer), length));
}

bool isGifSignature(const QByteArray& head) {
    return head == "GIF87a" || head == "GIF89a";
}

// Skips the extension blocks before the first frame and gives the transparent index that the last
// graphic control block among them names, -1 for none; false when the file holds no frame or the
// blocks cannot be read.
bool skipToFirstFrame(GifFileType* gif, int& transparent) {
    transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
        if (type == IMAGE_DESC_RECORD_TYPE) return true;
        if (type != EXTENSION_RECORD_TYPE) return false;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
        // The block's first byte is its length: flags, delay (2 bytes), transparent index.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            transparent = (block[1] & 1) ? block[4] : -1;
        while (block)
            if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    }
}

// The colour of every index a pixel can hold, as Qt's decoder gives it. Without a transparent index
// the picture is opaque, an index beyond the table included.
QList<QRgb> colourTable(const ColorMapObject* map, int transparent) {
    QList<QRgb> table(256);
    for (int i = 0; i < table.size(); ++i) {
        QRgb colour = 0;
        if (map && i < map->ColorCount)
            colour = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
        else if (map)
            colour = kBeyondTable;
        if (i == transparent)
            colour &= kNoAlpha;
        else if (transparent < 0)
            colour |= ~kNoAlpha;
        table[i] = colour;
    }
    return table;
}

// Rows of the frame in the order the file stores them: interlaced frames in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(std::size_t(height));
    if (!interlaced) {
        for (int row = 0; row < height; ++row) rows.push_back(row);
        return rows;
    }
    struct Pass {
        int first;
        int step;
    };
    for (const Pass pass : {Pass{0, 8}, Pass{4, 8}, Pass{2, 4}, Pass{1, 2}})
        for (int row = pass.first; row < height; row += pass.step) rows.push_back(row);
    return rows;
}

// Where a frame's pixels go in the picture's scan lines, counted in the order the file stores them.
class FramePixels {
  public:
    FramePixels(QImage& picture, const GifImageDesc& frame)
        : m_bits(picture.bits()),
          m_bytesPerLine(picture.bytesPerLine()),
          m_height(picture.height()),
          m_left(frame.Left),
          m_top(frame.Top),
          m_width(frame.Width),
          m_across(std::max(0, std::min(frame.Width, picture.width() - frame.Left))),
          m_rows(rowOrder(frame.Height, frame.Interlace)) {}

    qint64 count() const { return qint64(m_width) * qint64(m_rows.size()); }

    // Decodes count pixels from the first on with the reader, straight into the scan lines; the parts
    // of the frame that reach past the picture go through a spare row.
    bool decode(GifFileType* gif, qint64 first, qint64 count) const {
        std::vector<GifPixelType> spare;
        for (qint64 at = first; at < first + count;) {
            const int column = int(at % m_width);
            const int length = int(std::min<qint64>(m_width - column, first + count - at));
            const int y = m_top + m_rows[std::size_t(at / m_width)];
            uchar* const line = y < m_height ? m_bits + y * m_bytesPerLine + m_left : nullptr;
            at += length;
            if (line && column + length <= m_across) {
                if (DGifGetLine(gif, line + column, length) != GIF_OK) return false;
                continue;
            }
            spare.resize(std::size_t(length));
            if (DGifGetLine(gif, spare.data(), length) != GIF_OK) return false;
            if (line && column < m_across)
                std::memcpy(line + column, spare.data(), std::size_t(std::min(length, m_across - column)));
        }
        return true;
    }

  private:
    uchar* m_bits;
    qsizetype m_bytesPerLine;
    int m_height;
    int m_left;
    int m_top;
    int m_width;
    int m_across;
    std::vector<int> m_rows;
};

// giflib's input from bytes in memory.
struct MemoryInput {
    const char* next;
    qsizetype left;
};

int readMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const int count = int(std::min<qsizetype>(length, input->left));
    std::memcpy(buffer, input->next, std::size_t(count));
    input->next += count;
    input->left -= count;
    return count;
}

bool decodeSegment(const QByteArray& data, int codeSize, const LzwSegment& segment,
                   const FramePixels& pixels) {
    const QByteArray file = segmentFile(data, codeSize, segment);
    MemoryInput input{file.constData(), file.size()};
    int error = 0;
    const GifFile gif(DGifOpen(&input, readMemory, &error));
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    return gif && DGifGetRecordType(gif.get(), &type) == GIF_OK && type == IMAGE_DESC_RECORD_TYPE &&
           DGifGetImageDesc(gif.get()) == GIF_OK &&
           pixels.decode(gif.get(), segment.firstPixel, segment.pixels);
}

// Decodes the segments side by side, each with a reader of its own, into their pixels.
bool decodeSegments(const QByteArray& data, int codeSize, const std::vector<LzwSegment>& segments,
                    const FramePixels& pixels) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (std::size_t i = next++; i < segments.size() && !failed; i = next++)
            if (!decodeSegment(data, codeSize, segments[i], pixels)) failed = true;
    };
    const std::size_t helpers =
        std::min<std::size_t>(segments.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        while (threads.size() < helpers) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads: this one takes what they would have.
    }
    work();
    for (std::thread& thread : threads) thread.join();
    return !failed;
}

// Decodes the frame whose data the device reads next. A large frame with plain LZW data is decoded in
// segments, one for each time the code table starts anew, on several cores; any other, and any frame
// whose data are not plain, by giflib in one go from the data's start.
bool decodeFrame(GifFileType* gif, QIODevice& device, const FramePixels& pixels) {
    constexpr qint64 kSplitFrom = 1 << 20;
    const qint64 dataStart = device.pos();
    if (pixels.count() >= kSplitFrom && device.seek(dataStart - 1)) {
        char codeSize = 0;
        QByteArray data;
        // Each pixel takes at most 12 bits of a code; a frame with more data than that is not plain.
        if (device.getChar(&codeSize) && joinSubBlocks(device, pixels.count() * 2 + 4096, data)) {
            const std::vector<LzwSegment> segments = splitAtClearCodes(data, codeSize, pixels.count());
            if (!segments.empty()) return decodeSegments(data, codeSize, segments, pixels);
        }
        if (!device.seek(dataStart)) return false;
    }
    if (pixels.count() == 0) {
        // giflib reads a frame's data only for its pixels: a frame of none must still hold whole data.
        GifByteType* block = nullptr;
        do
            if (DGifGetCodeNext(gif, &block) != GIF_OK) return false;
        while (block);
        return true;
    }
    return pixels.decode(gif, 0, pixels.count());
}

QImage decodeGif(QIODevice& device) {
    if (!isGifSignature(device.peek(6))) return {};
    int error = 0;
    const GifFile gif(DGifOpen(&device, readDevice, &error));
    int transparent = -1;
    if (!gif || !skipToFirstFrame(gif.get(), transparent) || DGifGetImageDesc(gif.get()) != GIF_OK) return {};

    const GifImageDesc& frame = gif->Image;
    // A logical screen of no width or height takes the frame's extent.
    const QSize size(gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width,
                     gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height);
    QImage picture;
    if (!QImageIOHandler::allocateImage(size, QImage::Format_Indexed8, &picture)) return {};
    picture.setColorTable(colourTable(frame.ColorMap ? frame.ColorMap : gif->SColorMap, transparent));
    const bool covers =
        frame.Left == 0 && frame.Top == 0 && frame.Width >= size.width() && frame.Height >= size.height();
    if (!covers) {
        const bool hasBackground = gif->SColorMap != nullptr;
        picture.fill(uint(transparent >= 0 ? transparent : hasBackground ? gif->SBackGroundColor : 0));
    }
    if (!decodeFrame(gif.get(), device, FramePixels(picture, frame))) return {};
    return picture;
}

}  // namespace

QImage loadGifPicture(const QString& windowsPath) {
    QFile file(resolvePath(windowsPath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decodeGif(file);
}

void limitPictureMemory() {
    QImageReader::setAllocationLimit(256);
}

}  // namespace platform
