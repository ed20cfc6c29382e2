/*
 * Reads, builds and judges the headers of one-bit BMP pages. Parse collects fields without judging
 * them, so a caller asks IsPage afterwards whether they describe a usable page, and IsInverted how
 * the colour table orders its two colours. ToBytes goes the other way and writes a header from the
 * width, the height and constants.
 */
#include "pagefile/bmp/BmpHeader.h"

#include "faxcodec/Engine.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

namespace kvx {

namespace {

int Lightness(std::uint32_t rgb)
{
    // The weights add up to 1000, so white gives 255000, well within an int.
    return 299 * static_cast<int>((rgb >> 16) & 0xFF) + 587 * static_cast<int>((rgb >> 8) & 0xFF) +
           114 * static_cast<int>(rgb & 0xFF);
}

} // namespace

std::optional<BmpHeader> BmpHeader::Parse(ByteSpan bytes)
{
    ByteReader reader(bytes);
    BmpHeader header;
    header.signature = reader.U16();
    reader.Skip(8); // file size and two spare words
    header.rowsOffset = reader.U32();
    header.infoSize = reader.U32();
    header.width = reader.I32();
    header.height = reader.I32();
    header.planes = reader.U16();
    header.bitsPerPixel = reader.U16();
    header.compression = reader.U32();
    if (header.HasKnownInfoSize()) {
        // A longer information header pushes the colours back: size 40 puts them at 54, size 124
        // at 138.
        reader.Seek(static_cast<std::size_t>(header.GetColorTableOffset()));
        for (std::uint32_t& color : header.colors)
            color = reader.U32() & 0xFFFFFF;
    }
    return reader.Ok() ? std::optional(header) : std::nullopt;
}

Bytes BmpHeader::ToBytes() const
{
    ByteWriter writer;
    writer.U16(signature);
    // For 1728 by 2200 the stride is 1759 / 32 * 4 = 216, and the size 62 + 475200 = 475262.
    writer.U32(static_cast<std::uint32_t>(Size + GetStride() * GetLines()));
    writer.U32(0);
    writer.U32(Size);
    writer.U32(InfoHeaderSize);
    writer.I32(width);
    writer.I32(height);
    writer.U16(1);
    writer.U16(1);
    writer.Zeros(24); // compression, image size, resolutions and colour counts
    for (const std::uint32_t color : {0x000000u, 0xFFFFFFu})
        writer.U32(color);
    return writer.Take();
}

bool BmpHeader::IsPage() const
{
    // A height of INT32_MIN comes back as 0 lines and so fails the test for at least one.
    const int lines = GetLines();
    return HasKnownInfoSize() && signature == Signature && planes == 1 && bitsPerPixel == 1 && compression == 0 &&
           width >= 1 && width <= MaxPageWidth && lines >= 1 && lines <= MaxPageRows &&
           rowsOffset >= GetColorTableOffset();
}

bool BmpHeader::IsInverted() const
{
    return Lightness(colors[0]) > Lightness(colors[1]);
}

} // namespace kvx
