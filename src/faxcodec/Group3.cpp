#include "faxcodec/Group3.h"

#include "faxcodec/RunCodes.h"
#include "faxcodec/RunLines.h"

#include <utility>

namespace kvx::codec {

namespace {

// Fewer than a sender writes, so that an ending with a damaged or missing EOL is still recognised.
constexpr int EolsTakenAsEnd = 4;

} // namespace

Fetch ReadGroup3Line(CodedInput& input, Row& row)
{
    BitReader bits = input.Bits();
    const bool complete = ReadRunLine(bits, row) && input.Holds(bits);
    const bool lastBits = !input.Holds(bits, LongestRunCode);
    if (lastBits && !(complete && input.Ended()))
        return input.Exhausted();

    // Damage can add up to the width by chance, but then no EOL follows. A damaged line may have eaten
    // into its EOL, so the search for that has to start where the line did.
    bits.Refill();
    if (!complete || (!lastBits && bits.Peek(EolZeros) != 0))
        return Fetch::Damaged;
    input.UseUpTo(bits.Position());
    return Fetch::Row;
}

Group3Reader::Group3Reader(int width) : m_row(width), m_attempt(width) {}

Fetch Group3Reader::Next()
{
    for (;;) {
        if (!m_afterEol) {
            if (!m_input.SkipPastEol())
                return m_input.Exhausted();
            if (m_pageBegun && ++m_eolsInARow == EolsTakenAsEnd)
                return Fetch::End;
            m_afterEol = true;
        }
        const BitReader bits = m_input.Bits();
        if (bits.Peek(EolZeros) != 0)
            return ReadLine();
        if (!m_input.Holds(bits, EolZeros))
            return m_input.Exhausted();
        m_afterEol = false;
    }
}

Fetch Group3Reader::ReadLine()
{
    const Fetch fetch = ReadGroup3Line(m_input, m_attempt);
    if (fetch == Fetch::Row)
        std::swap(m_row, m_attempt);
    else if (fetch != Fetch::Damaged)
        return fetch;
    m_afterEol = false;
    m_pageBegun = true;
    m_eolsInARow = 0;
    return Fetch::Row;
}

Group3Writer::Group3Writer(int width) : m_buffer(CodedLineCapacity(width)), m_bits(m_buffer.data()) {}

std::span<const std::uint8_t> Group3Writer::Write(const Row& row)
{
    m_bits.Put(Eol);
    m_bits.Flush();
    WriteRunLine(m_bits, row);
    return m_bits.Take(m_buffer.data());
}

std::span<const std::uint8_t> Group3Writer::Finish()
{
    for (int i = 0; i < EolsEndingPage; ++i) {
        m_bits.Put(Eol);
        m_bits.Flush();
    }
    m_bits.Align();
    return m_bits.Take(m_buffer.data());
}

} // namespace kvx::codec
