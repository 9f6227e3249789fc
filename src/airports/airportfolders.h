#pragma once

#include <QString>

// The airport database: the folder "aeroporti" in the program folder, one folder per airport named by its
// folder code, holding "Sid", "Star", "Approach" and "Aeroporto" (the record and the picture) and the
// assistant's text file. Paths are written with backslashes as the windows form them; the platform's
// resolver matches each component without regard to letter case, so "aeroporti", "Aeroporti" and a
// user's "AEROPORTI" are one folder, as are "Aeroporto" and "aeroporto".
namespace airports {

inline const QString kSidFolder = QStringLiteral("Sid");
inline const QString kStarFolder = QStringLiteral("Star");
inline const QString kApproachFolder = QStringLiteral("Approach");

// Whether a folder code can name exactly one airport folder inside the database: not empty, no path
// separator, no control character, no wildcard (the listings would take it as a pattern), and no leading
// dot (".", ".." leave the folder; other dot names are hidden entries that no listing ever shows).
bool isValidAirportCode(const QString& code);
// Shows message 0015 and answers false when the code is not valid; nothing may then be created or written.
bool acceptAirportCode(const QString& code);

// <program>\aeroporti\CODE
QString airportFolderPath(const QString& code);
// <program>\aeroporti\CODE\aeroporto\CODE.txt
QString airportRecordPath(const QString& code);
// The picture as the presence test looks for it: ICAO as stored, or ICAO in lower case, then ".gif".
QString pictureTestPath(const QString& code, const QString& icao);
QString pictureLowerCaseTestPath(const QString& code, const QString& icao);
// The picture as the main window loads it: "\Aeroporti\", ICAO without leading and trailing blanks.
QString mainWindowPicturePath(const QString& code, const QString& icao);
// The picture as the compact chart window loads it: "\Aeroporti\", ICAO as stored.
QString compactWindowPicturePath(const QString& code, const QString& icao);
// <program>\aeroporti\CODE\ICAO_Agent.txt
QString agentTextFilePath(const QString& code, const QString& icao);
// <program>\aeroporti\CODE\<folder>\ with the closing backslash; folder is kSidFolder, kStarFolder or
// kApproachFolder.
QString chartFolderPath(const QString& code, const QString& chartFolder);

// Whether the record file is there under exactly CODE.txt, letter case included. False for a code that
// is not valid, so that nothing outside the database is read.
bool isRecordPresent(const QString& code);
// Whether the picture is there as ICAO.gif or as lower-case ICAO.gif, letter case included.
bool isPicturePresent(const QString& code, const QString& icao);

enum class FolderCreation {
    Created,         // the airport folder and its four sub-folders were made
    AlreadyPresent,  // an entry of that name (folder or file) was there: nothing was made
    Refused,         // the code cannot name an airport folder: message 0015 was shown, nothing was made
    Failed,          // a folder could not be made (no "aeroporti", no permission); those made before stay
};
struct FolderCreationResult {
    FolderCreation outcome = FolderCreation::Failed;
    // Failed: the folder, as the system names it, that could not be made.
    QString failedFolder;
};
// Makes the airport folder and then "Sid", "Star", "Approach" and "Aeroporto" in it, unless an entry of
// that name is already in the database folder. The database folder itself is never made.
FolderCreationResult createAirportFolders(const QString& code);

}  // namespace airports
