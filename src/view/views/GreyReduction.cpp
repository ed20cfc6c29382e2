#include "view/views/GreyReduction.h"

#include <algorithm>
#include <bit>

namespace kvx {
namespace {

/// For each byte value, the black pixels of its left and right halves, in the high and low byte: four rows summed
/// still fit.
constexpr std::array<std::uint16_t, 256> HalfCounts = [] {
    std::array<std::uint16_t, 256> counts{};
    for (unsigned value = 0; value < 256; ++value) {
        const auto black = [value](unsigned mask) { return static_cast<unsigned>(std::popcount(~value & mask)); };
        counts[value] = static_cast<std::uint16_t>(black(0xF0) << 8 | black(0x0F));
    }
    return counts;
}();

/// For each byte value, the black pixels of its four pairs, a byte each with the leftmost pair highest: two rows
/// summed still fit.
constexpr std::array<std::uint32_t, 256> PairCounts = [] {
    std::array<std::uint32_t, 256> counts{};
    for (unsigned value = 0; value < 256; ++value) {
        std::uint32_t packed = 0;
        for (int pair = 0; pair < 4; ++pair) {
            const unsigned mask = 0xC0u >> (2 * pair);
            packed = packed << 8 | static_cast<std::uint32_t>(std::popcount(~value & mask));
        }
        counts[value] = packed;
    }
    return counts;
}();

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
    const std::uint8_t* second = rows + stride;
    const std::uint8_t* third = second + stride;
    const std::uint8_t* fourth = third + stride;
    for (int j = 0; j < bytes; ++j) {
        const unsigned counts =
            HalfCounts[rows[j]] + HalfCounts[second[j]] + HalfCounts[third[j]] + HalfCounts[fourth[j]];
        // Sixteen does not fit into the four bits that a block had; it shows as black all the same.
        *out++ = grey[std::min(counts >> 8, 15u)];
        *out++ = grey[std::min(counts & 0xFF, 15u)];
    }
}

void ReduceRowsTo4Grey(const std::uint8_t* rows, int stride, int bytes, std::uint8_t* out)
{
    const std::array<std::uint8_t, 5>& grey = Grey4Levels();
    const std::uint8_t* second = rows + stride;
    for (int j = 0; j < bytes; ++j) {
        const std::uint32_t counts = PairCounts[rows[j]] + PairCounts[second[j]];
        *out++ = grey[counts >> 24];
        *out++ = grey[counts >> 16 & 0xFF];
        *out++ = grey[counts >> 8 & 0xFF];
        *out++ = grey[counts & 0xFF];
    }
}

} // namespace kvx
