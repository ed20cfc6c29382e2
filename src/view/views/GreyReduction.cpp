#include "view/views/GreyReduction.h"

#include <algorithm>
#include <bit>

namespace kvx {
namespace {

/// The black pixels of each byte value, a set bit being white.
constexpr std::array<std::uint8_t, 256> ZeroCounts = [] {
    std::array<std::uint8_t, 256> counts{};
    for (unsigned value = 0; value < 256; ++value)
        counts[value] = static_cast<std::uint8_t>(8 - std::popcount(value));
    return counts;
}();

constexpr std::array<std::uint8_t, 4> PairMasks{0x3F, 0xCF, 0xF3, 0xFC};

} // namespace

const std::array<std::uint8_t, 16>& Grey16Levels()
{
    static constexpr std::array<std::uint8_t, 16> levels = [] {
        std::array<std::uint8_t, 16> grey{};
        for (int count = 0; count < 14; ++count)
            grey[count] = static_cast<std::uint8_t>(255 - 16 * count);
        return grey;
    }();
    return levels;
}

const std::array<std::uint8_t, 5>& Grey4Levels()
{
    static constexpr std::array<std::uint8_t, 5> levels{255, 191, 127, 0, 0};
    return levels;
}

void ReduceRowsTo16Grey(const std::uint8_t* rows, int stride, int bytes, std::uint8_t* out)
{
    const std::array<std::uint8_t, 16>& grey = Grey16Levels();
    for (int j = 0; j < bytes; ++j) {
        int left = 0;
        int right = 0;
        for (int row = 0; row < 4; ++row) {
            const std::uint8_t byte = rows[row * stride + j];
            left += ZeroCounts[byte | 0x0F];
            right += ZeroCounts[byte | 0xF0];
        }
        // Sixteen does not fit into the four bits that a block had; it shows as black all the same.
        *out++ = grey[std::min(left, 15)];
        *out++ = grey[std::min(right, 15)];
    }
}

void ReduceRowsTo4Grey(const std::uint8_t* rows, int stride, int bytes, std::uint8_t* out)
{
    const std::array<std::uint8_t, 5>& grey = Grey4Levels();
    for (int j = 0; j < bytes; ++j) {
        const std::uint8_t top = rows[j];
        const std::uint8_t bottom = rows[stride + j];
        // Each pixel pair of both rows, the six other bits set.
        for (const std::uint8_t others : PairMasks)
            *out++ = grey[ZeroCounts[top | others] + ZeroCounts[bottom | others]];
    }
}

} // namespace kvx
