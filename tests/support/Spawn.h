#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvx::test {

struct SpawnResult {
    bool finished = false; ///< Started, and ended by itself within the time.
    int exitCode = -1;     ///< When it exited normally; -1 when a signal ended it.
    QByteArray output;
    QByteArray errors;
};

/// Runs `program`, found on the path, in `folder` with `input` on its standard input, and waits at most `timeoutMs`
/// for it. Through posix_spawn, not QProcess: QProcess's child runs in the parent's memory until it executes the
/// program, which ThreadSanitizer cannot follow, and the parent's synchronisation is lost to it from then on.
[[nodiscard]] SpawnResult Spawn(const QString& program, const QStringList& arguments, const QString& folder,
                                const QByteArray& input, int timeoutMs);

} // namespace kvx::test
