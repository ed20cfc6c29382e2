/*
 * Puts functions of its own in place of the C library's calls that write, flush, close, open,
 * rename, link and remove files. Each consults process-wide state and then either reports failure,
 * kills the process or passes the request to the kernel. FileFault, ReadOnlyFolder and
 * DieAtFileOperation set that state, each with variables of its own, so a second FileFault or
 * ReadOnlyFolder would overwrite the first. The real work goes through raw system calls, because
 * calling the library function by name would lead back into the replacement.
 */
#include "tests/support/FileFault.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kvx::test {
namespace {

// The switch for the fault state below. The settings count only while it is true.
std::atomic<bool> armed = false;
std::atomic<bool> triggered = false;
std::atomic<FileOperation> failingOperation;
std::atomic<int> failingCall = 0;
std::atomic<int> failingError = ENOSPC;
std::atomic<int> calls = 0;

// The number of the operation to die at. Zero means that no death is planned, and then nothing is
// counted.
std::atomic<int> deathCall = 0;
std::atomic<int> deathCalls = 0;

std::atomic<bool> readOnly = false;
// The folder's resolved name, so that a plain comparison with the result of FolderOf is enough. It
// is no atomic, so it is filled before `readOnly` is set.
char readOnlyFolder[PATH_MAX] = {};

// Counts an operation only if a fault is armed and of that kind. With `failingCall` 2, the first
// call makes `calls` 1 and passes, the second is refused and the third passes again. The increment
// stands before the test for Every, so Calls() is right in that mode too.
bool Refuses(FileOperation operation)
{
    if (!armed || operation != failingOperation || (++calls != failingCall && failingCall != FileFault::Every))
        return false;
    triggered = true;
    errno = failingError;
    return true;
}

bool IsRegularFile(int descriptor)
{
    // Descriptors 0 to 2 are left out by number, as standard output may well be redirected to a
    // regular file.
    struct stat status {};
    return descriptor > STDERR_FILENO && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Leaves alone the test's own output, which may be a file, and the pipes that wake event loops.
bool Refuses(FileOperation operation, int descriptor)
{
    // `armed` is asked first, which spares every write and close an fstat while no fault is set.
    return armed && IsRegularFile(descriptor) && Refuses(operation);
}

/// Whether this is the operation to die at; then the process never returns from here unless asked to do the rest.
bool DiesNow()
{
    // The count goes up only while a death is planned, so callers must ask about the kind of file
    // first: an operation that should not count must not get here.
    return deathCall > 0 && ++deathCalls == deathCall;
}

// SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, much as in a sudden
// crash.
void Die()
{
    ::syscall(SYS_kill, ::getpid(), SIGKILL);
}

/// The folder that holds `path`, which is taken from `base` when relative: "" when that folder cannot be found.
std::string FolderOf(int base, const char* path)
{
    std::string full = path;
    if (full.empty())
        return {};
    // A relative path is completed from the current folder or, for the *at calls, from the folder
    // that `base` is open on.
    if (full.front() != '/') {
        char start[PATH_MAX] = {};
        if (base == AT_FDCWD) {
            if (!::getcwd(start, sizeof start))
                return {};
        } else {
            // The link in /proc names what the descriptor is open on. readlink adds no final zero,
            // so the buffer starts zeroed and its last byte is kept out of reach.
            const std::string link = "/proc/self/fd/" + std::to_string(base);
            if (::readlink(link.c_str(), start, sizeof start - 1) <= 0)
                return {};
        }
        full = std::string(start) + '/' + full;
    }
    // A trailing slash would make the last name look empty: "/a/b/" becomes "/a/b" here and "/a/"
    // after the cut below.
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    // Only the folder is resolved, not the entry itself, which may not exist yet or may be a
    // symbolic link that is to be renamed or removed as such.
    full.erase(full.rfind('/') + 1);
    char found[PATH_MAX] = {};
    return ::realpath(full.c_str(), found) ? found : std::string();
}

/// Refuses a change to the entries of the read-only folder.
bool RefusesEntry(int base, const char* path)
{
    // The search for the folder comes last because it costs system calls. A folder that cannot be
    // found gives "", which never matches, so the kernel reports the error itself.
    if (!readOnly || !path || FolderOf(base, path) != readOnlyFolder)
        return false;
    errno = EACCES;
    return true;
}

bool RefusesOpen(int base, const char* path, int flags)
{
    struct stat status {};
    // O_CREAT on a file that exists adds no entry to the folder, so such an open goes through.
    const bool creates = (flags & O_CREAT) != 0 && ::fstatat(base, path, &status, 0) != 0;
    return creates && RefusesEntry(base, path);
}

// The common part of the four open functions. They start and end the argument list, and this
// function takes the mode from it.
int OpenAt(int base, const char* path, int flags, va_list rest)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    if (RefusesOpen(base, path, flags))
        return -1;
    return static_cast<int>(::syscall(SYS_openat, base, path, flags, mode));
}

} // namespace

