#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace kvx::codec {

constexpr std::uint64_t SwapBytes(std::uint64_t word)
{
    return __builtin_bswap64(word);
}

/// Eight bytes as one word; `Order` says at which end of it the first byte lies.
template <std::endian Order>
std::uint64_t LoadWord(const std::uint8_t* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return Order == std::endian::native ? word : SwapBytes(word);
}

template <std::endian Order>
void StoreWord(std::uint8_t* bytes, std::uint64_t word)
{
    if constexpr (Order != std::endian::native)
        word = SwapBytes(word);
    std::memcpy(bytes, &word, sizeof word);
}

/// Mirrors each of a word's eight bytes.
constexpr std::uint64_t MirrorBytes(std::uint64_t word)
{
    word = (word & 0x5555555555555555) << 1 | (word >> 1 & 0x5555555555555555);
    word = (word & 0x3333333333333333) << 2 | (word >> 2 & 0x3333333333333333);
    return (word & 0x0F0F0F0F0F0F0F0F) << 4 | (word >> 4 & 0x0F0F0F0F0F0F0F0F);
}

/// Turns bytes filled low bit first into bytes filled high bit first, and back.
inline void MirrorBytes(std::span<std::uint8_t> bytes)
{
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(MirrorBytes(byte));
}

/// A code word, its first bit lowest.
struct Code {
    std::uint32_t bits : 27 = 0;
    std::uint32_t length : 5 = 0;
};

/// Reads bits, low bit first, with no check of its own: see CodedInput for what makes that safe.
class BitReader {
public:
    /// How many bits may be looked at or skipped after a refill.
    static constexpr unsigned Window = 56;

    BitReader(const std::uint8_t* data, std::size_t position) : m_data(data), m_next(data + position / 8)
    {
        Refill();
        Skip(position % 8);
        Refill();
    }

    void Refill()
    {
        m_bits |= LoadWord<std::endian::little>(m_next) << m_count;
        m_next += (63 - m_count) / 8;
        m_count |= Window;
    }

    std::uint64_t Peek(unsigned count) const { return m_bits & ((std::uint64_t{1} << count) - 1); }
    bool StartsWith(Code code) const { return Peek(code.length) == code.bits; }

    void Skip(unsigned count)
    {
        m_bits >>= count;
        m_count -= count;
    }

    /// In bits from the start of the data.
    std::size_t Position() const { return static_cast<std::size_t>(m_next - m_data) * 8 - m_count; }

private:
    const std::uint8_t* m_data;
    const std::uint8_t* m_next;
    std::uint64_t m_bits = 0;
    unsigned m_count = 0;
};

/// Writes bits, low bit first, into a buffer that has eight bytes to spare.
class BitWriter {
public:
    explicit BitWriter(std::uint8_t* buffer) : m_next(buffer) {}

    /// At most 56 bits may be put between two flushes.
    void Put(Code code)
    {
        m_bits |= std::uint64_t{code.bits} << m_count;
        m_count += code.length;
    }

    /// Writes out the whole bytes and keeps the rest.
    void Flush()
    {
        StoreWord<std::endian::little>(m_next, m_bits);
        m_next += m_count / 8;
        m_bits >>= m_count & ~7U;
        m_count %= 8;
    }

    /// Fills the last byte with zeros and writes it out.
    void Align()
    {
        Flush();
        m_count = (m_count + 7) & ~7U;
        Flush();
    }

    /// The bytes written out since `buffer`; writing goes on at `buffer` again.
    std::span<std::uint8_t> Take(std::uint8_t* buffer)
    {
        const std::span<std::uint8_t> written(buffer, m_next);
        m_next = buffer;
        return written;
    }

private:
    std::uint8_t* m_next;
    std::uint64_t m_bits = 0;
    unsigned m_count = 0;
};

} // namespace kvx::codec
