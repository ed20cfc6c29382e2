#include "pagefile/image/PageBits.h"

#include <algorithm>
#include <bit>

namespace kvx {

namespace {

template <class Function>
constexpr std::array<std::uint8_t, 256> TableOf(Function function)
{
    std::array<std::uint8_t, 256> table{};
    for (unsigned value = 0; value < table.size(); ++value)
        table[value] = static_cast<std::uint8_t>(function(value));
    return table;
}

constexpr auto ReversedBits = TableOf([](unsigned value) {
    unsigned reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        reversed |= ((value >> bit) & 1) << (7 - bit);
    return reversed;
});

/// The `count` pixels from `x` on, at most 8, in the low bits. Reads no byte that holds none of them.
unsigned PixelsAt(const std::uint8_t* row, int x, int count)
{
    const int end = x % 8 + count;
    const unsigned pair = row[x / 8] << 8 | (end > 8 ? row[x / 8 + 1] : 0);
    return (pair >> (16 - end)) & ((1U << count) - 1);
}

} // namespace

constinit const std::array<std::uint8_t, 256> g_abZeroBitCount =
    TableOf([](unsigned value) { return 8 - std::popcount(value); });

void ReverseBandBytes(ByteSpan source, std::uint8_t* target)
{
    std::transform(source.rbegin(), source.rend(), target, [](std::uint8_t byte) { return ReversedBits[byte]; });
}

void CopyRowBits(const std::uint8_t* source, int sourceX, std::uint8_t* target, int targetX, int count)
{
    // Whole rows and areas that start on a byte, as a page printed whole, copy their whole bytes at once.
    if (sourceX % 8 == 0 && targetX % 8 == 0 && count >= 8) {
        const int bytes = count / 8;
        std::copy_n(source + sourceX / 8, bytes, target + targetX / 8);
        sourceX += bytes * 8;
        targetX += bytes * 8;
        count -= bytes * 8;
    }
    while (count > 0) {
        const int taken = std::min(count, 8 - targetX % 8);
        const int shift = 8 - targetX % 8 - taken;
        const unsigned mask = ((1U << taken) - 1) << shift;
        std::uint8_t& byte = target[targetX / 8];
        byte = static_cast<std::uint8_t>((byte & ~mask) | PixelsAt(source, sourceX, taken) << shift);
        sourceX += taken;
        targetX += taken;
        count -= taken;
    }
}

} // namespace kvx
