#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>

#include "language/modLanguageSupport.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/system.h"

namespace {

// Reads the keys of one window's section of one language file. A failed read gives nullopt, so the caller
// leaves the property as it was.
class SectionReader {
  public:
    SectionReader(QString path, QString section) : m_path(std::move(path)), m_section(std::move(section)) {}
    std::optional<QString> operator()(const QString& key) const {
        return MLSReadIniValue(m_path, m_section, key);
    }

  private:
    QString m_path;
    QString m_section;
};

// Sets a text property from a key when the value read is not empty; a property the control lacks is skipped.
void applyNonEmpty(QObject& control, const QString& property, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) platform::setProperty(&control, property, *value);
}

void translateControl(QObject& control, const SectionReader& read) {
    // An indexed control is looked up under its indexed keys only; any other answers "not in an array".
    QVariant index;
    const QString name = platform::controlName(&control);
    const QString keyBase =
        platform::getProperty(&control, QStringLiteral("Index"), index) == platform::NoError
            ? QStringLiteral("%1(%2)").arg(name).arg(index.toInt())
            : name;
    applyNonEmpty(control, QStringLiteral("Caption"), read(keyBase + QStringLiteral(".Caption")));
    applyNonEmpty(control, QStringLiteral("ToolTipText"), read(keyBase + QStringLiteral(".ToolTipText")));
    applyNonEmpty(control, QStringLiteral("Tag"), read(keyBase + QStringLiteral(".Tag")));
    // Tab captions are keyed by the plain name, and set also when empty.
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (const auto value = read(QStringLiteral("%1.TabCaption(%2)").arg(name).arg(tab)))
                tabs->setTabText(tab, *value);
    }
}

}  // namespace

void MLSApplyFormLanguage(platform::Form& form) {
    QMainWindow* window = form.window();
    if (!window) return;
    const SectionReader read(languageFilePath(), form.name());

    // An empty window caption stays empty; otherwise the key's value is set, an empty one included.
    if (!window->windowTitle().isEmpty())
        if (const auto caption = read(form.name() + QStringLiteral(".Caption")))
            window->setWindowTitle(*caption);
    if (const auto tag = read(form.name() + QStringLiteral(".Tag")))
        platform::setProperty(window, QStringLiteral("Tag"), *tag);

    // Pending events run after each control, so a handler may unload the window meanwhile: controls
    // destroyed on the way are passed over.
    QList<QPointer<QObject>> controls;
    for (QObject* control : form.controls()) controls.append(control);
    for (const QPointer<QObject>& control : controls) {
        if (control) translateControl(*control, read);
        platform::DoEvents();
    }
}
