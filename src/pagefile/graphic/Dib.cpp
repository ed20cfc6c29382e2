/*
 * Builds, reads, draws and stores a bitmap kept as one packed block of header, colour table and
 * rows. CreateFromBitmap() and the reading Serialize() are the two places that fill the block, and
 * both accept it only with a valid Layout. The other methods therefore derive the layout from the
 * block again whenever they need it and index into it without more checks. Pixels pass between the
 * block and a QImage through PackRow() and UnpackRow(), which have real work to do just for
 * four-bit pixels.
 */
#include "pagefile/graphic/Dib.h"

#include "platform/files/SafeFile.h"
#include "platform/gdi/DC.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"
#include "platform/window/MessageBox.h"
#include "support/MessageBoxes.h"

#include <algorithm>
#include <optional>

namespace kvx {

namespace {

constexpr std::uint32_t InfoHeaderSize = 40;
/// The older header: 16-bit sizes, and colours of 3 bytes.
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t FileHeaderSize = 14;
constexpr int TrueColorBits = 24;
constexpr int MaxColors = 256;
constexpr int MaxSide = UINT16_MAX;

/// What a header says about the block that it leads.
struct Layout {
    std::uint32_t headerSize = InfoHeaderSize;
    CSize size;
    int bitCount = 0;
    int colorCount = 0;

    // Entries hold blue, green and red; the 40-byte header's entries have a fourth, unused byte.
    [[nodiscard]] std::size_t ColorBytes() const { return headerSize == CoreHeaderSize ? 3 : 4; }
    [[nodiscard]] std::size_t TableBytes() const { return ColorBytes() * static_cast<std::size_t>(colorCount); }
    [[nodiscard]] std::size_t PixelOffset() const { return headerSize + TableBytes(); }
    // Rounds the bits up to whole 32-bit units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32
    // = 8 units, so 32 bytes.
    [[nodiscard]] std::size_t Stride() const { return static_cast<std::size_t>(size.cx * bitCount + 31) / 32 * 4; }
    [[nodiscard]] std::size_t PixelBytes() const { return Stride() * static_cast<std::size_t>(size.cy); }
    [[nodiscard]] std::size_t Length() const { return PixelOffset() + PixelBytes(); }
    /// Rows are counted from the top, and stored from the bottom.
    [[nodiscard]] std::size_t RowOffset(int y) const { return Length() - Stride() * static_cast<std::size_t>(y + 1); }

