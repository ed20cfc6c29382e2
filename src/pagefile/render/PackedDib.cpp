/*
 * Lays out a bitmap as one block of memory that holds an info header, a colour table for one-bit
 * pictures only, and the rows. DDBToDIB() puts the result of PackDib() into global memory.
 */
#include "pagefile/render/PackedDib.h"

#include "pagefile/image/PageBits.h"
#include "platform/memory/ByteWriter.h"
#include "platform/memory/GlobalBlock.h"

namespace kvx {

namespace {

constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t BlackEntry = 0x000000;
constexpr std::uint32_t WhiteEntry = 0xFFFFFF;
constexpr std::uint16_t TrueColourBits = 24;
constexpr std::size_t RowAlignment = 4;

void WriteColourRow(ByteWriter& dib, const CBitmap& bitmap, int y)
{
    for (int x = 0; x < bitmap.Width(); ++x) {
        const QRgb pixel = bitmap.Pixel(x, y);
        // A 24-bit DIB stores each pixel as blue, green, red.
        for (const int part : {qBlue(pixel), qGreen(pixel), qRed(pixel)})
            dib.U8(static_cast<std::uint8_t>(part));
    }
}

} // namespace

Bytes PackDib(const CBitmap& bitmap)
{
    if (bitmap.IsNull())
        return {};
    const std::uint16_t bitsPerPixel = bitmap.IsMono() ? 1 : TrueColourBits;
    const auto rowBytes = static_cast<std::size_t>(BytesPerRow(bitmap.Width() * bitsPerPixel));
    // A colour row 5 pixels wide has 15 bytes and a stride of 16; a one-bit row of 1728 pixels has
    // 216 and needs no filling.
    const std::size_t stride = (rowBytes + RowAlignment - 1) / RowAlignment * RowAlignment;

    ByteWriter dib;
    dib.U32(InfoHeaderSize);
    dib.I32(bitmap.Width());
    // A positive height tells readers that the bottom row comes first, which the loop below must
    // match.
    dib.I32(bitmap.Height());
    dib.U16(1); // Planes.
    dib.U16(bitsPerPixel);
    dib.U32(Uncompressed);
    dib.U32(static_cast<std::uint32_t>(stride * static_cast<std::size_t>(bitmap.Height())));
    // The fields so far take 24 bytes, so 16 zeros complete the header.
    dib.Zeros(InfoHeaderSize - dib.Size()); // No resolution, and the whole colour table is used.
    if (bitmap.IsMono()) {
        dib.U32(BlackEntry);
        dib.U32(WhiteEntry);
    }

    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        // One-bit rows are copied as they are, so a set bit means white through the table above.
        if (bitmap.IsMono())
            dib.Write({bitmap.Row(y), rowBytes});
        else
            WriteColourRow(dib, bitmap, y);
        dib.Zeros(stride - rowBytes);
    }
    return dib.Take();
}

HGLOBAL DDBToDIB(const CBitmap& bitmap)
{
    return bitmap.IsNull() ? 0 : MakeGlobalBlock(PackDib(bitmap));
}

} // namespace kvx
