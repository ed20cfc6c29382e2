/*
 * Cuts a rectangle out of a banded page image and writes it as a new one-page file. ExportArea()
 * clips the request, turns its pixel columns into a span of whole bytes and gets consent to
 * overwrite. ExportAreaBands() then reads the image band by band and hands the rows to a
 * CExportFile, which codes or pads them. The order of calls is fixed: BeginCoding() leaves room
 * for the header, EncodeRows() takes the rows, WritePageHeader() fills that room, and Commit()
 * comes last.
 */
#include "pagefile/export/ExportFile.h"

#include "pagefile/BaseFile.h"
#include "pagefile/bmp/BmpHeader.h"
#include "pagefile/coding/CodecStream.h"
#include "pagefile/image/DLImageList.h"
#include "pagefile/native/FaxPageHeader.h"
#include "pagefile/pcx/PcxHeader.h"
#include "pagefile/tiff/TiffHeader.h"
#include "support/MessageBoxes.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr int NativeRowBytes = FaxWidth / 8;

/// The new file of an export. Its header is written last, when the sizes are known.
class CExportFile : public CBaseFile {
public:
    CExportFile(const QString& path, FileKind kind, ExportByteSpan span, int lines)
        : CBaseFile(path), m_kind(kind), m_rowBytes(kind == FileKind::Native ? NativeRowBytes : span.bytesPerRow),
          m_lines(lines)
    {
    }

    [[nodiscard]] int GetRowBytes() const { return m_rowBytes; }

    /// Leaves room for the header, and makes ready to code the rows.
    [[nodiscard]] bool BeginCoding()
    {
        // The room must be as long as the header that WritePageHeader() puts there later, or that
        // header would run into the first coded bytes.
        if (!SafeWrite(Bytes(HeaderSize(), 0)))
            return false;
        m_dataStart = GetPosition();
        // BMP rows are stored uncoded, so the coder is not set up and m_result keeps its first
        // value.
        if (m_kind == FileKind::Bmp)
            return true;
        const CodingMode mode = m_kind == FileKind::Native ? CodingMode::Group3
                                : m_kind == FileKind::Pcx  ? CodingMode::Pcx
                                                           : CodingMode::TiffRows;
        return m_coder.BeginEncode(*this, {mode, m_rowBytes * 8, m_lines});
    }

    /// Takes whole rows of GetRowBytes() each, from the top down; for BMP from the bottom up.
    [[nodiscard]] bool EncodeRows(ByteSpan rows)
    {
        if (m_kind != FileKind::Bmp) {
            // The last result is kept because WritePageHeader() needs to know whether the coder
            // has received all m_lines rows.
            m_result = m_coder.EncodeStrip(rows);
            return m_result != StripResult::Failed;
        }
        // BMP rows are padded with zeros to a multiple of 4 bytes: a row of 5 bytes takes 8 in the
        // file.
        const auto stride = static_cast<std::size_t>(Bmp().GetStride());
        Bytes padded(rows.size() / m_rowBytes * stride, 0);
        for (std::size_t row = 0; row < rows.size() / m_rowBytes; ++row)
            std::ranges::copy(rows.subspan(row * m_rowBytes, m_rowBytes), padded.begin() + row * stride);
        return SafeWrite(padded);
    }

    /// Writes the header with the real sizes.
    [[nodiscard]] bool WritePageHeader() override
    {
        // A page that got fewer rows than announced must not receive a header that claims them
        // all. BMP is exempt, since it has no coder to report completion.
        if (m_kind != FileKind::Bmp && m_result != StripResult::PageComplete)
            return false;
        // Taken while the file holds just the reserved header and the data; the difference is the
        // length of the coded rows.
        const std::int64_t dataSize = GetLength() - m_dataStart;
        Bytes header;
        switch (m_kind) {
        case FileKind::Native: {
            CFaxPageHeader native(m_lines, FaxWidth, 1, static_cast<std::uint32_t>(dataSize),
                                  QStringView(GetFileName()).left(CFaxPageHeader::MaxDescriptionLength));
            native.SetDataOffset(CFaxPageHeader::Size);
            native.SetDataLength(dataSize);
            // Comes after the setters, so that the checksum is computed with the offset and length
            // already in place.
            native.UpdateCRC();
            header.assign(native.GetBytes().begin(), native.GetBytes().end());
            break;
        }
        case FileKind::Pcx: {
            PcxHeader pcx;
            pcx.SetWidth(m_rowBytes * 8);
            pcx.SetLines(m_lines);
            header = pcx.ToBytes();
            break;
        }
        case FileKind::Bmp:
            header = Bmp().ToBytes();
            break;
        default:
            header = TiffHeader{static_cast<std::uint32_t>(m_rowBytes * 8), static_cast<std::uint32_t>(m_lines),
                                static_cast<std::uint32_t>(dataSize)}
                         .ToBytes();
            break;
        }
        return SafeSeek(0) && SafeWrite(header);
    }

private:
    [[nodiscard]] BmpHeader Bmp() const
    {
        BmpHeader header;
        header.width = m_rowBytes * 8;
        header.height = m_lines;
        return header;
    }

    // Must name the same header type for a kind as WritePageHeader() does.
    [[nodiscard]] std::size_t HeaderSize() const
    {
        switch (m_kind) {
        case FileKind::Native:
            return CFaxPageHeader::Size;
        case FileKind::Pcx:
            return PcxHeader::Size;
        case FileKind::Bmp:
            return BmpHeader::Size;
        default:
            return TiffHeader::Size;
        }
    }

