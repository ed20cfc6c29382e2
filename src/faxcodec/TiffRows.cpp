/*
 * Reads and writes rows of T.4 runs that start on byte boundaries, leaving the runs themselves to
 * ReadRunLine and WriteRunLine.
 */
#include "faxcodec/TiffRows.h"

#include "faxcodec/RunCodes.h"
#include "faxcodec/RunLines.h"

namespace kvx::codec {

TiffRowsReader::TiffRowsReader(int width) : m_row(width) {}

Fetch TiffRowsReader::Next()
{
    BitReader bits = m_input.Bits();
    const bool complete = ReadRunLine(bits, m_row);
    // A row that fails near the end of the bytes may only be cut short, so damage is reported only
    // with a whole code's length to spare.
    if (!m_input.Holds(bits, complete ? 0 : LongestRunCode))
        return m_input.Exhausted();
    if (!complete)
        return Fetch::Damaged;
    // Skips the fill bits: a row ending at bit 17 uses 24.
    m_input.UseUpTo((bits.Position() + 7) / 8 * 8);
    return Fetch::Row;
}

TiffRowsWriter::TiffRowsWriter(int width) : m_buffer(CodedLineCapacity(width)) {}

std::span<const std::uint8_t> TiffRowsWriter::Write(const Row& row)
{
    BitWriter bits(m_buffer.data());
    WriteRunLine(bits, row);
    bits.Align();
    const std::span<std::uint8_t> bytes = bits.Take(m_buffer.data());
    MirrorBytes(bytes);
    return bytes;
}

} // namespace kvx::codec
