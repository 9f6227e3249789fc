// Draws every picture of the program's windows and writes them where the windows' resource files expect them.
//
//   drawart <main window pictures folder> <chart windows pictures folder> <work folder>
//
// The sample chart goes to the work folder as PNG: Qt writes no GIF, so make-art.sh converts it.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <functional>
#include <vector>

#include "art.h"

namespace {

struct Picture {
    QString fileName;
    std::function<QImage()> draw;
};

bool writeAll(const QString& folder, const std::vector<Picture>& pictures) {
    if (!QDir().mkpath(folder)) return false;
    for (const Picture& picture : pictures) {
        const QString path = QDir(folder).filePath(picture.fileName);
        const bool jpeg = picture.fileName.endsWith(QLatin1String(".jpg"));
        // PNGs at the strongest compression; JPEG photos at a quality that keeps edges clean.
        if (!picture.draw().save(path, nullptr, jpeg ? 88 : 0)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // text needs the font system
    if (argc != 4) {
        QTextStream(stderr) << "usage: drawart <main pictures> <chart pictures> <work folder>\n";
        return 2;
    }

    std::vector<Picture> mainWindow{
        {"icon.png", programIcon},          {"logo.jpg", logo},
        {"flag_it.png", flagItaly},         {"flag_gb.png", flagBritain},
        {"aeroplane.png", aeroplaneButton}, {"diskette.png", diskette},
        {"paintpot.png", paintPot},         {"question.png", questionMark},
        {"printer.png", printer},           {"exitdoor.png", [] { return exitDoor(false); }},
        {"command2.png", utilityReturn},    {"hand.png", pointingHand},
    };
    for (int i = 2; i <= 8; ++i)
        mainWindow.push_back({QStringLiteral("photo%1.jpg").arg(i), [i] { return photo(i); }});

    const std::vector<Picture> chartWindows{
        {"zoomin.png", zoomIn},
        {"zoomout.png", zoomOut},
        {"save.png", diskette},
        {"printer.png", printer},
        {"link.png", chainLink},
        {"exit.png", [] { return exitDoor(true); }},
        {"magnifier.png", magnifierPointer},
    };

    const bool ok = writeAll(QString::fromLocal8Bit(argv[1]), mainWindow) &&
                    writeAll(QString::fromLocal8Bit(argv[2]), chartWindows) &&
                    writeAll(QString::fromLocal8Bit(argv[3]), {{"sample_chart.png", sampleChart}});
    return ok ? 0 : 1;
}