    FileKind m_kind;
    // Bytes of one row as passed to EncodeRows(). A native page has the full fax width whatever
    // the area; the other kinds have the width of the span.
    int m_rowBytes;
    int m_lines;
    std::int64_t m_dataStart = 0;
    CCodecStream m_coder;
    StripResult m_result = StripResult::NeedNextStrip;
};

/// Codes the rows from `top` up to `bottom` of the area's bytes, a band at a time.
bool ExportAreaBands(const CDLImageList& image, int top, int bottom, ExportByteSpan span, bool bottomUp,
                     CExportFile& file)
{
    const int stride = BytesPerRow(image.GetWidth());
    // A native row may be narrower than the span, which then loses its right end, or wider, which
    // leaves white. For the other kinds both numbers are equal.
    const int taken = std::min(span.bytesPerRow, file.GetRowBytes());
    Bytes scratch;
    Bytes rows;
    const int firstBand = top / BandLines;
    // `bottom` is exclusive, so an area that ends exactly on a band boundary does not touch the
    // next band.
    const int lastBand = (bottom - 1) / BandLines;
    for (int step = 0; step <= lastBand - firstBand; ++step) {
        // For BMP both the bands and the lines within each band are reversed; doing just one of
        // the two would shuffle the picture.
        const int band = bottomUp ? lastBand - step : firstBand + step;
        const int bandTop = band * BandLines;
        const ByteSpan bits = image.GetBand(band).ReadBits(image.GetWidth(), scratch);
        const int from = std::max(top, bandTop);
        const int to = std::min(bottom, bandTop + image.GetBand(band).GetLines());
        if (bits.empty() || to <= from)
            return false;
        // A native row is white beyond the area.
        rows.assign(static_cast<std::size_t>(to - from) * file.GetRowBytes(), WhiteByte);
        for (int line = from; line < to; ++line) {
            const int row = bottomUp ? to - 1 - line : line - from;
            const ByteSpan source = bits.subspan(static_cast<std::size_t>(line - bandTop) * stride + span.firstByte,
                                                 static_cast<std::size_t>(taken));
            std::ranges::copy(source, rows.begin() + static_cast<std::ptrdiff_t>(row) * file.GetRowBytes());
        }
        if (!file.EncodeRows(rows))
            return false;
    }
    return true;
}

} // namespace

ExportByteSpan GetExportByteSpan(int left, int right, int stride)
{
    // Starts at the first byte that lies wholly inside the area. With left = 5, three pixels
    // remain before the boundary, so `first` goes back from 1 to 0; with left = 4 it stays 1 and
    // pixels 4 to 7 are dropped.
    int first = left / 8 + (left % 8 != 0 ? 1 : 0);
    const int headBits = left % 8 != 0 ? 8 - left % 8 : 0;
    int last = right / 8;
    const int tailBits = right % 8;
    // The export has always taken the byte before an area that starts on a boundary.
    if (headBits < 4 && first > 0)
        --first;
    if (tailBits > 4)
        ++last;
    // `last` is inclusive. A full row with right = 1728 and a stride of 216 gives 216, which is
    // cut to 215 and makes 216 bytes from byte 0.
    last = std::min(last, stride - 1);
    return {first, last - first + 1};
}

PageResult ExportArea(const QString& path, FileKind kind, CRect area, const CDLImageList& image)
{
    if (kind != FileKind::Native && kind != FileKind::Pcx && kind != FileKind::Bmp && kind != FileKind::Tiff)
        return PageResult::SetUpFailed;
    // Accepts corners in either order. The unclipped form is kept for the test of `beside` below.
    const CRect asked = area.Normalized();
    const CRect bounds = image.GetBounds();
    area = {std::clamp(asked.left, 0, bounds.right), std::clamp(asked.top, 0, bounds.bottom),
            std::clamp(asked.right, 0, bounds.right), std::clamp(asked.bottom, 0, bounds.bottom)};
    const ExportByteSpan span = GetExportByteSpan(area.left, area.right, BytesPerRow(bounds.right));
    // An area wholly beside the image is clipped to no width, yet may still yield a span: left =
    // right = 1728 with a stride of 216 gives byte 215. Without this test that column would be
    // exported.
    const bool beside = asked.Width() > 0 && area.Width() == 0;
    if (span.bytesPerRow <= 0 || area.Height() <= 0 || beside)
        return PageResult::NothingToDo;
    // Asked after the checks above, so the user is not troubled over an export that has nothing to
    // write.
    if (FileExistsNoOverwrite(path, true))
        return PageResult::Declined;

    CExportFile file(path, kind, span, area.Height());
    if (!file.Create())
        return PageResult::CreateFailed;
    // The chain stops at the first failure, so Commit() is reached only after the rows and the
    // header have been written.
    const bool written = file.BeginCoding() &&
                         ExportAreaBands(image, area.top, area.bottom, span, kind == FileKind::Bmp, file) &&
                         file.WritePageHeader() && file.Commit();
    file.Close();
    return written ? PageResult::Ok : PageResult::WriteFailed;
}

bool FileExistsNoOverwrite(const QString& path, bool ask)
{
    // The test is whether the path can be opened; one that cannot counts as free.
    CFile existing;
    if (!existing.Open(path))
        return false;
    // Closed before the question, so that the file is not held open while the user decides.
    existing.Close();
    if (!ask)
        return true;
    const BoxStyle style{.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question, .title = path};
    return AppMessageBox(Str::FileExistsOverwrite, style) == BoxAnswer::No;
}

} // namespace kvx
