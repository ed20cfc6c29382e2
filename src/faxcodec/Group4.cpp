#include "faxcodec/Group4.h"

#include "faxcodec/RunCodes.h"
#include "faxcodec/RunLines.h"

#include <utility>

// The names are those of T.6: a0 is how far the line is coded, a1 and a2 are its next changes, b1 is the first change
// of the line above that lies right of a0 and leads away from a0's colour, and b2 the one after it. Here `b` points
// at b1, so a0 is black exactly when `b` is at an odd place.

namespace kvx::codec {

namespace {

constexpr Code PassCode = ParseCode("0001");
constexpr Code HorizontalCode = ParseCode("001");
constexpr Code Eofb = ParseCode("000000000001000000000001");

/// Vertical mode by a1 - b1 + MaxShift.
constexpr int MaxShift = 3;
constexpr std::array VerticalCodes{ParseCode("0000010"), ParseCode("000010"), ParseCode("010"),    ParseCode("1"),
                                   ParseCode("011"),     ParseCode("000011"), ParseCode("0000011")};
constexpr unsigned LongestModeCode = 7;

/// A vertical mode code; the length is 0 for anything else.
struct Vertical {
    std::uint8_t length = 0;
    std::int8_t shift = 0;
};

constexpr auto VerticalByBits = [] {
    std::array<Vertical, 1U << LongestModeCode> table{};
    int shift = -MaxShift;
    for (const Code code : VerticalCodes) {
        for (std::size_t bits = code.bits; bits < table.size(); bits += std::size_t{1} << code.length)
            table[bits] = {static_cast<std::uint8_t>(code.length), static_cast<std::int8_t>(shift)};
        ++shift;
    }
    return table;
}();

/// Finds b1 again after a0, still within the line, has moved and kept its colour.
const int* SkipTo(const int* b, int a0)
{
    while (*b <= a0)
        b += 2;
    return b;
}

/// The same after a0 has changed colour: the change before the old b1 may be the new one.
const int* TurnTo(const int* b, int a0)
{
    if (b[-1] > a0) [[unlikely]]
        return b - 1;
    return SkipTo(b + 1, a0);
}

/// The codes of a0's colour and of the other.
std::pair<const RunTables&, const RunTables&> ColoursAt(const int* b, const int* above)
{
    if ((b - above) % 2 == 0)
        return {WhiteRuns, BlackRuns};
    return {BlackRuns, WhiteRuns};
}

bool ReadLine(BitReader& reader, const Row& rowAbove, Row& row)
{
    BitReader bits = reader;
    RowBuilder changes(row);
    const int width = row.Width();
    const int* const above = rowAbove.Changes().data();
    const int* b = above;
    int a0 = 0;
    // Empty runs are legal, but endless ones must not make a line of endless length.
    for (int codesLeft = 2 * width; codesLeft >= 0; --codesLeft) {
        bits.Refill();
        if (const Vertical mode = VerticalByBits[bits.Peek(LongestModeCode)]; mode.length != 0) [[likely]] {
            bits.Skip(mode.length);
            const int a1 = *b + mode.shift;
            if (a1 < a0)
                break;
            a0 = a1;
            if (a0 >= width)
                break;
            changes.Toggle(a0);
            b = TurnTo(b, a0);
        } else if (bits.StartsWith(HorizontalCode)) {
            bits.Skip(HorizontalCode.length);
            const auto [own, other] = ColoursAt(b, above);
            const int a1 = a0 + ReadRun(bits, own);
            a0 = a1 + ReadRun(bits, other);
            if (a1 < width)
                changes.Toggle(a1);
            if (a0 >= width)
                break;
            changes.Toggle(a0);
            b = SkipTo(b, a0);
        } else if (bits.StartsWith(PassCode)) {
            bits.Skip(PassCode.length);
            a0 = b[1];
            if (a0 >= width)
                break;
            b += 2;
        } else {
            break;
        }
    }
    changes.Finish();
    reader = bits;
    return a0 == width;
}

void WriteLine(BitWriter& writer, const Row& rowAbove, const Row& row)
{
    BitWriter bits = writer;
    const int width = row.Width();
    const int* const above = rowAbove.Changes().data();
    const int* b = above;
    const int* a = row.Changes().data();
    int a0 = 0;
    for (;; bits.Flush()) {
        const int a1 = *a;
        if (b[1] < a1) {
            bits.Put(PassCode);
            a0 = b[1];
            b += 2;
        } else if (const auto mode = static_cast<unsigned>(a1 - *b + MaxShift); mode < VerticalCodes.size()) {
            bits.Put(VerticalCodes[mode]);
            a0 = a1;
            if (a0 == width)
                break;
            ++a;
            b = TurnTo(b, a0);
        } else {
            const auto [own, other] = ColoursAt(b, above);
            bits.Put(HorizontalCode);
            PutRun(bits, own, a1 - a0);
            a0 = a[1];
            PutRun(bits, other, a0 - a1);
            if (a0 == width)
                break;
            a += 2;
            b = SkipTo(b, a0);
        }
    }
    bits.Flush();
    writer = bits;
}

} // namespace

Group4Reader::Group4Reader(int width) : m_row(width), m_attempt(width) {}

Fetch Group4Reader::Next()
{
    BitReader bits = m_input.Bits();
    if (bits.StartsWith(Eofb))
        return Fetch::End;
    const bool complete = ReadLine(bits, m_row, m_attempt);
    if (!m_input.Holds(bits, complete ? 0 : Eofb.length))
        return m_input.Exhausted();
    if (!complete)
        return Fetch::Damaged;
    m_input.UseUpTo(bits.Position());
    std::swap(m_row, m_attempt);
    return Fetch::Row;
}

Group4Writer::Group4Writer(int width) : m_buffer(CodedLineCapacity(width)), m_bits(m_buffer.data()), m_above(width) {}

std::span<const std::uint8_t> Group4Writer::Write(const Row& row)
{
    WriteLine(m_bits, m_above, row);
    m_above.Assign(row);
    return m_bits.Take(m_buffer.data());
}

std::span<const std::uint8_t> Group4Writer::Finish()
{
    m_bits.Put(Eofb);
    m_bits.Align();
    return m_bits.Take(m_buffer.data());
}

} // namespace kvx::codec
