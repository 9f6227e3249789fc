#pragma once

#include <QString>

#include "platform/notifyicon.h"

// State the windows hand to one another, and the small text functions they share. Each variable lives
// for the whole run, starts empty (or 0) and is only ever overwritten by its one writer.

// Folder code of the airport opened last in the main window (the search box's text at that moment).
extern QString gAeroportoScelto;
// ICAO code of the airport read or saved last: record field 39. Names its picture and its text file.
extern QString gCodiceICAO;
// Chart folder of the procedure type chosen in the chart browser: the full path, ending in a backslash.
extern QString gCartellaProcedure;
// File name of the chosen chart: the procedure's name followed by ".gif".
extern QString gFileProcedura;
// What the compact chart window shows: 1 the chosen chart, 2 the airport picture; 0 until it first loads.
extern qint16 gModoFS9;
// The record of the compact chart window's notification-area icon, filled when that window loads.
extern platform::NOTIFYICONDATA gTrayIcon;

// A typed character code with a to z (97 to 122) turned into A to Z; every other code unchanged.
qint16 UpperCaseKey(qint16 KeyAscii);
// The text without its last 4 characters ("LIRF_ILS16L.GIF" gives "LIRF_ILS16L"); empty for 4 or fewer.
QString StripExtension(const QString& Text);
// The last 3 characters of the text; the whole text when it is shorter.
QString GetFileExtension(const QString& Text);
// The characters (16-bit units) in reverse order.
QString ReverseString(const QString& Text);
