/*
 * Reads a file whole and replaces a file by way of a draft. ReplaceFile resolves the destination,
 * has CreateDraft open a new file in the same folder, fills it through WriteAll, flushes and
 * closes it, and then renames it over the target. Sharing a folder keeps the rename within one
 * file system in the usual case. Descriptor owns each open file, so early returns close it.
 */
#include "SafeReplace.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvxocrconvert {
namespace {

/// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { Close(); }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return m_descriptor; }
    bool Close()
    {
        const bool closed = m_descriptor < 0 || ::close(m_descriptor) == 0;
        // Cleared even when closing fails, so the destructor does not close a number that may
        // since belong to another file.
        m_descriptor = -1;
        return closed;
    }

private:
    int m_descriptor;
};

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take just part of the bytes, so the loop goes on from what was written. An
        // interrupted call is repeated.
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

/// A new draft beside `target`, named as the module names its own: hidden and with no extension, so that nothing
/// takes a draft left behind by a process that died for a document of any format.
int CreateDraft(const std::string& target, std::string& draft)
{
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the folder is empty and the
    // draft lands in the current directory.
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    static thread_local std::mt19937_64 numbers{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".kvx-%llx", static_cast<unsigned long long>(numbers()));
        draft = folder + name;
        // O_EXCL makes an existing name fail instead of being overwritten. Only that failure is
        // worth another random name; others return at once.
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // Checks the file already open, not the path again, and turns away directories and devices.
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool ReplaceFile(const std::string& destination, const std::string& bytes)
{
    if (destination.empty())
        return false;
    std::string target = destination;
    struct stat existing {};
    const bool exists = ::stat(destination.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode))
            return false;
        char resolved[PATH_MAX];
        // Renaming over a symbolic link would replace the link itself, so the path it leads to
        // becomes the target.
        if (::realpath(destination.c_str(), resolved) == nullptr)
            return false;
        target = resolved;
    }

    std::string temporary;
    Descriptor file(CreateDraft(target, temporary));
    if (file.Get() < 0)
        return false;
    // The flush comes before the rename, so the target's name does not pass to data still waiting
    // to reach the disk.
    const bool written = (!exists || ::fchmod(file.Get(), existing.st_mode & 07777) == 0) &&
                         WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    // Close stands first so that it runs even after a failed write, and its own error also counts.
    // Any failure removes the draft.
    if (!file.Close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace kvxocrconvert
