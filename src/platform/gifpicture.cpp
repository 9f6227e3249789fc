#include "platform/gifpicture.h"

#include <gif_lib.h>

#include <QFile>
#include <QImageIOHandler>
#include <QList>
#include <cstring>
#include <memory>
#include <vector>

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

// Decodes the frame's rows straight into the picture's scan lines; the parts of a frame that reach
// past the picture go through one spare row.
bool decodeFrame(GifFileType* gif, QImage& picture) {
    const GifImageDesc& frame = gif->Image;
    const bool fitsAcross = frame.Left + frame.Width <= picture.width();
    const int across = std::max(0, std::min(frame.Width, picture.width() - frame.Left));
    std::vector<GifPixelType> spare;
    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (const int row : rowOrder(frame.Height, frame.Interlace)) {
        const int y = frame.Top + row;
        uchar* const line = y < picture.height() ? bits + y * bytesPerLine + frame.Left : nullptr;
        if (line && fitsAcross) {
            if (DGifGetLine(gif, line, frame.Width) != GIF_OK) return false;
            continue;
        }
        spare.resize(std::size_t(frame.Width));
        if (DGifGetLine(gif, spare.data(), frame.Width) != GIF_OK) return false;
        if (line && across > 0) std::memcpy(line, spare.data(), std::size_t(across));
    }
    return true;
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
    if (!decodeFrame(gif.get(), picture)) return {};
    return picture;
}

}  // namespace

QImage loadGifPicture(const QString& windowsPath) {
    QFile file(resolvePath(windowsPath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decodeGif(file);
}

}  // namespace platform
