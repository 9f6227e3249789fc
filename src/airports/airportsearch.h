#pragma once

#include <QString>

class QListWidget;

// The airport search: the database folder's entries whose names begin with the typed text, folders in
// square brackets, in the order of the platform's listing (by name without regard to case).
namespace airports {

// <program>\aeroporti\ then the typed text unchanged, then "*.*". Letter case, blanks and the wildcards
// "*" and "?" of the text take part in the match as typed.
QString airportSearchPattern(const QString& typed);

// Empties the list and fills it with the entries that match the typed text. A text with separators
// lists inside a sub-folder of the database ("LIRF\" lists that airport's entries, "[..]" first); one
// that would reach outside the database folder lists nothing.
void ListAirports(QListWidget* list, const QString& typed);

}  // namespace airports
