#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

#include <utility>

namespace kvx {

/// Creates an empty file in the private temporary folder and gives its path, or an empty one when that fails.
/// The file is the caller's to delete; TempFile does that by itself.
[[nodiscard]] QString MakeTempFileName();

/// Owns a temporary file, and deletes it in the end.
class TempFile {
public:
    /// Owns no file.
    TempFile() = default;
    /// Takes over the file at `path`.
    explicit TempFile(QString path) : m_path(std::move(path)) {}
    /// A new empty file. Its path is empty, and so cannot be opened, when it could not be made.
    [[nodiscard]] static TempFile Create() { return TempFile(MakeTempFileName()); }

    TempFile(TempFile&& other) noexcept : m_path(other.Release()) {}
    TempFile& operator=(TempFile&& other) noexcept;
    ~TempFile();

    const QString& Path() const { return m_path; }
    explicit operator bool() const { return !m_path.isEmpty(); }
    /// Makes `bytes` all that the file holds.
    [[nodiscard]] bool Write(ByteSpan bytes) const;
    /// Keeps the file and gives its path.
    QString Release() { return std::exchange(m_path, {}); }

private:
    QString m_path;
};

} // namespace kvx
