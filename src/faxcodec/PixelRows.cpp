/*
 * Converts between rows and whole bytes of page bits, raw or PCX. PixelReader::Next has Unpack
 * fill a row-sized buffer from the input at hand and makes a Row once it is full; m_room and the
 * PCX run state keep the place between supplies. The writers paint a row into bytes first.
 */
#include "faxcodec/PixelRows.h"

#include <algorithm>

namespace kvx::codec {

namespace {

// A PCX byte with both high bits set is a count; the byte to repeat follows it.
constexpr std::uint8_t PcxCountMark = 0xC0;
constexpr int PcxLongestRun = 0x3F;

} // namespace

PixelReader::PixelReader(int width, int bytesPerRow)
    : m_pixels(static_cast<std::size_t>(bytesPerRow)), m_room(m_pixels), m_row(width)
{
}

void PixelReader::Supply(std::span<const std::uint8_t> bytes)
{
    m_input = bytes;
    m_ended = bytes.empty();
}

Fetch PixelReader::Next()
{
    Unpack(m_input, m_room);
    // Input that ends inside a row drops the part already gathered.
    if (!m_room.empty())
        return m_ended ? Fetch::End : Fetch::NeedInput;
    m_room = m_pixels;
    m_row.AssignPixels(m_pixels.data());
    return Fetch::Row;
}

void RawReader::Unpack(std::span<const std::uint8_t>& input, std::span<std::uint8_t>& room)
{
    const std::size_t count = std::min(input.size(), room.size());
    std::copy_n(input.begin(), count, room.begin());
    input = input.subspan(count);
    room = room.subspan(count);
}

void PcxReader::Unpack(std::span<const std::uint8_t>& input, std::span<std::uint8_t>& room)
{
    while (!room.empty()) {
        // The bytes C3 00 set m_repeats to 3, then m_value to 0. Repeats that find no room wait
        // for the next row and need no further input.
        if (m_repeats > 0 && !m_valueDue) {
            const std::size_t count = std::min(m_repeats, room.size());
            std::fill_n(room.begin(), count, m_value);
            room = room.subspan(count);
            m_repeats -= count;
            continue;
        }
        if (input.empty())
            return;
        m_value = input.front();
        input = input.subspan(1);
        if (m_valueDue) {
            m_valueDue = false;
        } else {
            m_valueDue = m_value >= PcxCountMark;
            m_repeats = m_valueDue ? m_value & PcxLongestRun : 1;
        }
    }
}

RawWriter::RawWriter(int width, int bytesPerRow) : m_painter(width, bytesPerRow) {}

PcxWriter::PcxWriter(int width, int bytesPerRow)
    : m_painter(width, bytesPerRow), m_buffer(static_cast<std::size_t>(bytesPerRow) * 2)
{
}

std::span<const std::uint8_t> PcxWriter::Write(const Row& row)
{
    const std::span<const std::uint8_t> pixels = m_painter.Paint(row);
    auto out = m_buffer.begin();
    for (auto next = pixels.begin(); next != pixels.end();) {
        const std::uint8_t value = *next;
        int count = 1;
        // The increment also happens when the loop stops, so `next` ends on the first byte not
        // counted. 216 equal bytes give runs of 63, 63, 63 and 27.
        while (++next != pixels.end() && *next == value && count < PcxLongestRun)
            ++count;
        // A lone byte from C0 up needs a count of 1, or it would be read as a count itself.
        if (count > 1 || value >= PcxCountMark)
            *out++ = static_cast<std::uint8_t>(PcxCountMark | count);
        *out++ = value;
    }
    return {m_buffer.begin(), out};
}

} // namespace kvx::codec
