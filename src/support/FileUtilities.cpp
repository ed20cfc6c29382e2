#include "support/FileUtilities.h"

#include "platform/files/SafeFile.h"

namespace kvx {

std::optional<std::int64_t> CopyFileData(CFile& source, CFile& target)
{
    const std::int64_t count = source.GetRemaining();
    return source.IsOpen() && target.CopyFrom(source, count) ? std::optional(count) : std::nullopt;
}

bool CopyFileByName(const QString& source, const QString& target)
{
    CFile from;
    SafeFile to;
    return from.Open(source) && to.Begin(target) && CopyFileData(from, to) && to.Commit();
}

bool MoveFileReplace(const QString& source, const QString& target)
{
    const QString from = ResolvePath(source);
    if (!CopyFileByName(from, target))
        return false;
    // When both names lead to one file, the source is now the only copy.
    if (!IsSameFile(from, target))
        RemoveFile(from);
    return true;
}

} // namespace kvx
