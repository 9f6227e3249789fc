/*
 * Saves the signal handler and the file-size limit, then replaces both; the destructor restores
 * them in reverse order.
 */
#include "support/fulldisk.h"

#include <csignal>

FullDisk::FullDisk() {
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit small = m_previous;
    small.rlim_cur = kRoom;
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}
