#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <memory>

#include "platform/gifpicture.h"
#include "platform/imagecontrol.h"
#include "support/gifwriter.h"
#include "support/programfolder.h"

using platform::loadGifPicture;

namespace {

const QString kFile = QStringLiteral("aeroporti/LIRF/Sid/CHART.gif");

// Indices spread over every colour of a table, the same on every run.
std::vector<quint8> pattern(QSize size, int colours, quint32 seed = 1) {
    std::vector<quint8> indices;
    indices.reserve(std::size_t(size.width()) * size.height());
    for (int i = 0; i < size.width() * size.height(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        indices.push_back(quint8((seed >> 24) % unsigned(colours)));
    }
    return indices;
}

QList<QRgb> table(int colours) {
    QList<QRgb> colourTable;
    for (int i = 0; i < colours; ++i) colourTable.append(qRgb(i * 37 % 256, 255 - i, i * 11 % 256));
    return colourTable;
}

GifFrame frame(QRect area, int colours, quint32 seed = 1) {
    GifFrame f;
    f.area = area;
    f.indices = pattern(area.size(), colours, seed);
    return f;
}

GifPicture picture(QSize screen, int colours) {
    GifPicture p;
    p.screen = screen;
    p.globalTable = table(colours);
    p.frames.push_back(frame(QRect(QPoint(0, 0), screen), colours));
    return p;
}

// An application block: its 11-byte name in a sub-block of its own, then the data.
QByteArray applicationExtension(const QByteArray& name, const QByteArray& data) {
    return gifExtension(0xFF, data).insert(2, char(name.size()) + name);
}

QByteArray withoutTail(const QByteArray& bytes, int count) {
    return bytes.left(bytes.size() - count);
}

// The first byte of the first frame's image descriptor.
qsizetype frameStart(const GifPicture& p) {
    GifPicture headerOnly = p;
    headerOnly.frames.clear();
    qsizetype at = gifBytes(headerOnly).size() - 1;
    for (const QByteArray& block : p.frames.front().blocksBefore) at += block.size();
    return at;
}

// Large enough to be decoded in segments on several cores.
const QSize kLarge(1024, 1100);

// Codes of 9 bits for a frame of 8-bit indices: segments of 200 pixels, each a clear code and one code
// per pixel, so the code width never grows; then the tail as it stands.
std::vector<int> segmentsOfPixels(qint64 pixels, const std::vector<int>& tail) {
    std::vector<int> codes;
    for (qint64 i = 0; i < pixels; ++i) {
        if (i % 200 == 0) codes.push_back(256);
        codes.push_back(int(i * 7 % 256));
    }
    codes.insert(codes.end(), tail.begin(), tail.end());
    return codes;
}

QImage qtDecode(const QString& path) {
    QImageReader reader(path);
    return reader.read();
}

// Pixels as colours with their alpha, whatever the image's own format.
QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What an image control draws of a picture stretched to the given size, where a viewport shows the part
// from (10, 5) on.
QImage drawn(platform::ImageControl& control, const QImage& picture, QSizeF size) {
    control.setStretch(true);
    control.setPicture(picture);
    control.resize(int(size.width()), int(size.height()));
    QImage out(200, 150, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::darkGreen);
    control.render(&out, QPoint(), QRegion(10, 5, 200, 150));
    return out;
}

QImage drawn(const QImage& picture, QSizeF size) {
    platform::ImageControl control;
    return drawn(control, picture, size);
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

}  // namespace

class TestGifPicture : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void decodedAsQtDecodesIt_data();
    void decodedAsQtDecodesIt();
    void neverPartOfAPicture_data();
    void neverPartOfAPicture();
    void overTheAllocationLimit();
    void drawnAsQtsDecodeIsDrawn_data();
    void drawnAsQtsDecodeIsDrawn();
    void drawnAsQtsDecodeAfterOtherPictures();

  private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestGifPicture::init() {
    m_folder = std::make_unique<ProgramFolder>();
}

void TestGifPicture::cleanup() {
    m_folder.reset();
}

void TestGifPicture::decodedAsQtDecodesIt_data() {
    QTest::addColumn<QByteArray>("bytes");

    for (const int bits : {1, 2, 3, 4, 5, 6, 7, 8})
        QTest::addRow("%d-bit", bits) << gifBytes(picture(QSize(29, 17), 1 << bits));
    QTest::newRow("1 x 1") << gifBytes(picture(QSize(1, 1), 2));
    QTest::newRow("width not a multiple of 4") << gifBytes(picture(QSize(13, 5), 16));
    // Enough pixels for the code table to fill and start again many times.
    QTest::newRow("code table starts again") << gifBytes(picture(QSize(301, 203), 256));

    // Large frames, whose data are decoded in segments, one for each time the code table starts again.
    QTest::newRow("large, 4-bit") << gifBytes(picture(kLarge, 16));
    QTest::newRow("large, 8-bit") << gifBytes(picture(kLarge, 256));
    GifPicture runs = picture(kLarge, 16);
    quint32 seed = 7;
    for (std::size_t i = 0; i < runs.frames[0].indices.size();) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t run = std::min<std::size_t>(seed >> 23, runs.frames[0].indices.size() - i);
        std::fill_n(runs.frames[0].indices.begin() + qsizetype(i), run, quint8(seed >> 4 & 15));
        i += run;
    }
    QTest::newRow("large, long runs of one colour") << gifBytes(runs);
    GifPicture largeInterlaced = picture(kLarge, 16);
    largeInterlaced.frames[0].interlaced = true;
    largeInterlaced.frames[0].transparentIndex = 9;
    QTest::newRow("large, interlaced and transparent") << gifBytes(largeInterlaced);
    GifPicture largeInside = picture(kLarge + QSize(40, 30), 16);
    largeInside.backgroundIndex = 5;
    largeInside.frames[0] = frame(QRect(QPoint(17, 11), kLarge), 16);
    QTest::newRow("large frame inside the screen") << gifBytes(largeInside);
    GifPicture largeBeyond = picture(kLarge, 16);
    largeBeyond.frames[0] = frame(QRect(QPoint(300, 200), kLarge), 16);
    QTest::newRow("large frame reaching past the screen") << gifBytes(largeBeyond);
    GifPicture shortSegments = picture(kLarge, 256);
    shortSegments.frames[0].imageData =
        gifCodes(8, segmentsOfPixels(qint64(kLarge.width()) * kLarge.height(), {257}));
    GifPicture moreCodes = picture(kLarge, 16);
    moreCodes.frames[0].imageData = gifImageData(pattern(kLarge + QSize(0, 50), 16), 4);
    QTest::newRow("large, more codes than pixels") << gifBytes(moreCodes);
    QTest::newRow("large, a segment ending inside a row") << gifBytes(shortSegments);

    GifPicture old = picture(QSize(20, 10), 4);
    old.version = "87a";
    QTest::newRow("GIF87a") << gifBytes(old);

    GifPicture interlaced = picture(QSize(11, 37), 8);
    interlaced.frames[0].interlaced = true;
    QTest::newRow("interlaced") << gifBytes(interlaced);

    GifPicture transparent = picture(QSize(16, 9), 4);
    transparent.frames[0].transparentIndex = 1;
    QTest::newRow("transparent") << gifBytes(transparent);
    interlaced.frames[0].transparentIndex = 6;
    QTest::newRow("interlaced and transparent") << gifBytes(interlaced);
    // A control block whose transparency flag is off.
    GifPicture delayed = picture(QSize(8, 8), 4);
    delayed.frames[0].blocksBefore = {gifExtension(0xF9, QByteArray::fromHex("000a0002"))};
    QTest::newRow("control block without transparency") << gifBytes(delayed);

    GifPicture localOnly = picture(QSize(12, 6), 4);
    localOnly.globalTable.clear();
    localOnly.frames[0].localTable = table(4);
    QTest::newRow("local table only") << gifBytes(localOnly);
    GifPicture local = picture(QSize(12, 6), 2);
    local.frames[0] = frame(QRect(0, 0, 12, 6), 16);
    local.frames[0].localTable = table(16);
    std::reverse(local.frames[0].localTable.begin(), local.frames[0].localTable.end());
    QTest::newRow("local table over the global one") << gifBytes(local);

    GifPicture twoFrames = picture(QSize(10, 10), 4);
    twoFrames.frames.push_back(frame(QRect(2, 3, 5, 4), 4, 99));
    twoFrames.frames[1].transparentIndex = 0;
    twoFrames.frames[1].localTable = table(2);
    QTest::newRow("two frames") << gifBytes(twoFrames);
    const QByteArray both = gifBytes(twoFrames);
    QTest::newRow("cut off in the second frame") << withoutTail(both, 6);
    QTest::newRow("no trailer") << withoutTail(gifBytes(picture(QSize(9, 9), 4)), 1);
    QTest::newRow("bytes after the trailer") << gifBytes(picture(QSize(9, 9), 4)) + "junk";

    GifPicture blocks = picture(QSize(14, 7), 8);
    blocks.frames[0].blocksBefore = {gifExtension(0xFE, "drawn for the tests"),
                                     applicationExtension("NETSCAPE2.0", QByteArray::fromHex("010000")),
                                     gifExtension(0x01, QByteArray(12, '\0') + "text"),
                                     gifExtension(0x77, QByteArray(300, 'x')),
                                     applicationExtension("XMP DataXMP", QByteArray(600, 'm'))};
    QTest::newRow("extension blocks of every kind") << gifBytes(blocks);

    // A frame that covers only part of the logical screen lies on the background or transparent colour.
    GifPicture inside = picture(QSize(20, 15), 4);
    inside.backgroundIndex = 2;
    inside.frames[0] = frame(QRect(3, 4, 9, 6), 4);
    QTest::newRow("frame inside the screen") << gifBytes(inside);
    inside.frames[0].transparentIndex = 3;
    QTest::newRow("transparent frame inside the screen") << gifBytes(inside);
    GifPicture beyond = picture(QSize(10, 8), 4);
    beyond.frames[0] = frame(QRect(4, 3, 10, 9), 4);
    QTest::newRow("frame reaching past the screen") << gifBytes(beyond);
    GifPicture noScreen = picture(QSize(0, 0), 4);
    noScreen.frames[0] = frame(QRect(2, 1, 6, 5), 4);
    QTest::newRow("screen of no size") << gifBytes(noScreen);

    // Indices 2 and 3 with a table of two colours.
    GifPicture beyondTable = picture(QSize(9, 4), 2);
    beyondTable.frames[0].indices = pattern(QSize(9, 4), 4);
    QTest::newRow("index beyond the table") << gifBytes(beyondTable);
    beyondTable.frames[0].transparentIndex = 0;
    QTest::newRow("index beyond the table, transparent") << gifBytes(beyondTable);

    // The sample database's charts and airport pictures, made by other encoders.
    QDirIterator samples(QStringLiteral(VELTRANO_DATA_DIR "/aeroporti"), {QStringLiteral("*.gif")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (samples.hasNext()) {
        QFile sample(samples.next());
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(samples.fileName())) << sample.readAll();
    }
}

// Every pixel has the colour and alpha that Qt's own decoder gives it, in the 8-bit picture the image
// control draws.
void TestGifPicture::decodedAsQtDecodesIt() {
    QFETCH(QByteArray, bytes);
    m_folder->write(kFile, bytes);
    const QImage expected = qtDecode(m_folder->file(kFile));
    QVERIFY(!expected.isNull());

    const QImage picture = loadGifPicture(m_folder->file(kFile));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.size(), expected.size());
    QCOMPARE(picture.hasAlphaChannel(), expected.hasAlphaChannel());
    QCOMPARE(argb(picture), argb(expected));
}

void TestGifPicture::neverPartOfAPicture_data() {
    QTest::addColumn<QByteArray>("bytes");

    const GifPicture p = picture(QSize(40, 30), 16);
    const QByteArray whole = gifBytes(p);
    const qsizetype frameAt = frameStart(p);
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("GIF is a picture format");
    QTest::newRow("unknown version") << QByteArray(whole).replace(3, 3, "90a");
    QTest::newRow("cut in the signature") << whole.left(4);
    QTest::newRow("cut in the screen descriptor") << whole.left(9);
    QTest::newRow("cut in the global table") << whole.left(20);
    QTest::newRow("cut in the image descriptor") << whole.left(frameAt + 5);
    QTest::newRow("cut before the image data") << whole.left(frameAt + 10);
    QTest::newRow("cut in the image data") << whole.left(frameAt + (whole.size() - frameAt) / 2);
    QTest::newRow("cut before the last data block ends") << withoutTail(whole, 2);

    GifPicture local = picture(QSize(6, 6), 2);
    local.frames[0].localTable = table(64);
    QTest::newRow("cut in the local table") << gifBytes(local).left(frameStart(local) + 30);
    GifPicture comment = p;
    comment.frames[0].blocksBefore = {gifExtension(0xFE, QByteArray(400, 'c'))};
    QTest::newRow("cut in an extension block") << gifBytes(comment).left(frameStart(comment) - 100);

    // The end code, or the end of the data blocks, before the last row.
    GifPicture early = p;
    early.frames[0].imageData = gifImageData(pattern(QSize(40, 29), 16), 4);
    QTest::newRow("end code before the image is complete") << gifBytes(early);
    early.frames[0].imageData = gifCodes(4, {16, 1, 2, 3});
    QTest::newRow("data blocks end before the image is complete") << gifBytes(early);

    // After a clear code the first code must be a pixel's; 18 is the first code the table adds.
    GifPicture corrupt = p;
    corrupt.frames[0].imageData = gifCodes(4, {16, 18, 17});
    QTest::newRow("corrupt LZW data") << gifBytes(corrupt);
    corrupt.frames[0].imageData = gifCodes(9, {512, 1, 2, 513});
    QTest::newRow("code size above 8 bits") << gifBytes(corrupt);

    // The same faults in a large frame, near the end of its data.
    GifPicture large = picture(kLarge, 16);
    const QByteArray largeWhole = gifBytes(large);
    QTest::newRow("large, cut in the image data") << largeWhole.left(largeWhole.size() * 9 / 10);
    QTest::newRow("large, cut before the last data block ends") << withoutTail(largeWhole, 2);
    const qint64 largePixels = qint64(kLarge.width()) * kLarge.height();
    large.globalTable = table(256);
    large.frames[0].imageData = gifCodes(8, segmentsOfPixels(largePixels - 10, {256, 1, 2, 257}));
    QTest::newRow("large, end code before the image is complete") << gifBytes(large);
    large.frames[0].imageData = gifCodes(8, segmentsOfPixels(largePixels - 10, {256, 300, 2, 3}));
    QTest::newRow("large, corrupt LZW data in its last segment") << gifBytes(large);

    // A frame of no pixels still holds its data blocks, whole.
    GifPicture noWidth = p;
    noWidth.frames[0] = frame(QRect(0, 0, 0, 5), 16);
    QTest::newRow("frame of no width, cut in its data") << gifBytes(noWidth).left(frameStart(noWidth) + 11);

    GifPicture none = p;
    none.frames.clear();
    QTest::newRow("no frame") << gifBytes(none);
    none.screen = QSize(0, 0);
    none.frames.push_back(frame(QRect(0, 0, 0, 0), 16));
    QTest::newRow("frame of no size") << gifBytes(none);
    // 65535 x 65535 pixels: far beyond the allocation limit.
    GifPicture huge = p;
    huge.screen = QSize(65535, 65535);
    QTest::newRow("screen of 65535 x 65535") << gifBytes(huge);
}

void TestGifPicture::neverPartOfAPicture() {
    QFETCH(QByteArray, bytes);
    m_folder->write(kFile, bytes);
    QVERIFY(loadGifPicture(m_folder->file(kFile)).isNull());
}

// Counted as Qt counts a picture's memory (32 bits a pixel), so that the limit admits the same charts
// whatever the decoder.
void TestGifPicture::overTheAllocationLimit() {
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    m_folder->write(kFile, gifBytes(picture(QSize(513, 512), 4)));
    m_folder->write(QStringLiteral("small.gif"), gifBytes(picture(QSize(512, 512), 4)));
    const QImage over = loadGifPicture(m_folder->file(kFile));
    const QImage under = loadGifPicture(m_folder->file(QStringLiteral("small.gif")));
    QImageReader::setAllocationLimit(previous);
    QVERIFY(over.isNull());
    QCOMPARE(under.size(), QSize(512, 512));
    QVERIFY(loadGifPicture(m_folder->file(QStringLiteral("missing.gif"))).isNull());
}

void TestGifPicture::drawnAsQtsDecodeIsDrawn_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("tolerance");
    const QByteArray opaque = gifBytes(picture(QSize(240, 180), 16));
    GifPicture transparent = picture(QSize(240, 180), 16);
    transparent.frames[0].transparentIndex = 3;
    const QByteArray clear = gifBytes(transparent);
    // Shrunk far, the picture is drawn from its 8-bit pixels, which Qt smooths with other rounding.
    const struct {
        const char* name;
        double scale;
        int tolerance;
    } sizes[] = {{"own size", 1, 0},      {"zoomed in", 1.25, 0},          {"zoomed in ten times", 9.3132, 0},
                 {"zoomed out", 0.75, 0}, {"zoomed out twice", 0.5625, 0}, {"zoomed out far", 0.1, 2}};
    for (const auto& s : sizes) {
        const QSizeF size(240 * s.scale, 180 * s.scale);
        QTest::addRow("opaque, %s", s.name) << opaque << size << s.tolerance;
        QTest::addRow("transparent, %s", s.name) << clear << size << s.tolerance;
    }
}

