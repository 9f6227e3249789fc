#include "support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <cstring>

void runAsUnprivilegedUser() {
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    QVERIFY2(nobody, "running as root and there is no user \"nobody\" to run as");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // Groups first: once the user is "nobody", the process may no longer change them.
    const bool dropped =
        ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 && ::setresuid(uid, uid, uid) == 0;
    QVERIFY2(dropped, std::strerror(errno));
    QCOMPARE(::geteuid(), uid);
    // A change of user leaves the process closed to its own user (no core file, /proc/self owned by root);
    // nothing of root's is left in it, so open it again for the sanitizers and the crash handler.
    ::prctl(PR_SET_DUMPABLE, 1);
}
