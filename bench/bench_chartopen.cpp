// Times opening a chart in the chart browser, from the click on its list entry to the first painted
// frame, against decoding the same GIF file alone: with Qt's QImageReader, with giflib in one pass
// (DGifSlurp), and with the program's own loader (giflib on several cores), for a 6000 x 8000 pixel scan and
// for an A4 page at 200 dpi (1654 x 2339 pixels); the memory of an opening; then the time and memory of zoom
// steps at zoom level 0 and at zoom level 10 on the large chart. Run by hand: bench_chartopen [repetitions].
// Prints the best time of each measurement in milliseconds and memory in MiB (VmRSS before a step, VmHWM
// during it, the peak reset before each step).
#include <gif_lib.h>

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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/Module1.h"
#include "charts/chartpicture.h"
#include "charts/frmView.h"
#include "platform/gifpicture.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "support/gifwriter.h"
#include "timing.h"

namespace {

// Something like an approach chart: white paper, a light grid, range rings, routes and rows of
// text-like marks, in 16 colours.
QByteArray drawChart(QSize size) {
    const int width = size.width();
    const int height = size.height();
    GifFrame frame;
    frame.area = QRect(QPoint(0, 0), size);
    frame.indices.assign(std::size_t(width) * height, 0);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        quint8* row = frame.indices.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const double r = std::hypot(x - width / 2.0, y - height / 2.0);
            if (std::fmod(r, 500.0) < 3)
                row[x] = 2;
            else if (x % 250 == 0 || y % 250 == 0)
                row[x] = 1;
            else if (std::abs(x * 4 - y * 3) < 6 || std::abs(x * 4 + y * 3 - 4 * width) < 6)
                row[x] = 3;
        }
        // Text: short runs of dark pixels in bands of 12 lines every 60.
        if (y % 60 < 12) {
            for (int x = 40; x < width - 40; x += 8) {
                state = state * 1664525u + 1013904223u;
                if (state >> 29 == 0)
                    x += 120;  // a gap between words
                else if (state >> 28 & 1)
                    std::fill_n(row + x, 3 + (state >> 24 & 3), quint8(2));
            }
        }
    }
    GifPicture chart;
    chart.screen = size;
    chart.globalTable = {qRgb(255, 255, 255), qRgb(200, 200, 200), qRgb(0, 0, 0), qRgb(0, 60, 200)};
    chart.globalTable.resize(16, qRgb(0, 0, 0));
    chart.frames.push_back(std::move(frame));
    return gifBytes(chart);
}

// giflib's own decode of the whole file into its own buffers, in one pass.
bool giflibDecodes(const QString& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) return false;
    const bool decoded = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0;
    DGifCloseFile(gif, &error);
    return decoded;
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
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    platform::limitPictureMemory();

    QTemporaryDir program;
    platform::setProgramFolder(program.path());
    const QString sid = QStringLiteral("aeroporti/BENCH/Sid/");
    QDir(program.path()).mkpath(sid);
    struct Chart {
        const char* name;
        QSize size;
    };
    const Chart charts[] = {{"SCAN", QSize(6000, 8000)}, {"A4PAGE", QSize(1654, 2339)}};
    // Two copies of each chart, so that every opening is a new selection.
    for (const Chart& chart : charts) {
        const QByteArray gif = drawChart(chart.size);
        for (const char* copy : {"1", "2"}) {
            QFile file(program.filePath(sid + chart.name + copy + ".gif"));
            if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) return 1;
        }
        std::printf("chart %s: %d x %d pixels, GIF of %lld bytes\n", chart.name, chart.size.width(),
                    chart.size.height(), qlonglong(gif.size()));
    }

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
    // A click on the entry of the chart's other copy.
    int copy = 0;
    const auto openNext = [&](const Chart& chart) {
        copy = 1 - copy;
        const QString name = QString::fromLatin1(chart.name) + QString::number(copy + 1);
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
        if (!item) {
            // Timing a click that opens nothing would print a false figure.
            std::printf("no list entry %s\n", qPrintable(name));
            std::exit(1);
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };

    std::printf("%-8s %10s %10s %10s %14s %10s %10s %10s %12s\n", "chart", "Qt decode", "giflib", "loader",
                "List1 to paint", "open / Qt", "VmRSS MiB", "VmHWM MiB", "picture MiB");
    for (const Chart& chart : charts) {
        const QString path = program.filePath(sid + chart.name + "1.gif");
        const double qt = bestMilliseconds(repetitions, [&] {
            QImageReader reader(path);
            if (reader.read().isNull())
                std::printf("Qt decode failed: %s\n", qPrintable(reader.errorString()));
        });
        const double giflib = bestMilliseconds(repetitions, [&] {
            if (!giflibDecodes(path)) std::printf("giflib decode failed\n");
        });
        const double loader = bestMilliseconds(repetitions, [&] {
            if (platform::loadGifPicture(path).isNull()) std::printf("loader decode failed\n");
        });
        double openRss = 0;
        double openPeak = 0;
        boxes = 0;
        const double open = bestOf(repetitions, [&] {
            openRss = statusMiB("VmRSS:");
            resetPeak();
            const double ms = untilPainted(counter, [&] { openNext(chart); });
            openPeak = std::max(openPeak, statusMiB("VmHWM:"));
            return ms;
        });
        if (boxes > 0) std::printf("%d message boxes while opening %s\n", boxes, chart.name);
        std::printf("%-8s %7.1f ms %7.1f ms %7.1f ms %11.1f ms %10.2f %10.1f %10.1f %12.1f\n", chart.name, qt,
                    giflib, loader, open, open / qt, openRss, openPeak,
                    double(picture->picture().sizeInBytes()) / (1 << 20));
    }
    std::printf("(picture format %d)\n", int(picture->picture().format()));

    // A zoom step with its paint, measured from a freshly opened large chart brought to the given level.
    const auto step = [&](int level, QToolButton* button) {
        StepFigures figures;
        for (int i = 0; i < repetitions; ++i) {
            untilPainted(counter, [&] { openNext(charts[0]); });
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
