/*
 * Maps window names to the functions that deliver the windows.
 */
#include "platform/formregistry.h"

#include <QHash>

#include "platform/form.h"

namespace platform {

namespace {
QHash<QString, FormMaker>& makers() {
    // Built at the first call, so it exists whenever a registration comes.
    static QHash<QString, FormMaker> registry;
    return registry;
}
}  // namespace

void registerForm(const QString& name, FormMaker maker) {
    makers().insert(name, std::move(maker));
}

Form& Forms(const QString& name) {
    const auto found = makers().constFind(name);
    if (found == makers().cend()) qFatal("No window is registered under the name %s", qPrintable(name));
    // The maker runs at every lookup, not only the first.
    return (*found)();
}

}  // namespace platform
