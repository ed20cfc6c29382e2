/*
 * Decodes little-endian numbers, raw runs and text from a span. The reads all go through Take(),
 * which alone checks the bounds before it moves the position.
 */
#include "platform/memory/ByteReader.h"

#include "platform/memory/Windows1252.h"

#include <algorithm>
#include <climits>

namespace kvx {

std::uint8_t ByteReader::U8()
{
    return static_cast<std::uint8_t>(Number(sizeof(std::uint8_t)));
}

std::uint16_t ByteReader::U16()
{
    return static_cast<std::uint16_t>(Number(sizeof(std::uint16_t)));
}

std::uint32_t ByteReader::U32()
{
    return Number(sizeof(std::uint32_t));
}

ByteSpan ByteReader::Take(std::size_t count)
{
    // Remaining() is 0 after a failure, so a later read of one byte or more ends here too.
    if (count > Remaining()) {
        Fail();
        return {};
    }
    const ByteSpan taken = m_bytes.subspan(m_position, count);
    m_position += count;
    return taken;
}

void ByteReader::Read(MutableByteSpan target)
{
    // Take() gives all of the target's bytes or none, so the fill below has work only after a
    // failure.
    const auto filled = std::ranges::copy(Take(target.size()), target.begin()).out;
    std::fill(filled, target.end(), 0);
}

QString ByteReader::Text(std::size_t width)
{
    return FromWindows1252(UpToZero(Take(width)));
}

void ByteReader::Seek(std::size_t position)
{
    if (position > m_bytes.size())
        Fail();
    else
        m_position = position;
}

std::uint32_t ByteReader::Number(std::size_t width)
{
    std::uint32_t value = 0;
    int shift = 0;
    // The lowest byte comes first: 0x34, 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
    for (const std::uint32_t byte : Take(width)) {
        value |= byte << shift;
        shift += CHAR_BIT;
    }
    return value;
}

} // namespace kvx
