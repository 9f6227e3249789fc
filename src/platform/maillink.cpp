/*
 * Passes each link to the installed hook, or to the desktop when the hook is empty.
 */
#include "platform/maillink.h"

#include <QDesktopServices>

namespace platform {

namespace {
OpenUrlHook& openUrlHook() {
    static OpenUrlHook hook;
    return hook;
}
}  // namespace

void openMailLink(const QString& link) {
    const QUrl url(link);
    if (openUrlHook())
        openUrlHook()(url);
    else
        QDesktopServices::openUrl(url);
}

OpenUrlHook setOpenUrlHook(OpenUrlHook hook) {
    // A moved-from std::function has an unspecified state, so the assignment below must follow.
    OpenUrlHook old = std::move(openUrlHook());
    openUrlHook() = std::move(hook);
    return old;
}

}  // namespace platform
