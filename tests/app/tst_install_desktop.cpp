// Installs the build tree into a temporary prefix as a user does (cmake --install --prefix) and looks at
// what the install left there: the usual layout, a desktop entry and metadata that their validators
// accept, the program started by its command and by its desktop entry from another working folder on a
// desktop of its own, and a second install over a program folder that holds what a user saved.

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>

#include "app/resources.h"
#include "support/desktoptest.h"
#include "support/programfolder.h"
#include "support/programprocess.h"

namespace {

const QString kAppId = QStringLiteral(VELTRANO_APP_ID);
const QString kCommand = QStringLiteral("bin/veltrano");
const QString kProgramFolder = QStringLiteral("lib/veltrano");
const QString kDesktopEntry = QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop");
const QString kIcon = QStringLiteral("share/icons/hicolor/64x64/apps/") + kAppId + QStringLiteral(".png");
const QString kMetainfo = QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml");

// Points of the main window, in pixels from its client area's corner: the first line of the airport list
// (the list lies at (368, 32) in the search panel) and the centre of the procedure button.
constexpr QPoint kFirstAirport(398, 42);
constexpr QPoint kProcedureButton(40, 556);
// The chart browser's SID option and exit button, from its client area's corner.
constexpr QPoint kBrowserSidOption(52, 40);
constexpr QPoint kBrowserExitButton(248, 560);

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file below the folder, symbolic links included, by its path relative to the folder, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

QMap<QString, QByteArray> sampleProgramFolder() {
    return filesBelow(QStringLiteral(VELTRANO_DATA_DIR));
}

// Runs cmake --install of the build tree into the prefix: empty on success, else what went wrong.
QString install(const QString& prefix) {
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(VELTRANO_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(VELTRANO_BUILD_DIR), QStringLiteral("--prefix"),
                 prefix});
    if (!cmake.waitForFinished(120000) || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return QStringLiteral("cmake --install failed:\n") + QString::fromLocal8Bit(cmake.readAll());
    return {};
}

// A value of the desktop entry's main group, as written.
QString desktopEntryValue(const QString& entry, const QString& key) {
    const QString text = QString::fromUtf8(bytesOf(entry));
    const auto match =
        QRegularExpression(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption)
            .match(text);
    return match.captured(1);
}

// The pictures of a window's _NET_WM_ICON, as xprop prints the property's numbers: width, height, then
// the pixels (ARGB, not premultiplied) row by row, for each picture.
QList<QImage> iconPictures(const QString& numbers) {
    QList<quint32> values;
    for (const QString& n : numbers.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        values.append(n.trimmed().toUInt());
    QList<QImage> pictures;
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int width = int(values[at]);
        const int height = int(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size()) break;
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, values[at++]);
        pictures.append(picture);
    }
    return pictures;
}

// The same picture to the eye: fully transparent pixels match whatever colour they carry.
bool samePicture(QImage a, QImage b) {
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p != q && (qAlpha(p) != 0 || qAlpha(q) != 0)) return false;
        }
    return true;
}

}  // namespace

class TestInstallDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void installsTheUsualLayout();
    void validatorsAccept_data();
    void validatorsAccept();
    void commandStartsProgramFromAnotherFolder();
    void desktopEntryStartsProgram();
    void secondInstallKeepsWhatTheUserSaved();

  private:
    QString installed(const QString& relative) const { return m_prefix + QLatin1Char('/') + relative; }
    QString programFile(const QString& name) const {
        return installed(kProgramFolder + QLatin1Char('/') + name);
    }
    // Texts of the installed language files: a key of a section in the stored language's file.
    QString storedLanguageText(const QString& section, const QString& key) const;
    QString runX(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;

    XvfbSession m_x;
    QTemporaryDir m_root;
    // Its name holds blanks, quotes and a dollar, which the desktop entry's command line must quote.
    QString m_prefix;
};

void TestInstallDesktop::initTestCase() {
    VELTRANO_START_DESKTOP(m_x, {QStringLiteral("desktop-file-validate"), QStringLiteral("appstreamcli"),
                                 QStringLiteral("gio")});
    QVERIFY(m_root.isValid());
    m_prefix = m_root.filePath(QStringLiteral("a \"pilot's\" $HOME"));
    const QString failure = install(m_prefix);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    initResources();
}

QString TestInstallDesktop::storedLanguageText(const QString& section, const QString& key) const {
    return languageText(installed(kProgramFolder), section, key);
}

QString TestInstallDesktop::runX(const QString& program, const QStringList& arguments, int timeoutMs) const {
    return m_x.run(program, arguments, timeoutMs).value_or(QString());
}

