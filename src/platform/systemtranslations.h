#pragma once

#include <QLibraryInfo>
#include <QString>

// The platform's own texts, such as the standard buttons of a message box ("OK", "Cancel", "Yes", "No"),
// speak the system's language, as they do on a desktop: Qt's translations for the system locale.
namespace platform {

// Loads Qt's translation of its own texts for the system locale from the folder and puts it in force for
// the rest of the run. Where the folder holds none for that locale, Qt's English texts stay. Needs the
// application object.
void installSystemTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace platform