    [[nodiscard]] bool IsValid() const
    {
        // The sides are tested first, since they bound the products that Length() forms. Requiring
        // a positive height also rejects bitmaps stored from the top down, which have a negative
        // one.
        return size.cx > 0 && size.cx <= MaxSide && size.cy > 0 && size.cy <= MaxSide &&
               (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == TrueColorBits) && Length() <= INT32_MAX;
    }
};

int FullColorCount(int bitCount)
{
    // Gives 0 for 24 bits, which need no table, and for depths outside 1 to 8, so the shift stays
    // in range.
    return bitCount > 0 && bitCount <= 8 ? 1 << bitCount : 0;
}

/// Nothing unless the block holds all that its header describes.
std::optional<Layout> ReadLayout(ByteSpan block)
{
    ByteReader reader(block);
    Layout layout;
    layout.headerSize = reader.U32();
    const bool core = layout.headerSize == CoreHeaderSize;
    // Braces guarantee evaluation from left to right, so the width is read before the height.
    // Parentheses would leave the order open.
    layout.size = core ? CSize{reader.U16(), reader.U16()} : CSize{reader.I32(), reader.I32()};
    reader.Skip(sizeof(std::uint16_t)); // planes
    layout.bitCount = reader.U16();
    layout.colorCount = FullColorCount(layout.bitCount);
    if (!core) {
        const std::uint32_t compression = reader.U32();
        reader.Skip(3 * sizeof(std::uint32_t)); // image size and resolutions
        const std::uint32_t usedColors = reader.U32();
        if (layout.headerSize != InfoHeaderSize || compression != 0 || usedColors > MaxColors)
            return std::nullopt;
        // A header may name fewer colours than its depth allows, and 0 means all of them. With 8
        // bits and 16 used colours the table has 64 bytes and the pixels start at 104.
        if (usedColors != 0)
            layout.colorCount = static_cast<int>(usedColors);
    }
    // A block longer than its layout is accepted here; Serialize() cuts off the rest.
    if (!reader.Ok() || !layout.IsValid() || layout.Length() > block.size())
        return std::nullopt;
    return layout;
}

Layout LayoutOf(ByteSpan block)
{
    // For an empty block this is a layout with no size and no colours, which lets the getters
    // answer 0 without a test of their own.
    return ReadLayout(block).value_or(Layout{});
}

void WriteHeader(ByteWriter& writer, const Layout& layout)
{
    // The fields add up to the 40 bytes that the first one states: 24 up to the image size, then
    // 16 zeros.
    writer.U32(InfoHeaderSize);
    writer.I32(layout.size.cx);
    writer.I32(layout.size.cy);
    writer.U16(1); // planes
    writer.U16(static_cast<std::uint16_t>(layout.bitCount));
    writer.U32(0); // compression
    writer.U32(static_cast<std::uint32_t>(layout.PixelBytes()));
    writer.Zeros(4 * sizeof(std::uint32_t)); // resolutions, used and important colours
}

/// Black first and white last, with the colours of an even cube between them.
QList<QRgb> DefaultColors(int bitCount)
{
    if (bitCount == 1)
        return {Color::Black, Color::White};
    const int reds = bitCount == 4 ? 2 : 8;
    const int greens = bitCount == 4 ? 4 : 8;
    const int blues = bitCount == 4 ? 2 : 4;
    // Spreads the steps evenly over 0 to 255. With 4 bits, index 1 is full red, index 2 has green
    // 85, and index 15 is white. For 24 bits the loop below does not run and the list is empty.
    const auto level = [](int step, int steps) { return step % steps * 255 / (steps - 1); };
    QList<QRgb> colors;
    for (int index = 0; index < FullColorCount(bitCount); ++index)
        colors.append(qRgb(level(index, reds), level(index / reds, greens), level(index / reds / greens, blues)));
    return colors;
}

/// The format whose rows are those of the block; only four-bit pixels take a byte each in it.
QImage::Format ImageFormatOf(int bitCount)
{
    if (bitCount == 1)
        return QImage::Format_Mono;
    // Format_BGR888 stores blue first, as the rows of the block do, so these rows can be copied as
    // they are.
    return bitCount == TrueColorBits ? QImage::Format_BGR888 : QImage::Format_Indexed8;
}

QImage Convert(const CBitmap& bitmap, int bitCount, const QList<QRgb>& colors)
{
    if (bitCount == 1)
        return bitmap.ToMono().ToImage();
    return bitmap.ToImage().convertToFormat(QImage::Format_RGB32).convertToFormat(ImageFormatOf(bitCount), colors);
}

/// Fills a row of zeros. The bits behind its last pixel stay zero.
void PackRow(const std::uint8_t* pixels, const Layout& layout, std::uint8_t* row)
{
    if (layout.bitCount == 4) {
        // The first pixel of a pair goes into the high half of the byte. Because the halves are
        // combined with OR, the row must be zero beforehand.
        for (int x = 0; x < layout.size.cx; ++x)
            row[x / 2] = static_cast<std::uint8_t>(row[x / 2] | pixels[x] << (x % 2 == 0 ? 4 : 0));
        return;
    }
    // A remainder occurs just with one-bit pixels: 10 of them give one copied byte, and of the
    // next byte the two highest bits are kept.
    const int bits = layout.size.cx * layout.bitCount;
    std::copy_n(pixels, bits / 8, row);
    if (bits % 8 != 0)
        row[bits / 8] = static_cast<std::uint8_t>(pixels[bits / 8] & ~(0xFF >> bits % 8));
}

void UnpackRow(const std::uint8_t* row, const Layout& layout, std::uint8_t* pixels)
{
    if (layout.bitCount != 4) {
        // QImage aligns its scan lines to 4 bytes too, so a padded row fits the destination
        // exactly.
        std::copy_n(row, layout.Stride(), pixels);
        return;
    }
    for (int x = 0; x < layout.size.cx; ++x)
        pixels[x] = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
}

} // namespace

bool CDib::CreateFromBitmap(const CBitmap& bitmap, int bitsPerPixel)
{
    // Cleared before any check, so that each failure below leaves the object empty.
    m_block.clear();
    const int ownBits = bitmap.IsMono() ? 1 : TrueColorBits;
    const int bitCount = bitsPerPixel != 0 ? bitsPerPixel : ownBits;
    const Layout layout{.size = bitmap.Size(), .bitCount = bitCount, .colorCount = FullColorCount(bitCount)};
    if (!layout.IsValid())
        return false;
    const QList<QRgb> colors = DefaultColors(bitCount);
    const QImage image = Convert(bitmap, bitCount, colors);
    if (image.isNull())
        return false;

    ByteWriter writer;
    WriteHeader(writer, layout);
    for (const QRgb color : colors)
        writer.U32(color & RGB_MASK);
    // Supplies the zeroed rows that PackRow() relies on, padding included.
    writer.Zeros(layout.PixelBytes());
    m_block = writer.Take();
    // Row 0 of the image lands at the end of the block, as RowOffset() counts from there.
    for (int y = 0; y < layout.size.cy; ++y)
        PackRow(image.constScanLine(y), layout, &m_block[layout.RowOffset(y)]);
    return true;
}

CSize CDib::GetSize() const
{
    return LayoutOf(m_block).size;
}

int CDib::NumColors() const
{
    return LayoutOf(m_block).colorCount;
}

int CDib::PaletteSize() const
{
    return static_cast<int>(LayoutOf(m_block).TableBytes());
}

QList<QRgb> CDib::MakePalette() const
{
    const Layout layout = LayoutOf(m_block);
    QList<QRgb> colors;
    for (std::size_t at = layout.headerSize; at < layout.PixelOffset(); at += layout.ColorBytes())
        colors.append(qRgb(m_block[at + 2], m_block[at + 1], m_block[at]));
    // This cube differs from DefaultColors(): its steps are 32, 32 and 64, so its brightest entry
    // is 224, 224, 192.
    if (colors.isEmpty() && !IsEmpty()) {
        for (int index = 0; index < MaxColors; ++index)
            colors.append(qRgb(index % 8 * 32, index / 8 % 8 * 32, index / 64 * 64));
    }
    return colors;
}

QImage CDib::ToImage() const
{
    const Layout layout = LayoutOf(m_block);
    QImage image(layout.size.cx, layout.size.cy, ImageFormatOf(layout.bitCount));
    if (layout.bitCount != TrueColorBits) {
        // A pixel may name a colour beyond a short table.
        QList<QRgb> colors = MakePalette();
        // Also shortens a table with more entries than the depth can address, such as 200 colours
        // for 4 bits.
        colors.resize(FullColorCount(layout.bitCount), Color::Black);
        image.setColorTable(colors);
    }
    // If the image could not be allocated its height is 0 and no row is touched.
    for (int y = 0; y < image.height(); ++y)
        UnpackRow(&m_block[layout.RowOffset(y)], layout, image.scanLine(y));
    return image;
}

bool CDib::Draw(CDC& dc, const CRect& destination, const CRect& source, DibDrawMode mode) const
{
    const CSize room = destination.Size();
    // Counts in automatic mode only; Stretched overrides it, so an empty `source` then draws
    // nothing.
    const bool needsNoStretch = room == GetSize() || room.cx == 0 || room.cy == 0;
    const bool ownSize = mode == DibDrawMode::OwnSize || (mode != DibDrawMode::Stretched && needsNoStretch);
    const CRect from = ownSize && source.IsEmpty() ? CRect::FromSize(source.TopLeft(), GetSize()) : source;
    if (IsEmpty() || from.IsEmpty())
        return false;

    // At the own size the destination supplies just its corner, and the extent comes from the
    // source.
    const CRect target = ownSize ? CRect::FromSize(destination.TopLeft(), from.Size()) : destination;
    const QImage image = ToImage();
    // A page keeps its thin strokes when it is reduced; other pictures are averaged.
    if (image.depth() == 1)
        dc.StretchBlt(target, CBitmap::FromImage(image), from);
    else
        dc.DrawImage(target, image, from);
    return !image.isNull();
}

Bytes CDib::ToBmpFile() const
{
    if (IsEmpty())
        return {};
    ByteWriter writer;
    writer.Write(AsBytes("BM"));
    writer.U32(static_cast<std::uint32_t>(FileHeaderSize + m_block.size()));
    writer.U32(0); // reserved
    // The distance from the start of the file to the pixels: 14 + 40 + 8 = 62 for a one-bit bitmap
    // made here.
    writer.U32(static_cast<std::uint32_t>(FileHeaderSize + LayoutOf(m_block).PixelOffset()));
    writer.Write(m_block);
    return writer.Take();
}

bool CDib::SaveToFile(const QString& path) const
{
    if (IsEmpty())
        return false;
    SafeFile file;
    if (!file.Begin(path)) {
        MessageBox("Cannot open file to save");
        return false;
    }
    // A stamp that is not on the disk must not look as if it were.
    if (!file.Write(ToBmpFile()) || !file.Commit()) {
        AppMessageBox(Str::ErrorWritingFile);
        return false;
    }
    return true;
}

void CDib::Serialize(ByteWriter& archive) const
{
    archive.U32(static_cast<std::uint32_t>(m_block.size()));
    archive.Write(m_block);
}

bool CDib::Serialize(ByteReader& archive)
{
    m_block.clear();
    // The whole stated length is consumed even if the layout needs less, so the reader stands at
    // the next item afterwards.
    const ByteSpan block = archive.Take(archive.U32());
    // A length of 0 is how an empty object is stored, so it does not fail the archive.
    if (const std::optional<Layout> layout = ReadLayout(block))
        m_block = ToBytes(block.first(layout->Length()));
    else if (!block.empty())
        archive.Fail();
    return archive.Ok();
}

} // namespace kvx
