#include "language/modLanguageSupport.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

QString gLanguage;

QString languageFilePath() {
    return platform::joinPath(platform::programFolder(), gLanguage + QStringLiteral(".lng"));
}

// Always one separator more, so a drive root gives a doubled one, which the file functions accept.
QString languageSettingsPath() {
    return platform::programFolder() + QStringLiteral("\\LangSetting.ini");
}

QString MLSGetString(const QString& MessageId) {
    if (gLanguage.isEmpty()) {
        // Stays empty when the settings cannot be read; the next lookup tries again.
        const std::optional<QString> stored = MLSReadIniValue(
            languageSettingsPath(), QStringLiteral("Language"), QStringLiteral("CurrentLanguage"));
        if (stored) gLanguage = *stored;
    }
    // Read afresh every time: a language switch shows at the very next lookup.
    return MLSReadIniValue(languageFilePath(), QStringLiteral("Strings"), MessageId).value_or(QString());
}

namespace {

QString messageId(int number) {
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

int showMessage(const QString& prompt, int PromptId, int Style) {
    return platform::MsgBox(prompt, Style, MLSGetString(messageId(PromptId + 1)));
}

}  // namespace

int MLSMsgBox(int PromptId, int Style) {
    return showMessage(MLSGetString(messageId(PromptId)), PromptId, Style);
}

int MLSMsgBox(int PromptId, int Style, const QString& folder) {
    return showMessage(MLSGetString(messageId(PromptId)) + QStringLiteral("\n\n") + folder, PromptId, Style);
}
