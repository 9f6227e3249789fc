#pragma once

namespace platform {
class Form;
}

// The main window's language choice: the hidden menu `mnuLanguages` holds one checkable item
// `mnuLanguage(k)` per language file, and the flags choose among the items by position.

// Fills the menu from the language files of the program folder (item 0 is the design item, items 1 and up
// are created), reads the stored language into gLanguage and ticks its item. With no language file it
// shows the one fixed message and changes nothing.
void fillLanguageMenu(platform::Form& form);

// Switches to the language of item index: ticks that item alone, sets gLanguage to its caption, translates
// every loaded window and stores the item's caption as the translation left it. Does nothing when the item
// does not exist.
void switchLanguage(platform::Form& form, int index);
