#include "tests/support/FileFault.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kvx::test {
namespace {

std::atomic<bool> armed = false;
std::atomic<bool> triggered = false;
std::atomic<FileOperation> failingOperation;
std::atomic<int> failingCall = 0;
std::atomic<int> calls = 0;

bool Refuses(FileOperation operation)
{
    if (!armed || operation != failingOperation || (failingCall != FileFault::Every && ++calls != failingCall))
        return false;
    triggered = true;
    errno = ENOSPC;
    return true;
}

/// Leaves alone the test's own output, which may be a file, and the pipes that wake event loops.
bool Refuses(FileOperation operation, int descriptor)
{
    struct stat status {};
    return armed && descriptor > STDERR_FILENO && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
           Refuses(operation);
}

} // namespace

FileFault::FileFault(FileOperation operation, int nth)
{
    failingOperation = operation;
    failingCall = nth;
    calls = 0;
    triggered = false;
    armed = true;
}

FileFault::~FileFault()
{
    armed = false;
}

bool FileFault::Triggered() const
{
    return triggered;
}

} // namespace kvx::test

// These take the place of the C library's functions in a test program, so the product needs no hooks.

using kvx::test::FileOperation;
using kvx::test::Refuses;

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    return Refuses(FileOperation::Write, descriptor) ? -1 : ::syscall(SYS_write, descriptor, bytes, count);
}

extern "C" int fsync(int descriptor)
{
    return Refuses(FileOperation::Flush, descriptor) ? -1 : static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* oldPath, const char* newPath) noexcept
{
    return Refuses(FileOperation::Rename) ? -1 : ::renameat(AT_FDCWD, oldPath, AT_FDCWD, newPath);
}
