/*
 * Loads a Qt translator for the system locale and installs it if found.
 */
#include "platform/systemtranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

void installSystemTranslations(const QString& folder) {
    // installTranslator() takes no ownership, so the application is the parent that frees it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace platform
