/*
 * Converts between bands of page rows and the rows of a one-bit BMP file. A load parses the
 * header, checks that all rows lie within the file, and then fills band after band with blocks
 * from the pool. A save writes the header and then the rows from the bottom up. The header in
 * memory describes the page last read or written, and a load takes its sizes and row order from
 * it.
 */
#include "pagefile/bmp/BMPFile.h"

#include <algorithm>

namespace kvx {

bool BMPFile::ReadPageHeader()
{
    const ScopedOpen open(*this);
    if (!open || !SafeSeek(GetPageOffset()))
        return false;
    // The colours follow the information header, whose size tells its version.
    std::array<std::uint8_t, BmpHeader::FileHeaderSize + BmpHeader::MaxInfoHeaderSize + BmpHeader::ColorTableSize>
        bytes{};
    const std::size_t count = Read(bytes);
    // Only the bytes really read are parsed, since a small file can end before the buffer is full.
    // When parsing fails, the previous header stays in memory.
    const std::optional<BmpHeader> header = BmpHeader::Parse(ByteSpan(bytes).first(count));
    if (!header)
        return SetError(FileErrorCode::HeaderReadFailed);
    m_header = *header;
    SetHeaderLoaded();
    return true;
}

bool BMPFile::WritePageHeader()
{
    return UpdateHeaderBytes(m_header.ToBytes());
}

PageResult BMPFile::LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode)
{
    codingMode = CodingMode::RawRows;
    if (!Open())
        return PageResult::OpenFailed;
    // A header that cannot be parsed gives ReadFailed; InvalidData comes from ReadRows(), for a
    // header or a length that does not suit a page.
    const PageResult result = ReadPageHeader() ? ReadRows(pool, image) : PageResult::ReadFailed;
    Close();
    return result;
}

PageResult BMPFile::ReadRows(CBlockList& pool, CDLImageList& image)
{
    if (!m_header.IsPage() || m_header.width > MaxImageWidth)
        return PageResult::InvalidData;
    const int width = m_header.width;
    const int lines = m_header.GetLines();
    const bool topDown = m_header.height < 0;
    const std::int64_t stride = m_header.GetStride();
    const int rowBytes = BytesPerRow(width);
    // Checked before the image is touched, so a file that is too short leaves the caller's image
    // as it was. The 64-bit stride keeps the product from overflowing an int.
    if (GetPageOffset() + m_header.rowsOffset + stride * lines > GetLength())
        return PageResult::InvalidData;

    const std::uint8_t flip = m_header.IsInverted() ? WhiteByte : BlackByte;
    // The pixels beyond the width in the last byte of a row are white.
    const std::uint8_t beyond = static_cast<std::uint8_t>(width % 8 == 0 ? 0 : WhiteByte >> (width % 8));
    image.RemoveAllBands();
    image.SetWidth(width);
    // From here on the old image is gone, so a failure empties it again and no half-filled page is
    // left.
    const auto fail = [&image](PageResult result) {
        image.RemoveAllBands();
        return result;
    };
    for (int first = 0; first < lines; first += BandLines) {
        const int count = std::min(BandLines, lines - first);
        // In a bottom-up file the top band is stored last. With 10 lines and bands of 4, the first
        // band starts at stored row 10 - 0 - 4 = 6, and the last, of 2 lines, at 10 - 8 - 2 = 0.
        const std::int64_t firstStored = topDown ? first : lines - first - count;
        const std::optional<Bytes> stored =
            ReadAt(GetPageOffset() + m_header.rowsOffset + firstStored * stride, count * stride);
        if (!stored)
            return fail(PageResult::InvalidData);
        CImage& band = image.AddBand();
        band.SetLines(count);
        CBlock* block = band.GetBlock(pool, image.GetWidth());
        if (!block)
            return fail(PageResult::SetUpFailed);
        for (int row = 0; row < count; ++row) {
            // Within a bottom-up band the order turns as well: row 0 of 4 comes from stored row 3.
            const std::uint8_t* from = stored->data() + (topDown ? row : count - 1 - row) * stride;
            std::uint8_t* to = block->GetBits() + static_cast<std::ptrdiff_t>(row) * rowBytes;
            std::transform(from, from + rowBytes, to, [flip](std::uint8_t byte) { return byte ^ flip; });
            // Must follow the flip, which would otherwise turn the padding too. At a width of 10
            // the mask spares the first two bits of the last byte and covers the other six.
            to[rowBytes - 1] |= beyond;
        }
    }
    return PageResult::Ok;
}

PageResult BMPFile::WriteOnlyPage(const PageContent& page, CFile& out)
{
    const CDLImageList& image = page.image;
    const int rowBytes = BytesPerRow(image.GetWidth());
    if (rowBytes <= 0) // also for an image without bands
        return PageResult::NothingToDo;
    BmpHeader header;
    header.width = image.GetPageWidth();
    header.height = image.GetHeight();
    if (!out.Write(header.ToBytes()))
        return PageResult::WriteFailed;

    const auto stride = static_cast<std::size_t>(header.GetStride());
    BandReader bands(page);
    Bytes stored;
    // The positive height in the header stands for bottom-up rows, so the last band is written
    // first and the rows of each band are reversed below.
    for (int band = image.GetBandCount() - 1; band >= 0; --band) {
        const ByteSpan rows = bands.Read(band);
        if (rows.empty())
            return PageResult::WriteFailed;
        const std::size_t count = rows.size() / rowBytes;
        // The count comes from the band itself, as the last one can be shorter. The zeros fill
        // each row up to the stride: a width of 10 takes 2 bytes of a 4-byte row.
        stored.assign(count * stride, 0);
        for (std::size_t row = 0; row < count; ++row)
            std::ranges::copy(rows.subspan(row * rowBytes, rowBytes), stored.begin() + (count - 1 - row) * stride);
        if (!out.Write(stored))
            return PageResult::WriteFailed;
    }
    // Taken over only once everything is written, so a failure keeps the former header.
    m_header = header;
    return PageResult::Ok;
}

} // namespace kvx
