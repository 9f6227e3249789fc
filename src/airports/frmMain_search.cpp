// The airport search: letters typed into the search box enter in upper case, and every key released there
// lists the database folder's entries that begin with the box's text.
#include <QLineEdit>
#include <QListWidget>

#include "airports/airportsearch.h"
#include "airports/frmMain.h"
#include "app/Module1.h"
#include "platform/keyevents.h"

void frmMain::connectSearchHandlers() {
    platform::connectKeyPress(txtNomeAeroporto(),
                              [this](qint16& KeyAscii) { txtNomeAeroporto_KeyPress(KeyAscii); });
    platform::connectKeyUp(txtNomeAeroporto(),
                           [this](int KeyCode, int Shift) { txtNomeAeroporto_KeyUp(KeyCode, Shift); });
}

void frmMain::txtNomeAeroporto_KeyPress(qint16& KeyAscii) {
    KeyAscii = UpperCaseKey(KeyAscii);
}

// Runs for every key, Shift and arrows included, whether or not the text changed.
void frmMain::txtNomeAeroporto_KeyUp(int KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
    widget(QStringLiteral("cmdElabora"))->setEnabled(true);
    widget(QStringLiteral("Image1"), 1)->setVisible(false);
    widget(QStringLiteral("fraRicerca"))->setVisible(true);
    airports::ListAirports(controlAs<QListWidget>(QStringLiteral("lstWords")), txtNomeAeroporto()->text());
}
