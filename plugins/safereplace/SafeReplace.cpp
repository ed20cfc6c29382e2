#include "SafeReplace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kvxsafe {
namespace {

constexpr int MaxLinkDepth = 40;

/// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return m_descriptor; }
    bool Close()
    {
        // Linux releases the descriptor even when close is interrupted, so it is never closed twice.
        const bool closed = m_descriptor < 0 || ::close(m_descriptor) == 0;
        m_descriptor = -1;
        return closed;
    }

private:
    int m_descriptor;
};

/// The file at the end of a chain of symbolic links, whether or not it is there: a file kept elsewhere through a link
/// is written where it lies, and the link stays.
std::string FollowLinks(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path followed = fs::absolute(path, error);
    if (error)
        return path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const fs::path next = fs::read_symlink(followed, error);
        if (error)
            break;
        followed = followed.parent_path() / next;
    }
    return followed.string();
}

/// Hands on the old file's owner, group, mode and access list, as far as this user and the file system allow.
void InheritPermissions(int descriptor, const std::string& oldPath, const struct stat& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    std::ignore = ::fchmod(descriptor, old.st_mode & 07777);
    constexpr const char* AccessList = "system.posix_acl_access";
    std::vector<char> list(XATTR_SIZE_MAX);
    const ssize_t size = ::getxattr(oldPath.c_str(), AccessList, list.data(), list.size());
    if (size > 0)
        std::ignore = ::fsetxattr(descriptor, AccessList, list.data(), static_cast<std::size_t>(size), 0);
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool Flush(int descriptor)
{
    int result = 0;
    do
        result = ::fsync(descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

/// A new draft beside `target`, named `.kvx-` and random hex digits. A draft of a file that is there is open to its
/// owner alone until it has the file's permissions.
int CreateDraft(const std::string& target, bool replacing, std::string& draft)
{
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    static thread_local std::mt19937_64 numbers{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".kvx-%llx", static_cast<unsigned long long>(numbers()));
        draft = folder + name;
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (descriptor >= 0 || (errno != EEXIST && errno != EINTR))
            return descriptor;
    }
    return -1;
}

/// Puts the written draft in the file's place as `replace` says; the draft is gone afterwards either way.
bool TakePlace(const std::string& draft, const std::string& target, Replace replace)
{
    if (replace == Replace::Always) {
        if (::rename(draft.c_str(), target.c_str()) == 0)
            return true;
        ::unlink(draft.c_str());
        return false;
    }
    bool done = ::link(draft.c_str(), target.c_str()) == 0;
    if (!done) {
        // A file system without hard links has only the rename, which is as good while the file is still missing.
        const bool noLinks = errno == EPERM || errno == EOPNOTSUPP;
        done = errno == EEXIST;
        if (noLinks && ::access(target.c_str(), F_OK) != 0 && ::rename(draft.c_str(), target.c_str()) == 0)
            return true;
    }
    ::unlink(draft.c_str());
    return done;
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, Replace replace)
{
    if (path.empty())
        return false;
    const std::string target = FollowLinks(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;

    std::string draft;
    Descriptor file(CreateDraft(target, exists, draft));
    if (file.Get() < 0)
        return false;
    if (exists)
        InheritPermissions(file.Get(), target, old);
    const bool written = WriteAll(file.Get(), bytes) && Flush(file.Get());
    if (!file.Close() || !written) {
        ::unlink(draft.c_str());
        return false;
    }
    return TakePlace(draft, target, replace);
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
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

} // namespace kvxsafe
