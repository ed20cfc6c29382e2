#include "platform/files/SafeFile.h"

#include "platform/files/Paths.h"
#include "platform/files/Permissions.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kvx {
namespace {

namespace fs = std::filesystem;

constexpr int MaxLinkDepth = 40;

/// The absolute path at the end of a chain of symbolic links, whether or not a file is there.
QByteArray FollowLinks(const QByteArray& start)
{
    std::error_code error;
    fs::path path = fs::absolute(start.constData(), error);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            break;
        path = path.parent_path() / next;
    }
    return path.c_str();
}

QByteArray FolderOf(const QByteArray& absolutePath)
{
    return absolutePath.left(absolutePath.lastIndexOf('/') + 1);
}

/// Hands on the owner, group, mode and access list, as far as this user and the file system allow.
void InheritPermissions(int descriptor, const QByteArray& oldPath, const struct stat& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(descriptor, old.st_mode & ACCESSPERMS);

    constexpr const char* AccessList = "system.posix_acl_access";
    Bytes list(XATTR_SIZE_MAX);
    const ssize_t size = ::getxattr(oldPath.constData(), AccessList, list.data(), list.size());
    if (size > 0)
        ::fsetxattr(descriptor, AccessList, list.data(), static_cast<std::size_t>(size), 0);
}

/// Makes a rename last through a power cut. If this fails, the worst that can follow is the old file, whole.
void FlushFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

SafeFile::~SafeFile()
{
    Discard();
}

bool SafeFile::Begin(const QString& target)
{
    Discard();
    if (target.isEmpty() || target.contains(QChar::Null))
        return Fail(FileError::BadPath);
    m_target = FollowLinks(PathToNative(ResolveTargetPath(target)));

    struct stat old {};
    if (::stat(m_target.constData(), &old) != 0)
        return errno == ENOENT ? CreateDraft(NewFilePermissions) : Fail(FileErrorFromErrno(errno));

    // A rename asks only for the right to change the folder, so the file's own protection is checked here.
    if (!S_ISREG(old.st_mode) || IsMarkedReadOnly(old) || ::access(m_target.constData(), W_OK) != 0)
        return Fail(FileError::AccessDenied);
    if (!CreateDraft(S_IRUSR | S_IWUSR))
        return false;
    InheritPermissions(Descriptor(), m_target, old);
    return true;
}

bool SafeFile::BeginWithCopy(const QString& target)
{
    Discard();
    const QString existing = ResolvePath(target);
    CFile old;
    if (!old.Open(existing))
        return Fail(old.GetError());
    if (Begin(existing) && CopyFrom(old, old.GetLength()) && Seek(0))
        return true;
    Discard();
    return false;
}

bool SafeFile::Commit()
{
    if (m_draft.isEmpty())
        return GetError() == FileError::None ? Fail(FileError::InvalidFile) : false;

    const bool written = !HasWriteFailed() && Flush() && Close();
    if (written && ::rename(m_draft.constData(), m_target.constData()) == 0) {
        m_draft.clear();
        FlushFolder(FolderOf(m_target));
        return true;
    }
    if (written)
        Fail(FileErrorFromErrno(errno));
    Discard();
    return false;
}

bool SafeFile::CreateDraft(unsigned permissions)
{
    const QByteArray draft =
        FolderOf(m_target) + ".kvx-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const int descriptor = ::open(draft.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor < 0)
        return Fail(errno == ENOENT ? FileError::BadPath : FileErrorFromErrno(errno));
    Adopt(descriptor);
    m_draft = draft;
    return true;
}

void SafeFile::Discard()
{
    Close();
    if (!m_draft.isEmpty())
        ::unlink(m_draft.constData());
    m_draft.clear();
}

bool WriteWholeFile(const QString& path, ByteSpan bytes)
{
    SafeFile file;
    return file.Begin(path) && file.Write(bytes) && file.Commit();
}

} // namespace kvx
