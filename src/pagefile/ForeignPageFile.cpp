/*
 * Carries out saves and header updates for one-page formats, leaving the layout of the file to
 * WriteOnlyPage(). A save goes through WriteReplacement(), an export straight into this object's
 * own open file.
 */
#include "pagefile/ForeignPageFile.h"

#include <tuple>

namespace kvx {

void ForeignPageFile::InitFileHeader(int lines, int width, int, std::int64_t, QStringView)
{
    SetWidth(width);
    SetLineCount(lines);
}

PageResult ForeignPageFile::SavePage(const PageContent& page, const QString& path)
{
    // Refused before any file is touched, so the old one stays.
    if (page.HasRecords())
        return PageResult::ObjectsNotStorable;
    Close();
    const PageResult result = WriteReplacement(path, [&](CFile& out) { return WriteOnlyPage(page, out); });
    // The header in memory is again the one of the page that stays.
    if (result != PageResult::Ok && Open()) {
        std::ignore = ReadPageHeader();
        Close();
    }
    return result;
}

PageResult ForeignPageFile::WritePageImage(const PageContent& page)
{
    return WriteOnlyPage(page, *this);
}

bool ForeignPageFile::WriteHeaderBytes(ByteSpan header)
{
    if (!SafeSeek(GetPageOffset()) || !SafeWrite(header))
        return false;
    SetHeaderLoaded();
    return true;
}

bool ForeignPageFile::UpdateHeaderBytes(ByteSpan header)
{
    if (IsOpen())
        return WriteHeaderBytes(header);
    // OpenForUpdate() forgets the page offset. Without this copy, a header that lies further on
    // would be written at 0.
    const std::int64_t offset = GetPageOffset();
    if (!OpenForUpdate())
        return false;
    SetPageOffset(offset);
    const bool written = WriteHeaderBytes(header) && Commit();
    // After a failed write this throws the replacement away, and the old file stays.
    Close();
    return written;
}

} // namespace kvx