// The program folder holds exactly the sample program folder and the executable; the prefix holds the
// command, the desktop entry, the icon and the metadata, and nothing else.
void TestInstallDesktop::installsTheUsualLayout() {
    const QMap<QString, QByteArray> sample = sampleProgramFolder();
    QStringList expected{kCommand, kProgramFolder + QStringLiteral("/veltrano"), kDesktopEntry, kIcon,
                         kMetainfo};
    for (const QString& file : sample.keys()) expected.append(kProgramFolder + QLatin1Char('/') + file);
    expected.sort();
    const QMap<QString, QByteArray> files = filesBelow(m_prefix);
    QCOMPARE(files.keys(), expected);
    for (auto it = sample.cbegin(); it != sample.cend(); ++it)
        QVERIFY2(files.value(kProgramFolder + QLatin1Char('/') + it.key()) == it.value(),
                 qPrintable(it.key()));
    QVERIFY(QFileInfo(programFile(QStringLiteral("veltrano"))).isExecutable());

    // The command is a link that still holds when the whole prefix moves.
    const QFileInfo command(installed(kCommand));
    QVERIFY(command.isSymLink());
    char target[4096] = {};
    QVERIFY(::readlink(QFile::encodeName(command.filePath()).constData(), target, sizeof target - 1) > 0);
    QVERIFY2(target[0] != '/', target);
    QCOMPARE(command.canonicalFilePath(),
             QFileInfo(programFile(QStringLiteral("veltrano"))).canonicalFilePath());

    // The menu's icon is the windows' own picture, named by the id that names the entry.
    QCOMPARE(files.value(kIcon), bytesOf(QStringLiteral(":/frmMain/icon.png")));
    QCOMPARE(desktopEntryValue(installed(kDesktopEntry), QStringLiteral("Icon")), kAppId);
}

void TestInstallDesktop::validatorsAccept_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");  // paths relative to the prefix, the prefix itself "."
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{kDesktopEntry};
    QTest::newRow("metadata") << "appstreamcli" << QStringList{"validate", "--no-net", kMetainfo};
    // With the tree: the entry that the metadata names as its launcher is there.
    QTest::newRow("metadata in the tree") << "appstreamcli" << QStringList{"validate-tree", "--no-net", "."};
}

void TestInstallDesktop::validatorsAccept() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.setWorkingDirectory(m_prefix);
    validator.start(program, arguments);
    QVERIFY(validator.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(validator.readAll());
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, qPrintable(output));
    // The desktop entry's validator speaks only of faults, warnings and hints alike.
    if (program == QLatin1String("desktop-file-validate")) QVERIFY2(output.isEmpty(), qPrintable(output));
}

// Started by its command from a folder of its own, the program finds its folder: the main window has the
// stored language's caption, the sample database lists and opens an airport whose charts the chart browser
// then shows, and the task bar gets the menu's icon and a class that the entry claims.
void TestInstallDesktop::commandStartsProgramFromAnotherFolder() {
    const QString caption = storedLanguageText(QStringLiteral("frmMain"), QStringLiteral("frmMain.Caption"));
    QVERIFY(!caption.isEmpty());
    QTemporaryDir elsewhere;
    ProgramProcess program(m_x);
    program.process().setWorkingDirectory(elsewhere.path());
    QVERIFY(program.start(installed(kCommand)));

    const QList<WId> windows = program.visibleWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(m_x.waitForTitle(windows.first(), caption), caption);
    const QString window = QString::number(windows.first());

    const QString wmClass =
        runX(QStringLiteral("xprop"),
             {QStringLiteral("-id"), window, QStringLiteral("-notype"), QStringLiteral("WM_CLASS")});
    const auto classes = QRegularExpression(QStringLiteral("\"([^\"]*)\", \"([^\"]*)\"")).match(wmClass);
    QVERIFY2(classes.hasMatch(), qPrintable(wmClass));
    QCOMPARE(classes.captured(2),
             desktopEntryValue(installed(kDesktopEntry), QStringLiteral("StartupWMClass")));
    const QList<QImage> icons = iconPictures(runX(
        QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                  QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                                  QStringLiteral("=$0+\\n"), QStringLiteral("_NET_WM_ICON")}));
    QVERIFY(!icons.isEmpty());
    const QImage menuIcon(installed(kIcon));
    QVERIFY(!menuIcon.isNull());
    QVERIFY(
        std::any_of(icons.cbegin(), icons.cend(), [&](const QImage& i) { return samePicture(i, menuIcon); }));

    // The airport code typed into the search box, the airport clicked in the list, then the procedures.
    // The server hands the program the keys and the clicks in the order they were made, so each one meets
    // the window as the one before left it.
    // The keys go to the window that has the focus.
    QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), windows.first(), 20000);
    QVERIFY(m_x.type(QStringLiteral("LIRF")));
    QVERIFY(m_x.clickInWindow(windows.first(), kFirstAirport));
    QVERIFY(m_x.clickInWindow(windows.first(), kProcedureButton));
    const QString browser = storedLanguageText(QStringLiteral("Strings"), QStringLiteral("0001")) +
                            QStringLiteral(" LIRF") +
                            storedLanguageText(QStringLiteral("Strings"), QStringLiteral("0002"));
    QList<WId> browsers;
    QTRY_COMPARE_WITH_TIMEOUT((browsers = m_x.viewableWindowsTitled(browser)).size(), 1, 20000);

    // Back to the main window (the browser's buttons work once a procedure type is chosen), which the
    // user then closes: the program ends by itself, cleanly.
    for (const QPoint at : {kBrowserSidOption, kBrowserExitButton})
        QVERIFY(m_x.clickInWindow(browsers.first(), at));
    QList<WId> mainWindows;
    QTRY_COMPARE_WITH_TIMEOUT((mainWindows = m_x.viewableWindowsTitled(caption)).size(), 1, 20000);
    QCOMPARE(program.closeAndWaitForEnd(mainWindows.first()), QString());
}

