/*
 * Sets the disposition of SIGXFSZ to ignored for the whole process.
 */
#include "platform/filesizelimit.h"

#include <csignal>

namespace platform {

void ignoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
