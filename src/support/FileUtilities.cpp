#include "support/FileUtilities.h"

#include "platform/files/SafeFile.h"

#include <cerrno>
#include <cstdio>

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
    // When both names lead to one file, the source is already the only copy.
    if (IsSameFile(from, target))
        return true;
    const QString to = ResolveTargetPath(target);
    if (::rename(PathToNative(from).constData(), PathToNative(to).constData()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    // Another disk: a whole copy in place first, then the original goes.
    if (!CopyFileByName(from, to))
        return false;
    RemoveFile(from);
    return true;
}

} // namespace kvx
