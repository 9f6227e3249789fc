#include <QBuffer>
#include <QTest>

#include "platform/gifsegments.h"
#include "support/gifwriter.h"

using platform::LzwSegment;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<LzwSegment>)

namespace {

// The codes of image data as they stand, without the code size and the block lengths.
QByteArray joinedCodes(const QByteArray& imageData) {
    QByteArray blocks = imageData.mid(1);
    QBuffer device(&blocks);
    device.open(QIODevice::ReadOnly);
    QByteArray data;
    if (!platform::joinSubBlocks(device, 1 << 20, data)) return {};
    return data;
}

// A segment of codes of the given width, counted in codes from the start of the data.
LzwSegment segment(qint64 firstPixel, qint64 pixels, int firstCode, int endCode, int width) {
    return {firstPixel, pixels, qint64(firstCode) * width, qint64(endCode) * width};
}

}  // namespace

// Where the codes of a frame can be cut so that each part decodes alone, read as giflib reads them.
class TestGifSegments : public QObject {
    Q_OBJECT
  private slots:
    void splitAtClearCodes_data();
    void splitAtClearCodes();
    void partsCoverEveryPixelOnce();
    void joinNeedsTheTerminator();
};

void TestGifSegments::splitAtClearCodes_data() {
    QTest::addColumn<int>("codeSize");
    QTest::addColumn<std::vector<int>>("codes");
    QTest::addColumn<qint64>("pixelCount");
    QTest::addColumn<std::vector<LzwSegment>>("segments");

    // Code size 8: 256 clears, 257 ends, 258 is the first code the table adds; 9 bits a code.
    QTest::newRow("a clear between two parts")
        << 8 << std::vector<int>{256, 1, 2, 3, 256, 4, 5, 257} << qint64(5)
        << std::vector<LzwSegment>{segment(0, 3, 1, 4, 9), segment(3, 2, 5, 7, 9)};
    QTest::newRow("clears one after the other") << 8 << std::vector<int>{256, 256, 1, 2, 257} << qint64(2)
                                                << std::vector<LzwSegment>{segment(0, 2, 2, 4, 9)};
    QTest::newRow("no clear at the start")
        << 8 << std::vector<int>{1, 2, 256, 3, 257} << qint64(3)
        << std::vector<LzwSegment>{segment(0, 2, 0, 2, 9), segment(2, 1, 3, 4, 9)};
    // 258 repeats "1 2", 259 is "2 1", 260 "1 2 1"; 261 is the code being added (its string "1 2 1 1").
    QTest::newRow("table codes and the code being added")
        << 8 << std::vector<int>{256, 1, 2, 258, 260, 261, 257} << qint64(11)
        << std::vector<LzwSegment>{segment(0, 11, 1, 6, 9)};
    // The last code's string reaches past the last pixel; what follows it is never read.
    QTest::newRow("last string cut by the last pixel")
        << 8 << std::vector<int>{256, 1, 2, 258, 7} << qint64(3)
        << std::vector<LzwSegment>{segment(0, 3, 1, 4, 9)};

    const std::vector<LzwSegment> none;
    QTest::newRow("end code before the last pixel")
        << 8 << std::vector<int>{256, 1, 257} << qint64(2) << none;
    QTest::newRow("code the table does not hold yet")
        << 8 << std::vector<int>{256, 1, 2, 262, 257} << qint64(6) << none;
    QTest::newRow("table code right after a clear")
        << 8 << std::vector<int>{256, 258, 257} << qint64(2) << none;
    QTest::newRow("data end before the last pixel") << 8 << std::vector<int>{256, 1, 2} << qint64(9) << none;
    QTest::newRow("code size below 2") << 1 << std::vector<int>{2, 1, 0, 3} << qint64(2) << none;
}

void TestGifSegments::splitAtClearCodes() {
    QFETCH(int, codeSize);
    QFETCH(std::vector<int>, codes);
    QFETCH(qint64, pixelCount);
    QFETCH(std::vector<LzwSegment>, segments);
    const std::vector<LzwSegment> found =
        platform::splitAtClearCodes(joinedCodes(gifCodes(codeSize, codes)), codeSize, pixelCount);
    QCOMPARE(found.size(), segments.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        QCOMPARE(found[i].firstPixel, segments[i].firstPixel);
        QCOMPARE(found[i].pixels, segments[i].pixels);
        QCOMPARE(found[i].firstBit, segments[i].firstBit);
        QCOMPARE(found[i].endBit, segments[i].endBit);
    }
}

// Real image data, whose codes widen up to 12 bits and whose table fills and starts again: the parts
// follow one another without a gap and hold every pixel once.
void TestGifSegments::partsCoverEveryPixelOnce() {
    std::vector<quint8> indices(300000);
    quint32 seed = 3;
    for (quint8& index : indices) {
        seed = seed * 1664525u + 1013904223u;
        index = quint8(seed >> 28);
    }
    const QByteArray data = joinedCodes(gifImageData(indices, 4));
    const std::vector<LzwSegment> parts = platform::splitAtClearCodes(data, 4, qint64(indices.size()));
    QVERIFY(parts.size() > 10);
    qint64 pixel = 0;
    qint64 bit = 0;
    for (const LzwSegment& part : parts) {
        QCOMPARE(part.firstPixel, pixel);
        QVERIFY(part.firstBit > bit || part.firstPixel == 0);
        QVERIFY(part.endBit > part.firstBit);
        pixel += part.pixels;
        bit = part.endBit;
    }
    QCOMPARE(pixel, qint64(indices.size()));
    QVERIFY(bit <= qint64(data.size()) * 8);
}

void TestGifSegments::joinNeedsTheTerminator() {
    QByteArray blocks = QByteArray::fromHex("02aabb01cc00");
    QBuffer device(&blocks);
    device.open(QIODevice::ReadOnly);
    QByteArray data;
    QVERIFY(platform::joinSubBlocks(device, 100, data));
    QCOMPARE(data, QByteArray::fromHex("aabbcc"));
    QByteArray cut = blocks.left(4);
    QBuffer cutDevice(&cut);
    cutDevice.open(QIODevice::ReadOnly);
    QVERIFY(!platform::joinSubBlocks(cutDevice, 100, data));
    device.seek(0);
    QVERIFY(!platform::joinSubBlocks(device, 2, data));
}

QTEST_GUILESS_MAIN(TestGifSegments)
#include "tst_gifsegments.moc"
