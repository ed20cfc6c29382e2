#pragma once

#include "platform/memory/Bytes.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace kvx {

/// A path from the host's or the system's bytes. Bytes that are not UTF-8 are kept, so that PathToNative() gives back
/// exactly what came in. A null pointer gives an empty path.
QString PathFromNative(QByteArrayView bytes);
QByteArray PathToNative(QStringView path);

/// Puts `path` and a terminating zero into a host's buffer. A path that does not fit leaves it empty and gives false.
[[nodiscard]] bool CopyPathToBuffer(QStringView path, std::span<char> buffer);

/// The path under which the file is found here. A path that exists stays as it is; otherwise '\' counts as '/', and
/// each name that does not exist is matched ignoring case. What matches nothing keeps its spelling.
QString ResolvePath(const QString& path);

/// The same for a file that is to be made, replaced or deleted: its folder is resolved, but its own name is taken as
/// spelt, so that saving a.fxs never destroys A.FXS. To replace a file that was opened, keep its ResolvePath().
QString ResolveTargetPath(const QString& path);

/// Whether ResolvePath() finds a regular file.
bool FileExists(const QString& path);

/// Whether both paths lead to one existing file, by whatever spelling or link.
bool IsSameFile(const QString& first, const QString& second);

/// Deletes the file.
bool RemoveFile(const QString& path);

/// Gives the file another name on the same disk. Fails when that name is taken.
[[nodiscard]] bool RenameFile(const QString& oldPath, const QString& newPath);

} // namespace kvx
