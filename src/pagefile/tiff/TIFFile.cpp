/*
 * Loads and saves a one-page TIFF file, with TiffHeader translating the bytes before the rows and
 * the shared page coding doing the rows themselves. Loading goes through ReadPageHeader(), which
 * leaves the file at the first row, where DecodePage() takes over. The header read or written last
 * stays in m_header and answers the questions about the page's size.
 */
#include "pagefile/tiff/TIFFile.h"

#include "pagefile/coding/PageCoding.h"

namespace kvx {

bool TIFFile::ReadPageHeader()
{
    if (!IsOpen())
        return SetError(FileErrorCode::NotOpen);
    if (!SafeSeek(GetPageOffset()))
        return false;
    std::array<std::uint8_t, TiffHeader::Size> bytes{};
    // A short read is no error yet; Parse() gets just the bytes that came and decides whether they
    // suffice.
    const std::size_t count = Read(bytes);
    const std::optional<TiffHeader> header = TiffHeader::Parse(ByteSpan(bytes).first(count));
    if (!header || !SafeSeek(GetPageOffset() + TiffHeader::Size))
        return SetError(FileErrorCode::HeaderReadFailed);
    m_header = *header;
    SetHeaderLoaded();
    return true;
}

bool TIFFile::WritePageHeader()
{
    return IsOpen() ? WriteHeaderBytes(m_header.ToBytes()) : SetError(FileErrorCode::NotOpen);
}

// The two unnamed arguments have no field in TiffHeader and are dropped.
void TIFFile::InitFileHeader(int lines, int width, int, std::int64_t dataLength, QStringView)
{
    m_header = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(lines),
                static_cast<std::uint32_t>(dataLength)};
}

PageResult TIFFile::LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode)
{
    codingMode = CodingMode::TiffRows;
    if (!Open())
        return PageResult::OpenFailed;
    // Kept in a lambda so that each way out of it passes the Close() below.
    const auto decode = [&] {
        if (!ReadPageHeader())
            return PageResult::ReadFailed;
        if (!m_header.supported)
            return PageResult::InvalidData;
        // The file stands at the rows. They may not reach the lines that the header promises.
        const CodedFormat format{CodingMode::TiffRows, GetWidth(), GetLineCount(), false};
        const PageResult result = DecodePage(*this, format, m_header.dataLength, pool, image);
        // Failing to set up is kept apart from bad data; other decoding failures count as invalid
        // data.
        return result == PageResult::Ok || result == PageResult::SetUpFailed ? result : PageResult::InvalidData;
    };
    const PageResult result = decode();
    Close();
    return result;
}

PageResult TIFFile::WriteOnlyPage(const PageContent& page, CFile& out)
{
    // The header is written twice: to take its place, and again when the length of the rows is known.
    const std::int64_t start = out.GetPosition();
    // ToBytes() gives the same length whatever the fields hold, so the second header covers this
    // one exactly.
    if (!out.Write(TiffHeader{}.ToBytes()))
        return PageResult::WriteFailed;
    const PageContent coded{page.image, page.layer, page.merge, CodingMode::TiffRows};
    if (const PageResult result = EncodePage(coded, out); result != PageResult::Ok)
        return result;
    // Rows that end at 10272 in a file begun at 0 give a length of 10272 - 0 - 272 = 10000.
    const TiffHeader header{static_cast<std::uint32_t>(page.image.GetPageWidth()),
                            static_cast<std::uint32_t>(page.image.GetHeight()),
                            static_cast<std::uint32_t>(out.GetPosition() - start - TiffHeader::Size)};
    // The position returns to the end, so that `out` is left behind the rows and not behind the
    // header.
    if (!out.Seek(start) || !out.Write(header.ToBytes()) || !out.SeekToEnd())
        return PageResult::WriteFailed;
    m_header = header;
    return PageResult::Ok;
}

} // namespace kvx
