/*
 * Sets up a temporary program folder, points the platform layer at it and fills it with written
 * files, sample data or a copy of the executable. The constructor remembers the folder set before,
 * and the destructor puts it back unless another object has taken over since. Relative paths go
 * through file(), which places them below the folder. The free functions supply odd folder names
 * for data-driven tests and read texts from language files.
 */
#include "support/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "platform/paths.h"
#include "platform/profile.h"

// The temporary folder is declared first among the members, so it exists by the time m_path is
// made from it.
ProgramFolder::ProgramFolder(const QString& name)
    : m_name(name),
      m_path(name.isEmpty() ? m_dir.path() : m_dir.filePath(name)),
      m_previous(platform::programFolder()) {
    QVERIFY2(m_dir.isValid(), "cannot create a temporary program folder");
    QVERIFY2(QDir().mkpath(m_path), qPrintable(m_path));
    platform::setProgramFolder(m_path);
    // Read back rather than taken from m_path, because the destructor compares it with what
    // programFolder() returns.
    m_set = platform::programFolder();
}

ProgramFolder::~ProgramFolder() {
    // A folder made anew before this one goes stays the program's.
    if (platform::programFolder() == m_set) platform::setProgramFolder(m_previous);
}

QString ProgramFolder::file(const QString& relative) const {
    return QDir(m_path).filePath(relative);
}

void ProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile f(target);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(target));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads the same as an empty one.
QByteArray ProgramFolder::read(const QString& relative) const {
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFolder::copyFromData(const QString& relative) const {
    const QString source = QStringLiteral(VELTRANO_DATA_DIR "/") + relative;
    const QFileInfo info(source);
    if (info.isFile()) {
        QDir().mkpath(QFileInfo(file(relative)).path());
        // QFile::copy does not overwrite: a file already at the target stays as it is.
        QFile::copy(source, file(relative));
        return;
    }
    // Only files are listed, so an empty folder of the sample data is not made in the copy.
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // Copying "aeroporti" takes its file LIRF/a.txt to aeroporti/LIRF/a.txt below the program
        // folder.
        const QString to = file(relative + QLatin1Char('/') + QDir(source).relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
}

QString ProgramFolder::installProgram(const QString& executable) const {
    const QDir data(QStringLiteral(VELTRANO_DATA_DIR));
    for (const QString& entry : data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) copyFromData(entry);
    const QString installed = file(QFileInfo(executable).fileName());
    // The owner gets read, write and execute rights whatever the source file had.
    if (!QFile::copy(executable, installed) ||
        !QFile::setPermissions(installed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return installed;
}

void ProgramFolder::makeDecoys() const {
    const QString& name = m_name;
    // Without a name the program folder is the temporary folder itself, with no name to misread.
    if (name.isEmpty()) return;
    QString matched = name;
    // What the pattern would match, sorting first: '!' before any wildcard, a bracket's first character
    // before the bracket.
    matched.replace(QLatin1Char('*'), QLatin1Char('!')).replace(QLatin1Char('?'), QLatin1Char('!'));
    // Keeps the first character of the brackets: "[odd] dir" becomes "o dir".
    matched.replace(QRegularExpression(QStringLiteral("\\[(.)[^]]*\\]")), QStringLiteral("\\1"));
    for (const QString& decoy :
         {QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')), matched, name.toUpper()}) {
        // A name without backslashes or wildcards comes out of a replacement unchanged, and the
        // real folder must not get decoy files.
        if (decoy == name) continue;
        const QString folder = m_dir.filePath(decoy);
        // A decoy may be several folders deep: "odd\dir" turns into odd/dir.
        QVERIFY2(QDir().mkpath(folder + QStringLiteral("/aeroporti/DECOY")), qPrintable(folder));
        QFile lng(folder + QStringLiteral("/Decoy.lng"));
        QVERIFY2(lng.open(QIODevice::WriteOnly), qPrintable(folder));
    }
}

void addOddProgramFolderNames() {
    QTest::addColumn<QString>("name");
    QTest::newRow("backslash") << QStringLiteral("odd\\dir");
    QTest::newRow("two backslashes") << QStringLiteral("odd\\\\dir");
    QTest::newRow("trailing backslash") << QStringLiteral("odd\\");
    QTest::newRow("asterisk") << QStringLiteral("odd*dir");
    QTest::newRow("question mark") << QStringLiteral("odd?dir");
    QTest::newRow("brackets and a blank") << QStringLiteral("[odd] dir");
}

QString languageText(const QString& folder, const QString& section, const QString& key,
                     const QString& language) {
    const QDir dir(folder);
    const QString chosen =
        !language.isEmpty()
            ? language
            : platform::GetPrivateProfileString(QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                                                dir.filePath(QStringLiteral("LangSetting.ini")));
    // With no language stored there is no file to name; going on would look for one called just
    // ".lng".
    if (chosen.isEmpty()) return {};
    return platform::GetPrivateProfileString(section, key, dir.filePath(chosen + QStringLiteral(".lng")));
}
