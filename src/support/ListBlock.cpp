/*
 * Reads and writes the six-byte header that file-set lists and record lists share. A list is built
 * by taking the writer from Begin(), adding the entries and handing it to Finish(), which fills in
 * the size.
 */
#include "support/ListBlock.h"

#include <algorithm>

namespace kvx::ListBlock {
namespace {

// In a little-endian field 0x0954 lies as 'T', then the tab.
constexpr std::uint16_t Tag = 'T' | '\t' << 8;
constexpr std::size_t TotalSizeOffset = 2;
constexpr std::size_t CountOffset = 4;

std::uint16_t HeaderField(ByteSpan bytes, std::size_t offset)
{
    ByteReader reader(bytes);
    reader.Seek(offset);
    return reader.U16();
}

} // namespace

bool HasTag(ByteSpan bytes)
{
    return ByteReader(bytes).U16() == Tag;
}

std::uint16_t TotalSize(ByteSpan bytes)
{
    return HeaderField(bytes, TotalSizeOffset);
}

std::uint16_t Count(ByteSpan bytes)
{
    return HeaderField(bytes, CountOffset);
}

std::optional<ByteReader> Entries(ByteSpan bytes)
{
    const std::size_t total = TotalSize(bytes);
    if (!HasTag(bytes) || total < HeaderSize || bytes.size() < HeaderSize)
        return std::nullopt;
    // The smaller bound wins: a total of 20 in a block of 12 bytes gives a reader over 12.
    ByteReader reader(bytes.first(std::min(total, bytes.size())));
    reader.Skip(HeaderSize);
    return reader;
}

ByteWriter Begin(std::uint16_t count)
{
    ByteWriter writer;
    writer.U16(Tag);
    writer.U16(0);
    writer.U16(count);
    return writer;
}

std::optional<Bytes> Finish(ByteWriter writer)
{
    if (writer.Size() > MaxSize)
        return std::nullopt;
    writer.PatchU16(TotalSizeOffset, static_cast<std::uint16_t>(writer.Size()));
    return writer.Take();
}

} // namespace kvx::ListBlock
