#include "app/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(frmMain);
    Q_INIT_RESOURCE(charts);
}

void initResources() {
    static const bool once = (registerPictures(), true);
    (void)once;
}
