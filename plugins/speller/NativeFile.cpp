/*
 * Asks the system about paths held as raw bytes; stat follows links, so a link counts as what it
 * leads to.
 */
#include "NativeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kvxspell {

bool IsFile(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Exists(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0;
}

std::optional<QByteArray> ReadFileStart(const QByteArray& path, qsizetype limit)
{
    // Checked before the open, since opening a pipe for reading would wait for a writer.
    if (!IsFile(path))
        return std::nullopt;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype done = 0;
    bool failed = false;
    // One read may give less than was asked, so it goes on to the limit, the end (0) or an error;
    // a read interrupted by a signal is repeated.
    while (done < limit) {
        const ssize_t count = ::read(descriptor, bytes.data() + done, static_cast<size_t>(limit - done));
        if (count < 0 && errno == EINTR)
            continue;
        failed = count < 0;
        if (count <= 0)
            break;
        done += count;
    }
    ::close(descriptor);
    if (failed)
        return std::nullopt;
    bytes.truncate(done);
    return bytes;
}

} // namespace kvxspell
