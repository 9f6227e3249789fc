#pragma once

#include <QString>

// The info panel's content: settings of the program. The contact address is both shown in the panel and
// opened as a mail link, so both places take it from here.
namespace airports {

inline QString contactAddress() {
    return QStringLiteral("veltrano@example.com");
}

// Design texts of the panel; a language file may replace them.
inline QString infoRequestText() {
    return QStringLiteral(
        "Per domande, suggerimenti o per segnalare un problema scrivete all'indirizzo di posta "
        "elettronica qui sotto.");
}

inline QString infoNoticeText() {
    return QStringLiteral(
        "ATTENZIONE: questo programma è fatto per la simulazione di volo e non va mai usato per la "
        "navigazione reale. Le cartine e i dati degli aeroporti possono essere incompleti o superati.\n\n"
        "Veltrano è distribuito gratuitamente, così com'è, senza alcuna garanzia.");
}

}  // namespace airports
