#pragma once

#include <QString>
#include <optional>

namespace platform {
class Form;
}

// Language files ("<language>.lng" in the program folder), the stored choice ("LangSetting.ini"),
// message texts by id and the translation of a window's texts.

// The current language: the base name of its language file. Empty when the program starts.
extern QString gLanguage;

// The value of Key in Section of FileName (a path as the windows form it); nullopt when the read fails.
std::optional<QString> MLSReadIniValue(const QString& FileName, const QString& Section, const QString& Key);
// Writes Value; returns the writer's result, non-zero on success.
long MLSWriteIniValue(const QString& FileName, const QString& Section, const QString& Key,
                      const QString& Value);
// The text of a message id ("0001") in the current language; empty when there is none.
QString MLSGetString(const QString& MessageId);
// Puts the current language's texts onto a loaded window and its controls.
void MLSApplyFormLanguage(platform::Form& form);

// Paths of the current language file and of the settings file.
QString languageFilePath();
QString languageSettingsPath();

// A message box whose prompt is message PromptId and whose title is the next id, both looked up just
// before the box is shown, the prompt first. Returns the answer code.
int MLSMsgBox(int PromptId, int Style);
// The same box for a write or a folder creation that failed: the prompt is followed by a blank line and
// the folder that could not be written or created, as the system names it, so that the language files'
// texts need no placeholder.
int MLSMsgBox(int PromptId, int Style, const QString& folder);
