/*
 * Turns a GifPicture into the bytes of a GIF file. gifBytes writes the header, screen descriptor
 * and global table, then for each frame its extra blocks, control block, descriptor, local table
 * and image data. Indices go through gifImageData, which finds the LZW codes and passes them to a
 * CodeWriter for packing; appendSubBlocks cuts the packed bytes into blocks.
 */
#include "support/gifwriter.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kMaxCodes = 4096;

// Low byte first, as GIF stores its words: 300 (0x012C) becomes 2C 01.
void appendWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8 & 0xFF));
}

// The table size field of a descriptor: the table holds 2 << field colours.
int tableField(const QList<QRgb>& table) {
    // 4 colours have a bit width of 3, so the field is 1 and 2 << 1 gives 4 again; 256 colours
    // give 7. The floor of 2 keeps the field from going below 0.
    return std::bit_width(unsigned(std::max<qsizetype>(table.size(), 2))) - 2;
}

void appendTable(QByteArray& out, const QList<QRgb>& table) {
    for (const QRgb c : table) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
}

// Data in sub-blocks of at most 255 bytes, then the block terminator.
void appendSubBlocks(QByteArray& out, const QByteArray& data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray part = data.mid(at, 255);
        out.append(char(part.size()));
        out.append(part);
    }
    // Written for empty data too, which then consists of the terminator alone.
    out.append(char(0));
}

// Codes packed from the lowest bit up, as GIF's LZW data are.
class CodeWriter {
  public:
    // Fewer than 8 bits are left over from the call before, so a code of up to 12 bits fits well
    // within the 32.
    void code(int code, int size) {
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    // The image data: code size byte, sub-blocks, terminator.
    QByteArray imageData(int minCodeSize) {
        // The last bits go out as a byte of their own, filled up with zero bits at the top.
        if (m_count > 0) m_bytes.append(char(m_bits & 0xFF));
        m_bits = 0;
        m_count = 0;
        QByteArray out(1, char(minCodeSize));
        appendSubBlocks(out, m_bytes);
        return out;
    }

  private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

// The rows in the order an interlaced frame stores them.
std::vector<quint8> interlacedRows(const std::vector<quint8>& indices, int width, int height) {
    std::vector<quint8> out;
    out.reserve(indices.size());
    // First row and step of each of the four passes: a frame 8 rows high is stored as rows 0, 4,
    // 2, 6, 1, 3, 5, 7.
    for (const auto& [first, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
        for (int row = first; row < height; row += step)
            out.insert(out.end(), indices.begin() + qsizetype(row) * width,
                       indices.begin() + qsizetype(row + 1) * width);
    return out;
}

}  // namespace

int gifCodeSize(int colours) {
    // Counts the bits of the highest index: 5 colours have index 4 and need 3 bits, 256 need 8.
    // Two colours would do with 1, but GIF's LZW data start at 2.
    return std::max(2, int(std::bit_width(unsigned(std::max(colours, 2) - 1))));
}

QByteArray gifExtension(quint8 label, const QByteArray& data) {
    QByteArray out;
    out.append(char(0x21));
    out.append(char(label));
    appendSubBlocks(out, data);
    return out;
}

QByteArray gifImageData(const std::vector<quint8>& indices, int minCodeSize) {
    // Codes below this number stand for single indices. With minCodeSize 2 these are 0 to 3, clear
    // is 4, end is 5, the first string gets 6 and codes start 3 bits wide.
    const int colours = 1 << minCodeSize;
    const int clear = colours;
    const int end = clear + 1;
    CodeWriter out;
    int size = minCodeSize + 1;
    int free = end + 1;
    out.code(clear, size);
    if (!indices.empty()) {
        // The code that extends a string's code by one index; 0 where there is none yet.
        std::vector<quint16> next(std::size_t(kMaxCodes) * colours, 0);
        int current = indices.front();
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const int p = indices[i];
            // 0 can mark a missing entry because strings are numbered from end + 1 up.
            if (const int extended = next[std::size_t(current) * colours + p]) {
                current = extended;
                continue;
            }
            out.code(current, size);
            if (free < kMaxCodes) {
                // The width grows as the first entry that needs it is made: at 3 bits, entry 8
                // makes the codes after it 4 bits wide. The code just written still had the old
                // width.
                if (free == 1 << size) ++size;
                next[std::size_t(current) * colours + p] = quint16(free++);
            } else {
                // The table is full. The clear code still goes out at the full width; only then do
                // width, table and numbering start over, as they do in the decoder.
                out.code(clear, size);
                std::fill(next.begin(), next.end(), 0);
                size = minCodeSize + 1;
                free = end + 1;
            }
            current = p;
        }
        // The loop writes a string only when the next index breaks it, so the last string is still
        // due.
        out.code(current, size);
        // The decoder counts a table entry for the last code too, and may widen its codes before the end.
        if (free < kMaxCodes && free == 1 << size) ++size;
    }
    out.code(end, size);
    return out.imageData(minCodeSize);
}

QByteArray gifCodes(int minCodeSize, const std::vector<int>& codes) {
    CodeWriter out;
    for (const int code : codes) out.code(code, minCodeSize + 1);
    return out.imageData(minCodeSize);
}

QByteArray gifBytes(const GifPicture& picture) {
    QByteArray out("GIF" + picture.version);
    appendWord(out, picture.screen.width());
    appendWord(out, picture.screen.height());
    const bool global = !picture.globalTable.isEmpty();
    // Colour resolution 8 bits a primary.
    out.append(char((global ? 0x80 | tableField(picture.globalTable) : 0) | 0x70));
    out.append(char(picture.backgroundIndex));
    out.append(char(0));
    appendTable(out, picture.globalTable);
    for (const GifFrame& frame : picture.frames) {
        for (const QByteArray& block : frame.blocksBefore) out.append(block);
        if (frame.transparentIndex >= 0) {
            // Flags with only the transparency bit set, a delay of 0 in two bytes, then the index.
            const char control[] = {1, 0, 0, char(frame.transparentIndex)};
            out.append(gifExtension(0xF9, QByteArray(control, sizeof control)));
        }
        out.append(char(0x2C));
        appendWord(out, frame.area.x());
        appendWord(out, frame.area.y());
        appendWord(out, frame.area.width());
        appendWord(out, frame.area.height());
        const bool local = !frame.localTable.isEmpty();
        out.append(char((local ? 0x80 | tableField(frame.localTable) : 0) | (frame.interlaced ? 0x40 : 0)));
        appendTable(out, frame.localTable);
        if (!frame.imageData.isEmpty()) {
            out.append(frame.imageData);
            continue;
        }
        // With no table at all this is 0, and gifCodeSize answers 2.
        const qsizetype colours = local ? frame.localTable.size() : picture.globalTable.size();
        const int codeSize = gifCodeSize(int(colours));
        out.append(gifImageData(frame.interlaced
                                    ? interlacedRows(frame.indices, frame.area.width(), frame.area.height())
                                    : frame.indices,
                                codeSize));
    }
    out.append(char(0x3B));
    return out;
}
