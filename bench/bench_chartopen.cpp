// Times opening a 6000 x 8000 pixel chart in the chart browser, from the click on its list entry to the
// first painted frame, against decoding the same GIF file alone with QImageReader; then the time and peak
// memory of zoom steps at zoom level 0 and at zoom level 10.
// Run by hand: bench_chartopen [repetitions]. Prints the best time of each measurement in milliseconds and
// memory in MiB (VmRSS before a step, VmHWM during it, the peak reset before each step).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/Module1.h"
#include "app/resources.h"
#include "charts/chartpicture.h"
#include "charts/frmView.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "timing.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 8000;

// A GIF with a 16-colour global table and one LZW-coded frame. Qt writes no GIF, so the bench codes its
// own rather than depend on an outside tool.
class GifWriter {
  public:
    static QByteArray encode(const std::vector<quint8>& pixels, int width, int height,
                             const std::array<QRgb, 16>& colours) {
        GifWriter w;
        w.m_out.append("GIF89a");
        w.word(width);
        w.word(height);
        w.m_out.append(char(0xF3));  // global table of 2^(3+1) colours, 8 bits per primary
        w.m_out.append(char(0));
        w.m_out.append(char(0));
        for (const QRgb c : colours) {
            w.m_out.append(char(qRed(c)));
            w.m_out.append(char(qGreen(c)));
            w.m_out.append(char(qBlue(c)));
        }
        w.m_out.append(char(0x2C));
        w.word(0);
        w.word(0);
        w.word(width);
        w.word(height);
        w.m_out.append(char(0));
        w.lzw(pixels);
        w.m_out.append(char(0x3B));
        return w.m_out;
    }

  private:
    static constexpr int kMinCodeSize = 4;
    static constexpr int kClear = 1 << kMinCodeSize;
    static constexpr int kEnd = kClear + 1;

    void word(int value) {
        m_out.append(char(value & 0xFF));
        m_out.append(char(value >> 8 & 0xFF));
    }

