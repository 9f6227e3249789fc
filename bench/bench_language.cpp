// Times one translation pass over the main window with the shipped English.lng against reading that file
// from disk as many times as the pass reads it (three keys per control and two for the window).
// Run by hand: bench_language [repetitions]. Prints the best time of each measurement in milliseconds.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "airports/frmMain.h"
#include "language/modLanguageSupport.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "timing.h"

namespace {

// What any reader must do at least: open the file and read it whole, once per value.
qint64 rawReads(const QString& path, int count) {
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) bytes += file.readAll().size();
    }
    return bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir folder;
    if (!folder.isValid() ||
        !QFile::copy(QStringLiteral(VELTRANO_DATA_DIR "/English.lng"), folder.filePath("English.lng"))) {
        std::fprintf(stderr, "cannot prepare the program folder\n");
        return 1;
    }
    QFile settings(folder.filePath("LangSetting.ini"));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[Language]\r\nCurrentLanguage=English\r\n") < 0)
        return 1;
    settings.close();
    platform::setProgramFolder(folder.path());

    frmMain& form = frmMain::instance();
    form.Load();
    const int reads = 2 + 3 * int(form.controls().size());

    const double pass = bestMilliseconds(repetitions, [&] { MLSApplyFormLanguage(form); });
    platform::SystemHooks quiet;
    quiet.doEvents = [] {};
    const platform::SystemHooks previous = platform::setSystemHooks(quiet);
    const double passWithoutEvents = bestMilliseconds(repetitions, [&] { MLSApplyFormLanguage(form); });
    platform::setSystemHooks(previous);
    const double raw =
        bestMilliseconds(repetitions, [&] { rawReads(folder.filePath("English.lng"), reads); });

    std::printf("controls %lld, reads per pass %d\n", static_cast<long long>(form.controls().size()), reads);
    std::printf("translation pass               %8.3f ms\n", pass);
    std::printf("pass, pending events not run   %8.3f ms\n", passWithoutEvents);
    std::printf("raw reads of the file          %8.3f ms\n", raw);
    std::printf("pass / raw reads               %8.2f\n", pass / raw);
    form.Unload();
    return 0;
}
