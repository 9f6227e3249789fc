#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands a link ("mailto:" and an address) to the user's mail program and returns at once. Whether the
// desktop could open it is not reported: the program has nothing to tell the user either way.
namespace platform {

void openMailLink(const QString& link);

// Tests see each link as it would go to the desktop, in place of opening it; an empty hook brings the
// desktop back. Returns the hook in force before.
using OpenUrlHook = std::function<void(const QUrl& url)>;
OpenUrlHook setOpenUrlHook(OpenUrlHook hook);

}  // namespace platform
