#include "platform/files/TempFolder.h"

#include "platform/files/File.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace kvx {
namespace {

/// A temporary folder that only the process that made it removes: a child that the host forks exits with a copy.
class OwnFolder : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    ~OwnFolder() { setAutoRemove(::getpid() == m_maker); }

private:
    pid_t m_maker = ::getpid();
};

} // namespace

QString PrivateTempFolder()
{
    static std::mutex mutex;
    static std::optional<OwnFolder> folder;

    const std::scoped_lock lock(mutex);
    // The system's cleaner may take the folder away from a host that runs for weeks.
    if (!folder || !folder->isValid() || !QDir(folder->path()).exists())
        folder.emplace(QDir::temp().absoluteFilePath(QStringLiteral("kelvox-XXXXXX")));
    return folder->isValid() ? folder->path() : QString();
}

QString CreateTempFile(const QString& prefix, const QString& suffix)
{
    static std::atomic<unsigned> lastNumber = 0;

    const QString folder = PrivateTempFolder();
    const QString path = folder + u'/' + prefix + QString::number(++lastNumber) + suffix;
    return !folder.isEmpty() && CFile().Open(path, FileMode::CreateNew) ? path : QString();
}

} // namespace kvx