    void code(int code, int size) {
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += size;
        while (m_bitCount >= 8) {
            byte(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    void byte(char b) {
        m_block.append(b);
        if (m_block.size() == 255) flushBlock();
    }

    void flushBlock() {
        if (m_block.isEmpty()) return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    void lzw(const std::vector<quint8>& pixels) {
        m_out.append(char(kMinCodeSize));
        // The code that extends a string's code by one colour; 0 where there is none yet.
        std::vector<quint16> next(4096 * 16, 0);
        int size = kMinCodeSize + 1;
        int free = kEnd + 1;
        code(kClear, size);
        int current = pixels.front();
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const int p = pixels[i];
            if (const int extended = next[current * 16 + p]) {
                current = extended;
                continue;
            }
            code(current, size);
            if (free < 4096) {
                if (free == 1 << size) ++size;
                next[current * 16 + p] = quint16(free++);
            } else {
                code(kClear, size);
                std::fill(next.begin(), next.end(), 0);
                size = kMinCodeSize + 1;
                free = kEnd + 1;
            }
            current = p;
        }
        code(current, size);
        code(kEnd, size);
        if (m_bitCount > 0) byte(char(m_bits & 0xFF));
        flushBlock();
        m_out.append(char(0));
    }

    QByteArray m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

// Something like an approach chart: white paper, a light grid, range rings, routes and rows of
// text-like marks.
QByteArray drawChart() {
    std::vector<quint8> pixels(std::size_t(kWidth) * kHeight, 0);
    quint32 state = 12345;
    for (int y = 0; y < kHeight; ++y) {
        quint8* row = pixels.data() + std::size_t(y) * kWidth;
        for (int x = 0; x < kWidth; ++x) {
            const double r = std::hypot(x - kWidth / 2.0, y - kHeight / 2.0);
            if (std::fmod(r, 500.0) < 3)
                row[x] = 2;
            else if (x % 250 == 0 || y % 250 == 0)
                row[x] = 1;
            else if (std::abs(x * 4 - y * 3) < 6 || std::abs(x * 4 + y * 3 - 24000) < 6)
                row[x] = 3;
        }
        // Text: short runs of dark pixels in bands of 12 lines every 60.
        if (y % 60 < 12) {
            for (int x = 40; x < kWidth - 40; x += 8) {
                state = state * 1664525u + 1013904223u;
                if (state >> 29 == 0)
                    x += 120;  // a gap between words
                else if (state >> 28 & 1)
                    std::fill_n(row + x, 3 + (state >> 24 & 3), quint8(2));
            }
        }
    }
    const std::array<QRgb, 16> colours = {qRgb(255, 255, 255), qRgb(200, 200, 200), qRgb(0, 0, 0),
                                          qRgb(0, 60, 200)};
    return GifWriter::encode(pixels, kWidth, kHeight, colours);
}

// A field of /proc/self/status in MiB.
double statusMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Lets the peak resident size start again from the current one.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Counts the paints of the chart picture.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs an action and then pending events until the picture has painted once.
double untilPainted(PaintCounter& counter, const std::function<void()>& action) {
    return millisecondsOf([&] {
        const int before = counter.paints;
        action();
        QElapsedTimer guard;
        guard.start();
        while (counter.paints == before && guard.elapsed() < 10000) QCoreApplication::processEvents();
    });
}

struct StepFigures {
    double milliseconds = 1e300;
    double rssMiB = 0;
    double peakMiB = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initResources();
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir program;
    platform::setProgramFolder(program.path());
    QDir(program.path()).mkpath(QStringLiteral("aeroporti/BENCH/Sid"));
    const QByteArray gif = drawChart();
    const QStringList charts = {QStringLiteral("CHART1.gif"), QStringLiteral("CHART2.gif")};
    for (const QString& name : charts) {
        QFile file(program.filePath(QStringLiteral("aeroporti/BENCH/Sid/") + name));
        if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) return 1;
    }
    const QString chartPath = program.filePath(QStringLiteral("aeroporti/BENCH/Sid/CHART1.gif"));
    std::printf("chart %d x %d pixels, GIF of %lld bytes; Qt image allocation limit %d MiB\n", kWidth,
                kHeight, qlonglong(gif.size()), QImageReader::allocationLimit());

    int boxes = 0;
    platform::setMsgBoxHandler([&](const platform::MsgBoxCall&) {
        ++boxes;
        return int(platform::vbOK);
    });
    platform::setSystemHooks({{}, [] {}, {}});

    gAeroportoScelto = QStringLiteral("BENCH");
    frmView& form = frmView::instance();
    form.Show();
    form.controlAs<QRadioButton>(QStringLiteral("Option1"), 0)->click();
    auto* list = form.controlAs<QListWidget>(QStringLiteral("List1"));
    auto* picture = form.controlAs<ChartPicture>(QStringLiteral("Image1"));
    auto* zoomIn = form.controlAs<QToolButton>(QStringLiteral("Command1"));
    auto* zoomOut = form.controlAs<QToolButton>(QStringLiteral("Command2"));
    PaintCounter counter;
    picture->installEventFilter(&counter);
    int row = 0;
    // A click on the other chart's entry, so that every opening is a new selection.
    const auto openNext = [&] {
        row = 1 - row;
        QListWidgetItem* item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };

    // At the default limit the decoded chart (32 bits a pixel) may be refused: the window says so.
    boxes = 0;
    openNext();
    QCoreApplication::processEvents();
    if (boxes > 0 || !picture->hasPicture()) {
        std::printf(
            "at the default limit the chart is refused with a message (%d box); the figures below "
            "use a limit of 256 MiB\n",
            boxes);
        QImageReader::setAllocationLimit(256);
    }

    const double decode = bestOf(repetitions, [&] {
        return millisecondsOf([&] {
            QImageReader reader(chartPath);
            const QImage image = reader.read();
            if (image.isNull()) std::printf("decode failed: %s\n", qPrintable(reader.errorString()));
        });
    });
    double openRss = 0;
    double openPeak = 0;
    const double open = bestOf(repetitions, [&] {
        openRss = statusMiB("VmRSS:");
        resetPeak();
        const double ms = untilPainted(counter, openNext);
        openPeak = std::max(openPeak, statusMiB("VmHWM:"));
        return ms;
    });
    std::printf("%-34s %10.1f ms\n%-34s %10.1f ms   ratio %.2f (picture format %d)\n",
                "decode alone (QImageReader)", decode, "List1 click to first paint", open, open / decode,
                int(picture->picture().format()));
    std::printf("%-34s %10.1f MiB before, %.1f MiB at most during an opening (decoded chart %.1f MiB)\n",
                "memory of an opening", openRss, openPeak,
                double(picture->picture().sizeInBytes()) / (1 << 20));

    // A zoom step with its paint, measured from a freshly opened chart brought to the given level.
    const auto step = [&](int level, QToolButton* button) {
        StepFigures figures;
        for (int i = 0; i < repetitions; ++i) {
            untilPainted(counter, openNext);
            for (int l = 0; l < level; ++l) zoomIn->click();
            QCoreApplication::processEvents();
            const double rss = statusMiB("VmRSS:");
            resetPeak();
            const double ms = untilPainted(counter, [&] { button->click(); });
            if (ms < figures.milliseconds) figures = {ms, rss, statusMiB("VmHWM:")};
        }
        return figures;
    };
    std::printf("%-34s %10s %12s %12s\n", "zoom step with its paint", "ms", "VmRSS MiB", "VmHWM MiB");
    const struct {
        const char* name;
        int level;
        QToolButton* button;
    } steps[] = {{"zoom in at level 0", 0, zoomIn},
                 {"zoom out at level 0", 0, zoomOut},
                 {"zoom in at level 9 (to 10)", 9, zoomIn},
                 {"zoom out at level 10", 10, zoomOut}};
    for (const auto& s : steps) {
        const StepFigures f = step(s.level, s.button);
        std::printf("%-34s %10.2f %12.1f %12.1f\n", s.name, f.milliseconds, f.rssMiB, f.peakMiB);
    }
    form.Unload();
    return 0;
}
