/*
 * Handles a file of many pages by keeping their offsets in m_table and leaving each page's header
 * and rows to PCXFile. Reading goes from the current page number through the table to a page
 * offset, at which the inherited code then works. To append, OpenForAppend() loads or empties the
 * table, and WriteDcxHeader() then lists each new page before its header and rows are written.
 * ReplacePage() instead copies every page into a new file and builds a new table on the way.
 */
#include "pagefile/pcx/DCXFile.h"

#include <algorithm>

namespace kvx {

bool DCXFile::ReadFileHeader()
{
    const ScopedOpen open(*this);
    std::array<std::uint8_t, DcxTable::Size> bytes{};
    if (!open || !ReadHeaderAt(0, bytes))
        return false;
    const std::optional<DcxTable> table = DcxTable::Parse(bytes);
    if (!table)
        return SetError(FileErrorCode::HeaderReadFailed);
    // Set only after a successful parse, so a failed read leaves the earlier table in place.
    m_table = *table;
    return true;
}

bool DCXFile::ReadPageHeader()
{
    if (!IsOpen())
        return SetError(FileErrorCode::NotOpen);
    // An offset of 0 means that the page has not been looked up yet: the table itself lies there,
    // so no page can. WriteDcxHeader() sets the offset itself, which spares a page just begun this
    // lookup.
    if (GetPageOffset() == 0) {
        if (!ReadFileHeader())
            return false;
        const int page = GetCurrentPage();
        if (page < 0 || page >= m_table.GetPageCount())
            return SetError(FileErrorCode::HeaderReadFailed);
        SetPageOffset(m_table.offsets[static_cast<std::size_t>(page)]);
    }
    return PCXFile::ReadPageHeader();
}

bool DCXFile::WritePageHeader()
{
    return IsOpen() ? PCXFile::WritePageHeader() : SetError(FileErrorCode::NotOpen);
}

int DCXFile::GetPageCount()
{
    const ScopedOpen open(*this);
    return open && ReadFileHeader() ? std::max(1, m_table.GetPageCount()) : 1;
}

std::int64_t DCXFile::GetPageDataSize()
{
    const ScopedOpen open(*this);
    if (!open || !EnsurePageHeader())
        return 0;
    const std::int64_t offset = GetPageOffset();
    const int page = GetCurrentPage();
    // The next page bounds this one only if the table really has it at this offset; otherwise the
    // data runs to the end of the file. With offsets 2048 and 5000, page 0 has 5000 - 2048 - 128 =
    // 2824 bytes of rows.
    const bool listed = page < m_table.GetPageCount() && m_table.offsets[static_cast<std::size_t>(page)] == offset;
    const std::int64_t end = listed ? m_table.GetPageEnd(page, GetLength()) : GetLength();
    return std::max<std::int64_t>(end - offset - PcxHeader::Size, 0);
}

bool DCXFile::OpenForAppend()
{
    if (!OpenForUpdate())
        return false;
    if (GetLength() == 0) {
        m_table = {};
        return true;
    }
    if (ReadFileHeader() && IsTableComplete())
        return true;
    Close();
    return false;
}

bool DCXFile::WriteDcxHeader()
{
    if (!IsOpen())
        return SetError(FileErrorCode::NotOpen);
    if (!m_table.BeginPage(*this))
        return SetError(FileErrorCode::WriteFailed);
    const std::int64_t offset = m_table.offsets.back();
    SetCurrentPage(m_table.GetPageCount() - 1);
    SetPageOffset(offset);
    return true;
}

bool DCXFile::IsTableComplete()
{
    const std::int64_t length = GetLength();
    // Each offset must lie behind the table, leave room for a whole PCX header and point at the
    // manufacturer byte. The rows are not looked at, an empty table passes, and the file position
    // moves.
    return std::ranges::all_of(m_table.offsets, [&](std::uint32_t offset) {
        std::array<std::uint8_t, 1> first{};
        return offset >= DcxTable::Size && offset + std::int64_t{PcxHeader::Size} <= length && Seek(offset) &&
               ReadExact(first) && first[0] == PcxHeader::Manufacturer;
    });
}

bool DCXFile::CopyPageTo(int page, CFile& out)
{
    const std::int64_t offset = m_table.offsets.at(static_cast<std::size_t>(page));
    return Seek(offset) && out.CopyFrom(*this, m_table.GetPageEnd(page, GetLength()) - offset);
}

PageResult DCXFile::ReplacePage(const QString& pagePath, int index, const QString& target)
{
    DCXFile single(pagePath);
    const ScopedOpen openSingle(single);
    if (!openSingle || !single.ReadFileHeader() || single.m_table.GetPageCount() != 1)
        return PageResult::WriteFailed;
    if (!Open())
        return PageResult::OpenFailed;
    if (!ReadFileHeader() || !IsTableComplete() || index < 0 || index >= m_table.GetPageCount()) {
        Close();
        return PageResult::ReadFailed;
    }

    const auto write = [&](CFile& out) {
        DcxTable table;
        // The offsets are known only once the pages are copied, so an empty table holds the first
        // 2048 bytes until the real one overwrites it. Pages of 3000 and 4000 bytes then get the
        // offsets 2048 and 5048.
        if (!out.Write(DcxTable().ToBytes()))
            return PageResult::WriteFailed;
        for (int page = 0; page < m_table.GetPageCount(); ++page) {
            table.offsets.push_back(static_cast<std::uint32_t>(out.GetPosition()));
            if (!(page == index ? single.CopyPageTo(0, out) : CopyPageTo(page, out)))
                return PageResult::WriteFailed;
        }
        return out.Seek(0) && out.Write(table.ToBytes()) ? PageResult::Ok : PageResult::WriteFailed;
    };
    const PageResult result = WriteReplacement(target.isEmpty() ? GetFileName() : target, write);
    // Closed only now, because the callback copies the other pages out of this file.
    Close();
    return result;
}

PageResult DCXFile::WriteOnlyPage(const PageContent& page, CFile& out)
{
    DcxTable table;
    // The page follows directly behind the table, so its offset is known before anything is
    // written.
    table.offsets.push_back(static_cast<std::uint32_t>(out.GetPosition() + DcxTable::Size));
    if (!out.Write(table.ToBytes()))
        return PageResult::WriteFailed;
    const PageResult result = PCXFile::WriteOnlyPage(page, out);
    if (result == PageResult::Ok)
        m_table = table;
    return result;
}

} // namespace kvx
