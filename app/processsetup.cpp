#include "app/processsetup.h"

#include <csignal>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void prepareProcess() {
    // A write past the process's file size limit then fails like a full disk
    // (the save reports it and keeps the old file) instead of killing the
    // program with the user's unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
    // Memory the program frees stays with it for reuse, up to 256 MB beyond
    // what it holds: a save of a memo of millions of lines builds lists of
    // hundreds of megabytes one after the other, and pages fresh from the
    // system cost a fault each (several microseconds on a virtual machine),
    // which made such a save a third slower. Large blocks come from the heap
    // for the same reason, not from mappings of their own that go back to
    // the system once freed.
    constexpr int kKeptFree = 256 * 1024 * 1024;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}