FileFault::FileFault(FileOperation operation, int nth, int error)
{
    failingOperation = operation;
    failingCall = nth;
    failingError = error;
    calls = 0;
    triggered = false;
    // Armed last, so that another thread cannot have an operation judged by half-set values or by
    // the count of an earlier fault.
    armed = true;
}

FileFault::~FileFault()
{
    // The counts stay as they are. The next constructor resets them.
    armed = false;
}

bool FileFault::Triggered() const
{
    return triggered;
}

int FileFault::Calls() const
{
    return calls;
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder)
    : m_folder(folder), m_permissions(static_cast<int>(QFile::permissions(folder)))
{
    // Links in the folder's name are resolved here as in FolderOf, or the two names might never
    // match. Without a resolved name no entry could be refused, so the test program stops at once.
    if (!::realpath(QFile::encodeName(folder).constData(), readOnlyFolder))
        std::abort();
    readOnly = true;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Gives back the mode that the constructor read before it changed anything.
    QFile::setPermissions(m_folder, QFile::Permissions::fromInt(m_permissions));
    readOnly = false;
}

void DieAtFileOperation(int nth)
{
    deathCalls = 0;
    // Set after the count is back at zero, so that operations before this call do not matter. An
    // `nth` of 0 calls off a planned death.
    deathCall = nth;
}

} // namespace kvx::test

// These take the place of the C library's functions in a test program, so the product needs no hooks. They are
// visible, so that a program can export them to the plug-ins it loads (see tests/CMakeLists.txt).
#pragma GCC visibility push(default)

using kvx::test::FileOperation;
using kvx::test::Refuses;
using namespace kvx::test;

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    // Death is tested before refusal. A write of 7 bytes leaves 3 in the file, which is the torn
    // state that a reader has to cope with afterwards.
    if (IsRegularFile(descriptor) && DiesNow()) {
        ::syscall(SYS_write, descriptor, bytes, count / 2);
        Die();
    }
    return Refuses(FileOperation::Write, descriptor) ? -1 : ::syscall(SYS_write, descriptor, bytes, count);
}

extern "C" int fsync(int descriptor)
{
    // The process dies before the flush is asked for.
    if (IsRegularFile(descriptor) && DiesNow())
        Die();
    return Refuses(FileOperation::Flush, descriptor) ? -1 : static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int close(int descriptor)
{
    // Decided before the real close, because fstat needs a descriptor that is still open.
    const bool refused = Refuses(FileOperation::Close, descriptor);
    const int closed = static_cast<int>(::syscall(SYS_close, descriptor));
    // A failure of the system's own comes first and keeps its errno.
    if (closed != 0 || !refused)
        return closed;
    errno = ENOSPC;
    return -1;
}

extern "C" int renameat(int oldBase, const char* oldPath, int newBase, const char* newPath) noexcept
{
    if (DiesNow())
        Die();
    // Both folders matter, as a rename takes an entry out of one and puts it into the other. Each
    // refusal has set errno already.
    if (Refuses(FileOperation::Rename) || RefusesEntry(oldBase, oldPath) || RefusesEntry(newBase, newPath))
        return -1;
    // With flags of 0 this does what renameat does, including the replacement of an existing
    // target.
    return static_cast<int>(::syscall(SYS_renameat2, oldBase, oldPath, newBase, newPath, 0));
}

extern "C" int rename(const char* oldPath, const char* newPath) noexcept
{
    // Goes through the function above, so a rename is counted once whichever name it is called by.
    return renameat(AT_FDCWD, oldPath, AT_FDCWD, newPath);
}

extern "C" int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int openat(int base, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(base, path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int openat64(int base, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAt(base, path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int unlink(const char* path) noexcept
{
    // Without AT_REMOVEDIR this removes files only, as unlink does.
    return RefusesEntry(AT_FDCWD, path) ? -1 : static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int unlinkat(int base, const char* path, int flags) noexcept
{
    return RefusesEntry(base, path) ? -1 : static_cast<int>(::syscall(SYS_unlinkat, base, path, flags));
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept
{
    return RefusesEntry(AT_FDCWD, path) ? -1 : static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

extern "C" int link(const char* oldPath, const char* newPath) noexcept
{
    // Only the new name is checked, since a link adds an entry to its folder and leaves the old
    // name's folder as it was.
    return RefusesEntry(AT_FDCWD, newPath)
               ? -1
               : static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, oldPath, AT_FDCWD, newPath, 0));
}
#pragma GCC visibility pop
