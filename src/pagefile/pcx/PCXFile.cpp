/*
 * Reads and writes one black and white PCX image, with m_header as the state that the size
 * accessors, loading and saving share. Loading reads the header, refuses what the module cannot
 * show, and hands the rows to DecodePage(). Saving writes a header made for the page and then lets
 * EncodePage() code the rows. Offsets are taken from GetPageOffset(), which lets DCXFile reuse the
 * code for a page inside a larger file.
 */
#include "pagefile/pcx/PCXFile.h"

#include "pagefile/coding/PageCoding.h"

#include <algorithm>

namespace kvx {

bool PCXFile::ReadPageHeader()
{
    const ScopedOpen open(*this);
    std::array<std::uint8_t, PcxHeader::Size> bytes{};
    if (!open || !ReadHeaderAt(GetPageOffset(), bytes))
        return false;
    // Parse() cannot come back empty here, since the array has exactly the 128 bytes that it
    // reads.
    m_header = *PcxHeader::Parse(bytes);
    SetHeaderLoaded();
    return true;
}

bool PCXFile::WritePageHeader()
{
    return UpdateHeaderBytes(m_header.ToBytes());
}

bool PCXFile::SetHeader(const PcxHeader& header)
{
    m_header = header;
    return WritePageHeader();
}

int PCXFile::GetWidth() const
{
    return m_header.GetWidth();
}

void PCXFile::SetWidth(int width)
{
    m_header.SetWidth(width);
}

int PCXFile::GetLineCount() const
{
    return m_header.GetLines();
}

void PCXFile::SetLineCount(int lines)
{
    m_header.SetLines(lines);
}

std::int64_t PCXFile::GetPageDataSize()
{
    const ScopedOpen open(*this);
    return open ? std::max<std::int64_t>(GetLength() - GetPageOffset() - PcxHeader::Size, 0) : 0;
}

PageResult PCXFile::LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode)
{
    // Set before anything can fail, so the caller gets it with every result.
    codingMode = CodingMode::Pcx;
    if (!Open())
        return PageResult::OpenFailed;
    const PageResult result = DecodeOpenPage(pool, image);
    Close();
    return result;
}

PageResult PCXFile::DecodeOpenPage(CBlockList& pool, CDLImageList& image)
{
    if (!ReadPageHeader())
        return PageResult::ReadFailed;
    if (m_header.manufacturer != PcxHeader::Manufacturer)
        return PageResult::NotNative;
    // One bit in each of several planes is a colour picture too.
    if (m_header.bitsPerPixel != 1 || m_header.planes != 1)
        return PageResult::ColorPcx;
    if (GetWidth() != FaxWidth)
        return PageResult::PcxWidth;
    // Run-length rows are the only kind there is; read as such, any other would be noise.
    if (m_header.encoding != PcxHeader::RunLengthEncoding)
        return PageResult::NoData;
    // The call is virtual: in a DCX file the length stops at the next page, not at the end of the
    // file.
    const std::int64_t length = GetPageDataSize();
    if (length == 0)
        return PageResult::NoData;
    // The file stands behind the header.
    const CodedFormat format{CodingMode::Pcx, FaxWidth, GetLineCount(), false, m_header.GetRowBytes()};
    const PageResult result = DecodePage(*this, format, length, pool, image);
    // Only a failed set-up keeps its own code; any other decoding failure is reported as a page
    // without lines.
    return result == PageResult::Ok || result == PageResult::SetUpFailed ? result : PageResult::NoLines;
}

PageResult PCXFile::SavePage(const PageContent& page, const QString& path)
{
    if (page.image.GetWidth() != FaxWidth)
        return PageResult::PcxSaveWidth;
    return ForeignPageFile::SavePage(page, path);
}

PageResult PCXFile::WriteOnlyPage(const PageContent& page, CFile& out)
{
    // The rows that follow fill the window from its top left corner.
    PcxHeader header = m_header;
    header.left = header.top = 0;
    // The other fields, such as the resolution, carry over from m_header, which itself changes
    // only once the rows are written.
    header.SetWidth(page.image.GetPageWidth());
    header.SetLines(page.image.GetHeight());

    if (!out.Write(header.ToBytes()))
        return PageResult::WriteFailed;
    const PageContent coded{page.image, page.layer, page.merge, CodingMode::Pcx};
    const PageResult result = EncodePage(coded, out);
    if (result == PageResult::Ok)
        m_header = header;
    return result;
}

void PcxEncodeRow(ByteSpan row, Bytes& out)
{
    constexpr int LongestRun = 63;
    // The two top bits mark a count, which leaves six bits for it and so a longest run of 63.
    constexpr std::uint8_t CountMark = 0xC0;
    if (row.empty())
        return;
    std::uint8_t value = row.front();
    int count = 1;
    for (const std::uint8_t byte : row.subspan(1)) {
        if (byte == value && count < LongestRun) {
            ++count;
            continue;
        }
        // Even a single byte gets a count, so a value of 0xC0 or more cannot be taken for one. A
        // row of 216 equal bytes becomes three runs of 63 and one of 27, with the counts FF, FF,
        // FF and DB: 8 bytes in all.
        out.insert(out.end(), {static_cast<std::uint8_t>(CountMark | count), value});
        value = byte;
        count = 1;
    }
    // The loop writes a run only when another begins, so the last one is still due.
    out.insert(out.end(), {static_cast<std::uint8_t>(CountMark | count), value});
}

} // namespace kvx
