/*
 * Turns the 128 header bytes into fields and back, and derives the row size from the width.
 * Parse() and ToBytes() go through the fields in the same order, which is the layout in the file,
 * so a change to one needs the same change in the other.
 */
#include "pagefile/pcx/PcxHeader.h"

#include "pagefile/image/PageBits.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

#include <algorithm>

namespace kvx {

std::optional<PcxHeader> PcxHeader::Parse(ByteSpan bytes)
{
    ByteReader reader(bytes);
    PcxHeader header;
    for (std::uint8_t* field : {&header.manufacturer, &header.version, &header.encoding, &header.bitsPerPixel})
        *field = reader.U8();
    for (std::uint16_t* field : {&header.left, &header.top, &header.right, &header.bottom, &header.horizontalResolution,
                                 &header.verticalResolution})
        *field = reader.U16();
    reader.Read(header.colorMap);
    header.reserved = reader.U8();
    header.planes = reader.U8();
    header.bytesPerLine = reader.U16();
    reader.Read(header.filler);
    // One test after all the reads covers input that ends at any field.
    return reader.Ok() ? std::optional(header) : std::nullopt;
}

void PcxHeader::SetWidth(int width)
{
    // The edge is the last column itself: a width of 1728 is stored as 1727.
    right = static_cast<std::uint16_t>(width - 1);
    bytesPerLine = static_cast<std::uint16_t>(RowBytesFor(width));
}

int PcxHeader::RowBytesFor(int width)
{
    // Rounds up to an even count: 217 bytes become 218, while 216 stay 216.
    return (BytesPerRow(width) + 1) / 2 * 2;
}

int PcxHeader::GetRowBytes() const
{
    // For 1728 pixels, a stored 220 is taken as padding and gives 220, but a stored 0 gives 216.
    return std::max<int>(bytesPerLine, BytesPerRow(GetWidth()));
}

Bytes PcxHeader::ToBytes() const
{
    ByteWriter writer;
    for (const std::uint8_t field : {manufacturer, version, encoding, bitsPerPixel})
        writer.U8(field);
    for (const std::uint16_t field : {left, top, right, bottom, horizontalResolution, verticalResolution})
        writer.U16(field);
    writer.Write(colorMap);
    writer.U8(reserved);
    writer.U8(planes);
    writer.U16(bytesPerLine);
    writer.Write(filler);
    return writer.Take();
}

} // namespace kvx