// The control draws the 8-bit picture as it draws Qt's 32-bit decode of the same file, at any zoom.
void TestGifPicture::drawnAsQtsDecodeIsDrawn() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSizeF, size);
    QFETCH(int, tolerance);
    m_folder->write(kFile, bytes);
    const QImage ours = drawn(loadGifPicture(m_folder->file(kFile)), size);
    const QImage qts = drawn(qtDecode(m_folder->file(kFile)), size);
    QVERIFY(largestDifference(ours, qts) <= tolerance);
}

// One control shows pictures of other sizes and transparency one after the other, as the chart windows do.
void TestGifPicture::drawnAsQtsDecodeAfterOtherPictures() {
    GifPicture transparent = picture(QSize(90, 70), 8);
    transparent.frames[0].transparentIndex = 5;
    const struct {
        QByteArray bytes;
        double scale;
    } shown[] = {{gifBytes(picture(QSize(400, 300), 4)), 1},
                 {gifBytes(transparent), 3.2},
                 {gifBytes(picture(QSize(300, 260), 256)), 0.75},
                 {gifBytes(picture(QSize(250, 200), 2)), 1.25}};
    platform::ImageControl control;
    for (const auto& s : shown) {
        m_folder->write(kFile, s.bytes);
        const QImage qts = qtDecode(m_folder->file(kFile));
        const QSizeF size = QSizeF(qts.size()) * s.scale;
        QCOMPARE(drawn(control, loadGifPicture(m_folder->file(kFile)), size), drawn(qts, size));
    }
}

QTEST_MAIN(TestGifPicture)
#include "tst_gifpicture.moc"
