/*
 * Turns an airport's folder code and ICAO code into paths inside the database, tests what is on
 * disk there and makes the folders of a new airport. The path functions just join strings, so
 * checking the code is a separate step: isValidAirportCode answers silently, acceptAirportCode
 * also tells the user. No state is kept between calls, so each presence test asks the disk again.
 */
#include "airports/airportfolders.h"

#include "language/modLanguageSupport.h"
#include "platform/dirlist.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/vbtext.h"

namespace airports {

namespace {

QString databaseFolder() {
    // The closing backslash lets callers append the code directly.
    return platform::programFolder() + QStringLiteral("\\aeroporti\\");
}

// A presence test: the name the listing returns, as stored, must be the expected name exactly. Beside
// twins that differ from it only in letter case, the expected name is the one returned.
bool listedAs(const QString& path, const QString& expectedName) {
    return platform::Dir(path, platform::ListFiles) == expectedName;
}

}  // namespace

bool isValidAirportCode(const QString& code) {
    if (code.isEmpty() || code.startsWith(QLatin1Char('.'))) return false;
    for (const QChar c : code) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('*') || c == QLatin1Char('?'))
            return false;
        // Catches characters such as tab and NUL, which the separator and wildcard tests above let
        // through.
        if (c.category() == QChar::Other_Control) return false;
    }
    return true;
}

bool acceptAirportCode(const QString& code) {
    if (isValidAirportCode(code)) return true;
    MLSMsgBox(15, platform::vbExclamation);
    return false;
}

QString airportFolderPath(const QString& code) {
    return databaseFolder() + code;
}

QString airportRecordPath(const QString& code) {
    return databaseFolder() + code + QStringLiteral("\\aeroporto\\") + code + QStringLiteral(".txt");
}

QString pictureTestPath(const QString& code, const QString& icao) {
    return airportFolderPath(code) + QStringLiteral("\\aeroporto\\") + icao + QStringLiteral(".gif");
}

QString pictureLowerCaseTestPath(const QString& code, const QString& icao) {
    // Just the file name is lowered; the folder code keeps its case.
    return pictureTestPath(code, icao.toLower());
}

QString mainWindowPicturePath(const QString& code, const QString& icao) {
    // With an ICAO of "LIRF " this gives LIRF.gif, where pictureTestPath keeps the blank in the
    // name.
    return platform::programFolder() + QStringLiteral("\\Aeroporti\\") + code +
           QStringLiteral("\\aeroporto\\") + platform::Trim(icao) + QStringLiteral(".gif");
}

QString compactWindowPicturePath(const QString& code, const QString& icao) {
    return platform::programFolder() + QStringLiteral("\\Aeroporti\\") + code +
           QStringLiteral("\\aeroporto\\") + icao + QStringLiteral(".gif");
}

QString agentTextFilePath(const QString& code, const QString& icao) {
    return airportFolderPath(code) + QStringLiteral("\\") + icao + QStringLiteral("_Agent.txt");
}

QString chartFolderPath(const QString& code, const QString& chartFolder) {
    return databaseFolder() + code + QStringLiteral("\\") + chartFolder + QStringLiteral("\\");
}

bool isRecordPresent(const QString& code) {
    // This must come before the listing: a code such as "LI*" would otherwise be taken as a
    // pattern.
    if (!isValidAirportCode(code)) return false;
    return listedAs(airportRecordPath(code), code + QStringLiteral(".txt"));
}

bool isPicturePresent(const QString& code, const QString& icao) {
    // Two lookups are needed because listedAs compares letter case. For ICAO "LIRF" a stored
    // "lirf.gif" fails the first and passes the second, while "Lirf.gif" passes neither.
    return listedAs(pictureTestPath(code, icao), icao + QStringLiteral(".gif")) ||
           listedAs(pictureLowerCaseTestPath(code, icao), icao.toLower() + QStringLiteral(".gif"));
}

FolderCreationResult createAirportFolders(const QString& code) {
    if (!acceptAirportCode(code)) return {FolderCreation::Refused, {}};
    const QString folder = airportFolderPath(code);
    // Files are listed too, since a plain file of that name would also keep the folder from being
    // made.
    if (!platform::Dir(folder, platform::ListFilesAndFolders).isEmpty())
        return {FolderCreation::AlreadyPresent, {}};
    // Each folder's parent must be there already: the database folder for the first, then the first.
    const QString folders[] = {
        folder,
        folder + QStringLiteral("\\") + kSidFolder,
        folder + QStringLiteral("\\") + kStarFolder,
        folder + QStringLiteral("\\") + kApproachFolder,
        folder + QStringLiteral("\\Aeroporto"),
    };
    // Stops at the first failure and removes nothing. If "Star" fails, the airport folder and
    // "Sid" stay, and a later call with the same code then answers AlreadyPresent.
    for (const QString& path : folders) {
        if (!platform::MkDir(path)) return {FolderCreation::Failed, platform::systemPath(path)};
    }
    return {FolderCreation::Created, {}};
}

}  // namespace airports
