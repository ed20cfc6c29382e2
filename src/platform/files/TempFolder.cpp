#include "platform/files/TempFolder.h"

#include "platform/files/File.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <optional>

namespace kvx {

QString PrivateTempFolder()
{
    static std::mutex mutex;
    static std::optional<QTemporaryDir> folder;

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