// The menu starts the program through the desktop entry's command line, with the prefix's odd characters
// quoted: the program that runs is the installed one, in a working folder that is not its own.
void TestInstallDesktop::desktopEntryStartsProgram() {
    const QString caption = storedLanguageText(QStringLiteral("frmMain"), QStringLiteral("frmMain.Caption"));
    QTemporaryDir elsewhere;
    QProcess launcher;
    launcher.setProcessEnvironment(m_x.programEnvironment());
    launcher.setWorkingDirectory(elsewhere.path());
    // The program keeps the launcher's output channels: pipes that close with the launcher would end it.
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(QProcess::nullDevice());
    launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), installed(kDesktopEntry)});
    QVERIFY(launcher.waitForFinished(20000));
    QCOMPARE(launcher.exitCode(), 0);

    QList<WId> windows;
    QTRY_COMPARE_WITH_TIMEOUT((windows = m_x.viewableWindowsTitled(caption)).size(), 1, 20000);
    const QString pidProperty =
        runX(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(windows.first()),
                                       QStringLiteral("-notype"), QStringLiteral("_NET_WM_PID")});
    const pid_t pid = pid_t(pidProperty.section(QLatin1Char('='), 1).trimmed().toInt());
    QVERIFY2(pid > 0, qPrintable(pidProperty));
    // Not a child of the test: should it not end, it is ended by its number.
    const auto end = qScopeGuard([pid] { ::kill(pid, SIGTERM); });
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    QCOMPARE(QFileInfo(proc + QStringLiteral("exe")).canonicalFilePath(),
             QFileInfo(programFile(QStringLiteral("veltrano"))).canonicalFilePath());
    QCOMPARE(QFileInfo(proc + QStringLiteral("cwd")).canonicalFilePath(),
             QFileInfo(elsewhere.path()).canonicalFilePath());
    // Closed as a user closes it, it ends by itself.
    QVERIFY(m_x.closeWindow(windows.first()));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(proc), 30000);
}

// A second install adds the sample files that are missing and replaces the program, the language files,
// the sound and the character, but keeps every airport file, note and language choice the user saved.
void TestInstallDesktop::secondInstallKeepsWhatTheUserSaved() {
    QTemporaryDir prefix;
    QString failure = install(prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString folder = prefix.filePath(kProgramFolder) + QLatin1Char('/');
    const QMap<QString, QByteArray> sample = sampleProgramFolder();
    const QByteArray executable = bytesOf(folder + QStringLiteral("veltrano"));

    QByteArray record = sample.value(QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.txt"));
    QVERIFY(record.contains("\"7000\"\r\n"));
    record.replace("\"7000\"\r\n", "\"5000\"\r\n");
    const QByteArray newAirport = QByteArray(record).replace("LIRF", "LIMC");
    const QMap<QString, QByteArray> saved{
        {QStringLiteral("aeroporti/LIRF/Aeroporto/LIRF.txt"), record},
        {QStringLiteral("aeroporti/EGLL/Sid/ROTTA_EGLL_CPT4F.txt"), "\"VIA BPK, POI DIRETTO CPT\"\r\n"},
        {QStringLiteral("aeroporti/EGLL/EGLL_Agent.txt"), "Heathrow, the pilot's own words.\r\n"},
        {QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n"},
        {QStringLiteral("aeroporti/LIMC/Aeroporto/LIMC.txt"), newAirport},
    };
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) writeBytes(folder + it.key(), it.value());
    // Sample files the user removed, and the program's own files gone stale.
    for (const QString& removed : {QStringLiteral("aeroporti/LIML/Sid/LIML_VOG5A.gif"),
                                   QStringLiteral("aeroporti/LIML/Sid/ROTTA_LIML_SRN5A.txt")})
        QVERIFY(QFile::remove(folder + removed));
    for (const QString& stale :
         {QStringLiteral("veltrano"), QStringLiteral("Italiano.lng"), QStringLiteral("dallas9.wav"),
          QStringLiteral("msagent/windows/chars/merlin.acs")})
        writeBytes(folder + stale, "stale");

    failure = install(prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        QVERIFY2(bytesOf(folder + it.key()) == it.value(), qPrintable(it.key()));
    for (auto it = sample.cbegin(); it != sample.cend(); ++it)
        if (!saved.contains(it.key()))
            QVERIFY2(bytesOf(folder + it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(bytesOf(folder + QStringLiteral("veltrano")), executable);
}

QTEST_GUILESS_MAIN(TestInstallDesktop)
#include "tst_install_desktop.moc"
