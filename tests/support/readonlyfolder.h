#pragma once

#include <sys/types.h>

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Takes the write permissions off a file, or a folder and everything below it, while it lives, as an install
// that the user may not write has them, and gives them back when it goes. Root's privilege to override
// permissions is given up by the calling thread meanwhile, so that a test run as root (as CI runs) meets the
// entry as an ordinary user does.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    QList<QPair<QByteArray, mode_t>> m_modes;
    std::optional<quint32> m_effectiveCapabilities;  // once the constructor has taken the override away
};
