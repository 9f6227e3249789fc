#pragma once

#include <sys/resource.h>

// Lets writes to files grow no larger than a few bytes while it lives, as a full disk would: the process's
// file-size limit is lowered, and the signal that limit raises is ignored, so that a write fails instead.
class FullDisk {
  public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The most bytes a file can hold while the disk is full.
    static constexpr rlim_t kRoom = 16;

  private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
