/*
 * Reads and writes the headers of a file whose pages form a chain, each header giving the offset
 * of the next. m_pageHeader belongs to the current page and m_fileHeader to the first; when the
 * current page is page 0, reading either one, or writing the file header, brings the other into
 * line. The getters go through LoadedHeader(), which sees to it that the page header is there. A
 * page offset of 0 stands for one not looked up yet, and FindCurrentPage() then walks the chain
 * from the start.
 */
#include "pagefile/native/FXFile.h"

#include <algorithm>

namespace kvx {

void FXFile::Reset()
{
    CBaseFile::Reset();
    m_pageHeader = m_fileHeader = {};
}

bool FXFile::ReadNativeHeaderAt(std::int64_t offset, CFaxPageHeader& header)
{
    return SafeSeek(offset) && (header.ReadFrom(*this) || SetError(FileErrorCode::HeaderReadFailed));
}

bool FXFile::FindCurrentPage()
{
    std::int64_t offset = 0;
    CFaxPageHeader header;
    for (int page = 0; page < GetCurrentPage(); ++page) {
        if (!ReadNativeHeaderAt(offset, header))
            return false;
        // Each next offset must lie at least one header beyond the present one, so a chain that
        // points back at itself ends in an error and not in an endless walk.
        if (!header.IsValid() || header.GetNextPageOffset() < offset + CFaxPageHeader::Size)
            return SetError(FileErrorCode::HeaderReadFailed);
        offset = header.GetNextPageOffset();
    }
    SetPageOffset(offset);
    return true;
}

bool FXFile::ReadPageHeader()
{
    // Page 0 really is at offset 0, so its lookup is repeated on each call, but the loop in
    // FindCurrentPage() then has nothing to do.
    if ((GetPageOffset() == 0 && !FindCurrentPage()) || !ReadNativeHeaderAt(GetPageOffset(), m_pageHeader))
        return false;
    SetHeaderLoaded();
    if (GetCurrentPage() == 0)
        m_fileHeader = m_pageHeader;
    return true;
}

bool FXFile::WritePageHeader()
{
    if (m_pageHeader.GetVersion() == CFaxPageHeader::OlderVersion)
        m_pageHeader.SetVersion(CFaxPageHeader::CurrentVersion);
    // The check values are computed after the version is raised, so that they match the bytes
    // written.
    m_pageHeader.UpdateCRC();
    if ((GetPageOffset() == 0 && !FindCurrentPage()) || !SafeSeek(GetPageOffset()) ||
        !SafeWrite(m_pageHeader.GetBytes()))
        return false;
    SetHeaderLoaded();
    return true;
}

bool FXFile::ReadFileHeader()
{
    const ScopedOpen open(*this);
    if (!open || !ReadNativeHeaderAt(0, m_fileHeader))
        return false;
    // An invalid header still counts as read. GetFileKind() needs that to examine the bytes of a
    // foreign file, and other callers test IsValid() themselves.
    if (GetCurrentPage() == 0 && m_fileHeader.IsValid()) {
        m_pageHeader = m_fileHeader;
        SetHeaderLoaded();
    }
    return true;
}

bool FXFile::WriteFileHeader()
{
    const bool wasOpen = IsOpen();
    if (!wasOpen && !OpenForUpdate())
        return false;
    m_fileHeader.UpdateCRC();
    // Only a file that was opened here is committed and closed here; one that was already open
    // stays open, without a commit from this method.
    const bool written = SafeSeek(0) && SafeWrite(m_fileHeader.GetBytes()) && (wasOpen || Commit());
    if (!wasOpen)
        Close();
    if (written && GetCurrentPage() == 0)
        m_pageHeader = m_fileHeader;
    return written;
}

void FXFile::InitFileHeader(int lines, int width, int fine, std::int64_t dataLength, QStringView description)
{
    // Changes the header in memory only. The length is narrowed to 32 bits, so `dataLength` must
    // fit in them.
    m_pageHeader = CFaxPageHeader(lines, width, fine, static_cast<std::uint32_t>(dataLength), description);
}

bool FXFile::SetPageHeader(const CFaxPageHeader& header)
{
    m_pageHeader = header;
    return WritePageHeader();
}

const CFaxPageHeader& FXFile::LoadedHeader()
{
    EnsurePageHeader();
    return m_pageHeader;
}

bool FXFile::HasAnnotations()
{
    return LoadedHeader().HasAnnotations();
}

std::int64_t FXFile::GetAnnotationOffset()
{
    // HasAnnotations() loads the header first, which is why m_pageHeader can be read directly
    // after it.
    return HasAnnotations() ? m_pageHeader.GetAnnotationOffset() : 0;
}

std::int64_t FXFile::GetAnnotationLength()
{
    const ScopedOpen open(*this);
    if (!open || !HasAnnotations())
        return 0;
    // The header may claim more than the file holds: in a file of 1000 bytes, records at 900 with
    // a claimed length of 300 give 100, and an offset past the end gives 0.
    return std::clamp<std::int64_t>(GetLength() - GetAnnotationOffset(), 0, m_pageHeader.GetAnnotationLength());
}

int FXFile::GetAnnotationCount()
{
    return StoredRecordCount(LoadedHeader());
}

int FXFile::GetVersionByte()
{
    return LoadedHeader().GetVersion();
}

CodingMode FXFile::GetCodingType()
{
    return LoadedHeader().GetCodingMode();
}

int FXFile::GetFineResolution()
{
    return LoadedHeader().GetFine();
}

std::int64_t FXFile::GetPageDataSize()
{
    return LoadedHeader().GetDataLength();
}

FileKind FXFile::GetFileKind()
{
    // The qualified call passes by any override, so it is the native header at offset 0 that gets
    // examined.
    return FXFile::ReadFileHeader() ? FileKindOf(m_fileHeader.GetBytes()) : FileKind::Unknown;
}

int FXFile::GetPageCount()
{
    const ScopedOpen open(*this);
    if (!open || !FXFile::ReadFileHeader() || !m_fileHeader.IsValid())
        return 1;
    // A page takes at least one header, which bounds a page count that the header has wrong. The
    // minimum is taken in 64 bits, before the cast to int.
    const std::int64_t room = GetLength() / CFaxPageHeader::Size;
    return std::max(1, static_cast<int>(std::min<std::int64_t>(m_fileHeader.GetPageCount(), room)));
}

int FXFile::GetReachablePageCount()
{
    const int count = GetPageCount();
    const ScopedOpen open(*this);
    if (!open)
        return count;
    // A header that cannot be read ends the list too, though the file may go on: those pages stay, and say what is
    // wrong when they are read.
    const std::vector<ChainedPage> pages = ListPages(*this);
    // With 5 pages claimed and 3 listed, the result is 3 if the third is cut short, and 5 if it is
    // not.
    if (pages.empty() || !pages.back().IsCutShort())
        return count;
    return std::min(count, static_cast<int>(pages.size()));
}

std::optional<QString> FXFile::GetFileDescription()
{
    if (!FXFile::ReadFileHeader() || !m_fileHeader.IsValid())
        return std::nullopt;
    return m_fileHeader.GetDescription();
}

bool FXFile::SetFileDescription(QStringView description)
{
    // Closing first makes WriteFileHeader() open the file for update and commit the change itself.
    Close();
    if (!FXFile::ReadFileHeader() || !m_fileHeader.IsValid())
        return false;
    m_fileHeader.SetDescription(description);
    return FXFile::WriteFileHeader();
}

} // namespace kvx
