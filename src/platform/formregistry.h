#pragma once

#include <QString>
#include <functional>

// The program's windows by name. Each window exists once and is made the first time it is asked for; the
// windows reach one another only through their names, so that no window needs another's header. The
// program names its windows at start-up; a test names the ones it drives.
namespace platform {

class Form;

// Makes the window's one object, or hands back the one already made.
using FormMaker = std::function<Form&()>;

// Names a window. Naming it again replaces how it is made.
void registerForm(const QString& name, FormMaker maker);

// The window of that name. A name no window was registered under is a fault of the program: it stops
// with a message naming it.
Form& Forms(const QString& name);

}  // namespace platform
