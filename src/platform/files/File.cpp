/*
 * Wraps one POSIX descriptor in calls that return a result. Whatever is opened or handed over
 * passes through Attach, which closes the former descriptor and resets the error state; m_owned
 * then decides whether Close really closes. Failures that harm the output go through FailWrite,
 * whose flag stays set until the next Attach. Reading and writing share the descriptor's one
 * position, so the order of calls matters.
 */
#include "platform/files/File.h"

#include "platform/files/Paths.h"
#include "platform/files/Permissions.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kvx {
namespace {

constexpr std::int64_t CopyPieceSize = 64 * 1024;

int OpenFlags(FileMode mode)
{
    switch (mode) {
    case FileMode::Create:
        // O_TRUNC is left out because CheckOpened empties the file once it has passed, so a
        // refused one keeps its contents.
        return O_RDWR | O_CREAT;
    case FileMode::CreateNew:
        return O_RDWR | O_CREAT | O_EXCL;
    case FileMode::Read:
        break;
    }
    return O_RDONLY;
}

} // namespace

CFile::~CFile()
{
    Close();
}

bool CFile::Open(const QString& path, FileMode mode)
{
    Attach(-1);
    // The native call would stop at the null and open a shorter name.
    if (path.contains(QChar::Null))
        return Fail(FileError::BadPath);

    const bool creates = mode == FileMode::Create || mode == FileMode::CreateNew;
    const QByteArray native = PathToNative(creates ? ResolveTargetPath(path) : ResolvePath(path));
    // Without O_NONBLOCK a named pipe would hang the call before it could be refused.
    const int descriptor =
        ::open(native.constData(), OpenFlags(mode) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, NewFilePermissions);
    if (descriptor < 0)
        return Fail(FileErrorFromErrno(errno));

    Adopt(descriptor);
    if (CheckOpened(mode))
        return true;
    Close();
    return false;
}

bool CFile::CheckOpened(FileMode mode)
{
    struct stat status {};
    // Asks the descriptor, not the path, so the file examined is the one that was opened even if
    // the name now leads elsewhere.
    if (::fstat(m_descriptor, &status) != 0)
        return Fail(FileErrorFromErrno(errno));
    if (!S_ISREG(status.st_mode) || (mode != FileMode::Read && IsMarkedReadOnly(status)))
        return Fail(FileError::AccessDenied);
    return mode != FileMode::Create || SetLength(0);
}

void CFile::Attach(int descriptor)
{
    // Close comes before the reset, so a late write failure of the former file is wiped here;
    // whoever needs it calls Close() first.
    Close();
    m_descriptor = descriptor;
    m_writeFailed = false;
    m_error = FileError::None;
}

void CFile::Adopt(int descriptor)
{
    Attach(descriptor);
    m_owned = true;
}

bool CFile::Close()
{
    const int descriptor = std::exchange(m_descriptor, -1);
    if (!std::exchange(m_owned, false))
        return true;
    // EINTR counts as closed: Linux releases the descriptor even then, and a second close could
    // hit one that another thread has just been given.
    return ::close(descriptor) == 0 || errno == EINTR || FailWrite(FileErrorFromErrno(errno));
}

std::size_t CFile::Read(MutableByteSpan target)
{
    std::size_t done = 0;
    while (done < target.size()) {
        // With 6 bytes left and a target of 10, one pass can get 6 and the next 0; the result is
        // 6, with EndOfFile recorded.
        const ssize_t count = ::read(m_descriptor, target.data() + done, target.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            Fail(count == 0 ? FileError::EndOfFile : FileErrorFromErrno(errno));
            break;
        }
    }
    return done;
}

bool CFile::ReadExact(MutableByteSpan target)
{
    return Read(target) == target.size();
}

std::optional<Bytes> CFile::ReadBytes(std::int64_t count)
{
    if (!IsOpen() || count < 0 || count > GetRemaining()) {
        Fail(IsOpen() ? FileError::EndOfFile : FileError::InvalidFile);
        return std::nullopt;
    }
    Bytes bytes(static_cast<std::size_t>(count));
    if (!ReadExact(bytes))
        return std::nullopt;
    return bytes;
}

std::optional<Bytes> CFile::ReadAt(std::int64_t position, std::int64_t count)
{
    return Seek(position) ? ReadBytes(count) : std::nullopt;
}

bool CFile::Write(ByteSpan bytes)
{
    while (!bytes.empty()) {
        // The system may take only a part, and the rest is offered again. After a failure the part
        // already taken stays in the file.
        const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
        if (count > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return FailWrite(count == 0 ? FileError::DiskFull : FileErrorFromErrno(errno));
    }
    return true;
}

bool CFile::CopyFrom(CFile& source, std::int64_t count)
{
    if (count < 0)
        return FailWrite(FileError::BadSeek);
    Bytes piece;
    // A count of 150000 goes as pieces of 65536, 65536 and 18928.
    for (std::int64_t left = count; left > 0; left -= std::ssize(piece)) {
        piece.resize(static_cast<std::size_t>(std::min(left, CopyPieceSize)));
        // A source that runs short marks this file as failed, since its contents are now
        // incomplete.
        if (!source.ReadExact(piece))
            return FailWrite(source.GetError());
        if (!Write(piece))
            return false;
    }
    return true;
}

bool CFile::SetLength(std::int64_t length)
{
    return ::ftruncate(m_descriptor, length) == 0 || FailWrite(FileErrorFromErrno(errno));
}

bool CFile::Flush()
{
    // Some file systems have nothing to flush, and say so with EINVAL.
    return ::fsync(m_descriptor) == 0 || errno == EINVAL || FailWrite(FileErrorFromErrno(errno));
}

bool CFile::Seek(std::int64_t position)
{
    return ::lseek(m_descriptor, position, SEEK_SET) >= 0 || Fail(FileError::BadSeek);
}

bool CFile::SeekToEnd()
{
    return ::lseek(m_descriptor, 0, SEEK_END) >= 0 || Fail(FileError::BadSeek);
}

std::int64_t CFile::GetPosition() const
{
    return std::max<std::int64_t>(::lseek(m_descriptor, 0, SEEK_CUR), 0);
}

std::int64_t CFile::GetLength() const
{
    struct stat status {};
    return ::fstat(m_descriptor, &status) == 0 ? status.st_size : 0;
}

std::int64_t CFile::GetRemaining() const
{
    // The position may lie past the end after a Seek or a shortening SetLength, so the difference
    // is held at 0.
    return std::max<std::int64_t>(GetLength() - GetPosition(), 0);
}

bool CFile::Fail(FileError cause)
{
    m_error = cause;
    return false;
}

bool CFile::FailWrite(FileError cause)
{
    m_writeFailed = true;
    return Fail(cause);
}

std::optional<Bytes> ReadWholeFile(const QString& path, std::int64_t maxSize)
{
    CFile file;
    if (!file.Open(path))
        return std::nullopt;
    const std::int64_t length = file.GetLength();
    return length <= maxSize ? file.ReadBytes(length) : std::nullopt;
}

} // namespace kvx
