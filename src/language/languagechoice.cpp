#include "language/languagechoice.h"

#include <QAction>
#include <QMenu>
#include <utility>

#include "language/modLanguageSupport.h"
#include "platform/dirlist.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace {

const QString kMenuName = QStringLiteral("mnuLanguages");
const QString kItemName = QStringLiteral("mnuLanguage");
const QString kSettingsSection = QStringLiteral("Language");
const QString kSettingsKey = QStringLiteral("CurrentLanguage");

QAction* languageItem(const platform::Form& form, int index) {
    return qobject_cast<QAction*>(form.control(kItemName, index));
}

// A new member of the item array, at the end of the language menu.
QAction* addLanguageItem(platform::Form& form, int index) {
    auto* languages = qobject_cast<QAction*>(form.control(kMenuName));
    QMenu* menu = languages ? languages->menu() : nullptr;
    if (!menu) return nullptr;
    auto* item = form.addControl(new QAction(menu), kItemName, index);
    item->setCheckable(true);
    item->setVisible(true);
    menu->addAction(item);
    return item;
}

void runSwitch(platform::Form& form, int index) {
    QAction* chosen = languageItem(form, index);
    if (!chosen) return;  // a flag without a language file behind it
    for (QObject* control : form.controls())
        if (control->objectName() == kItemName)
            if (auto* item = qobject_cast<QAction*>(control)) item->setChecked(false);
    chosen->setChecked(true);
    const QString language = chosen->text();
    gLanguage = language;
    const QList<platform::Form*> forms = platform::Form::loadedForms();
    for (platform::Form* loaded : forms) MLSApplyFormLanguage(*loaded);
    // The item is stored as it reads now: the translation may have renamed it. Pending events ran
    // meanwhile and may have unloaded the window, so the item is looked up again; the window loaded anew
    // has an item of its own at that place. With none, the choice is the language the switch took.
    const QAction* item = languageItem(form, index);
    MLSWriteIniValue(languageSettingsPath(), kSettingsSection, kSettingsKey, item ? item->text() : language);
}

// A translation lets pending events run, so a flag can be clicked while a switch is still going on. Such a
// click is not run inside the switch (the unfinished pass would then overwrite the new texts with the old
// ones); the latest one is kept and run when the current switch is done, so the last click wins.
struct SwitchRequest {
    platform::Form* form;
    int index;
};
bool switching = false;
std::optional<SwitchRequest> queuedSwitch;

}  // namespace

void fillLanguageMenu(platform::Form& form) {
    const QStringList files =
        platform::listByPattern(platform::joinPath(platform::programFolder(), QStringLiteral("*.lng")));
    if (files.isEmpty()) {
        platform::MsgBox(QStringLiteral("Non è presente alcun file di linguaggio!"), platform::vbOKOnly);
        return;
    }
    for (int k = 0; k < files.size(); ++k) {
        QAction* item = k == 0 ? languageItem(form, 0) : addLanguageItem(form, k);
        if (item) item->setText(files[k].chopped(4));  // less ".lng"
    }
    if (const auto stored = MLSReadIniValue(languageSettingsPath(), kSettingsSection, kSettingsKey))
        gLanguage = *stored;
    for (int k = 0; QAction* item = languageItem(form, k); ++k) {
        if (item->text() == gLanguage) {
            item->setChecked(true);
            break;
        }
    }
}

void switchLanguage(platform::Form& form, int index) {
    if (switching) {
        queuedSwitch = SwitchRequest{&form, index};
        return;
    }
    switching = true;
    std::optional<SwitchRequest> next = SwitchRequest{&form, index};
    while (next) {
        runSwitch(*next->form, next->index);
        next = std::exchange(queuedSwitch, std::nullopt);
    }
    switching = false;
}
