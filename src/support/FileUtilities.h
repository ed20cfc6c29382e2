#pragma once

#include "platform/files/File.h"
#include "platform/files/Paths.h"

namespace kvx {

/// Copies from the source's position to its end. Gives the number of bytes, or nothing when reading or writing fails.
[[nodiscard]] std::optional<std::int64_t> CopyFileData(CFile& source, CFile& target);

/// Makes `target` a copy of `source`. A failure leaves an existing target as it was.
[[nodiscard]] bool CopyFileByName(const QString& source, const QString& target);

/// Renames the source over `target`; across disks, CopyFileByName(), then deletes the source. A failure leaves both
/// files as they were.
[[nodiscard]] bool MoveFileReplace(const QString& source, const QString& target);

} // namespace kvx
