#include "faxcodec/CodedInput.h"

#include "faxcodec/RunCodes.h"

namespace kvx::codec {

namespace {

// A code word may end in the padding, and a reader loads up to two words beyond its position.
constexpr std::size_t Padding = 32;

} // namespace

CodedInput::CodedInput(BitOrder order) : m_bytes(Padding), m_order(order) {}

void CodedInput::Supply(std::span<const std::uint8_t> bytes)
{
    m_ended = bytes.empty();

    m_bytes.resize(m_size);
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position / 8));
    m_position %= 8;

    m_size = m_bytes.size() + bytes.size();
    m_bytes.reserve(m_size + Padding);
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    if (m_order == BitOrder::HighFirst)
        MirrorBytes(std::span(m_bytes).last(bytes.size()));
    m_bytes.resize(m_size + Padding);
}

bool CodedInput::SkipPastEol()
{
    for (;;) {
        const BitReader bits = Bits();
        if (const std::uint64_t window = bits.Peek(BitReader::Window); window != 0) {
            const auto zeros = static_cast<unsigned>(std::countr_zero(window));
            m_position += zeros + 1;
            if (zeros >= EolZeros)
                return true;
        } else if (Holds(bits, BitReader::Window)) {
            m_position += BitReader::Window - EolZeros;
        } else {
            return false;
        }
    }
}

} // namespace kvx::codec
