#pragma once

#include "faxcodec/Bits.h"
#include "faxcodec/RowStream.h"

#include <vector>

namespace kvx::codec {

enum class BitOrder { LowFirst, HighFirst };

/// The coded bits that a reader has been given and has not used yet.
///
/// Zeros follow them. No code word is all zeros, so a decoder that runs off the end stops by itself and its inner
/// loop needs no bounds check. It decodes a whole row, asks afterwards whether the bits were really there, and if
/// they were not starts that row again after the next supply.
class CodedInput {
public:
    explicit CodedInput(BitOrder order = BitOrder::LowFirst);

    /// No bytes end the input. Readers and positions from before no longer hold.
    void Supply(std::span<const std::uint8_t> bytes);

    /// A reader at the first unused bit.
    BitReader Bits() const { return {m_bytes.data(), m_position}; }

    /// Marks everything before a reader's position as used.
    void UseUpTo(std::size_t position) { m_position = position; }

    /// Whether all that `bits` has read, and `ahead` bits more, were supplied.
    bool Holds(const BitReader& bits, unsigned ahead = 0) const { return bits.Position() + ahead <= m_size * 8; }

    /// Moves behind the next EOL, over whatever comes first. False when none has been supplied yet.
    [[nodiscard]] bool SkipPastEol();

    std::size_t UnusedBits() const { return m_size * 8 - m_position; }
    bool Ended() const { return m_ended; }

    /// What a reader answers when the bits have run out.
    Fetch Exhausted() const { return m_ended ? Fetch::End : Fetch::NeedInput; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    BitOrder m_order;
    bool m_ended = false;
};

} // namespace kvx::codec
