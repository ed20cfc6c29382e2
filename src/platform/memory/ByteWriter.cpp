/*
 * Appends fields to a growing buffer. Numbers go in as zeros that are then patched, so new and
 * overwritten numbers share one byte order.
 */
#include "platform/memory/ByteWriter.h"

#include "platform/memory/Windows1252.h"

#include <algorithm>
#include <climits>

namespace kvx {

void ByteWriter::Write(ByteSpan bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Zeros(std::size_t count)
{
    m_bytes.resize(m_bytes.size() + count);
}

void ByteWriter::Field(ByteSpan bytes, std::size_t width)
{
    // Without this, width - 1 would wrap around to a huge count.
    if (width == 0)
        return;
    // With a width of 4, ten bytes keep 3 and gain one zero; two bytes keep 2 and gain two.
    const std::size_t kept = std::min(bytes.size(), width - 1);
    Write(bytes.first(kept));
    Zeros(width - kept);
}

void ByteWriter::Text(QStringView text, std::size_t width)
{
    Field(ToWindows1252(text), width);
}

void ByteWriter::Number(std::uint32_t value, std::size_t width)
{
    Zeros(width);
    Patch(Size() - width, value, width);
}

void ByteWriter::Patch(std::size_t position, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        m_bytes.at(position + i) = static_cast<std::uint8_t>(value >> (i * CHAR_BIT));
}

} // namespace kvx
