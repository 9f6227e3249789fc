/*
 * Strips the write bits from a file or folder tree and drops the calling thread's right to
 * override permissions. The destructor first takes back that right, then restores the recorded
 * modes, and must run on the same thread.
 */
#include "support/readonlyfolder.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

// Capabilities belong to a thread: these calls read and change those of the calling one only.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    bool read() { return ::syscall(SYS_capget, &header, data) == 0; }
    bool write() { return ::syscall(SYS_capset, &header, data) == 0; }
};

constexpr quint32 kOverridePermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) {
    // The iterator leaves out the starting path itself, so it is put in first.
    QStringList entries{path};
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << it.next();
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        struct stat info {};
        QVERIFY2(::lstat(name.constData(), &info) == 0, qPrintable(entry));
        // chmod follows links and would change the target, which may lie outside the folder.
        if (S_ISLNK(info.st_mode)) continue;
        // Recorded before the change, so the destructor can undo a run that fails halfway.
        m_modes.append({name, info.st_mode & 07777});
        // Clears just the three write bits: 0644 becomes 0444, 0755 becomes 0555.
        QVERIFY2(::chmod(name.constData(), info.st_mode & 07555) == 0, qPrintable(entry));
    }
    Capabilities c;
    QVERIFY(c.read());
    const quint32 effective = c.data[0].effective;
    c.data[0].effective &= ~kOverridePermissions;
    QVERIFY(c.write());
    m_effectiveCapabilities = effective;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    Capabilities c;
    // Only what the constructor took away is given back.
    if (m_effectiveCapabilities && c.read()) {
        c.data[0].effective = *m_effectiveCapabilities;
        c.write();
    }
    for (const auto& [name, mode] : m_modes) ::chmod(name.constData(), mode);
}
