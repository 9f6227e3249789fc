#pragma once

// A file-size limit (ulimit -f, a disk quota enforced as one) ends a process with SIGXFSZ when a write
// goes past it. With the signal ignored the write fails with EFBIG instead, so the program reports it as
// it reports any other failed write and the file it was replacing stays as it was.
namespace platform {

// Called once at start-up, before anything is written.
void ignoreFileSizeLimitSignal();

}  // namespace platform
