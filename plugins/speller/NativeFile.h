#pragma once

#include <QByteArray>

#include <optional>

// The plug-in keeps each path as the bytes that it was given, and hands them to the system unchanged: a folder whose
// name is not UTF-8 is reached as well as any other.
namespace kvxspell {

/// Whether the path leads, through any links, to a regular file; to anything at all.
[[nodiscard]] bool IsFile(const QByteArray& path);
[[nodiscard]] bool Exists(const QByteArray& path);

/// The first `limit` bytes of a regular file, or all of a shorter one. Nothing when it cannot be read.
[[nodiscard]] std::optional<QByteArray> ReadFileStart(const QByteArray& path, qsizetype limit);

} // namespace kvxspell
