/*
 * Turns a page's despeckle level into a count limit and whitens, in place, black pixels whose
 * count stays below that limit. DespeckleStrip works on one band at a time and keeps its memory of
 * pixels in a buffer that the caller owns and passes in again for the next band.
 */
#include "view/imaging/Despeckle.h"

#include <algorithm>
#include <cassert>

namespace kvx {

int CleanupLevel(int pageLevel, CleanupDegree degree)
{
    // A level of 3 becomes 2, 3 or 4 for light, medium and heavy; a level of 0 stays 0 for light.
    const int step = degree == CleanupDegree::Light ? -1 : degree == CleanupDegree::Heavy ? 1 : 0;
    return std::max(0, pageLevel + step);
}

namespace {

/// A set bit is white.
inline std::uint8_t Black(const std::uint8_t* row, int column)
{
    return ((row[column / 8] >> (7 - column % 8)) & 1) ? 0 : 1;
}

} // namespace

void DespeckleStrip(std::uint8_t* bits, std::span<std::uint8_t> state, int firstByte, int byteCount, int stride,
                    int lines, int level)
{
    const int columns = byteCount * 8;
    // The caller must see to this size: the check vanishes in builds with NDEBUG, and state is
    // then indexed unchecked.
    assert(static_cast<int>(state.size()) >= columns);
    const auto limit = static_cast<unsigned>(std::max(level, 0));
    // Each round reads the row below as well, so a band of fewer than two rows is left as it is.
    for (int r = 0; r + 1 < lines; ++r) {
        std::uint8_t* row = bits + r * stride + firstByte;
        const std::uint8_t* below = row + stride;
        const bool lastPair = r == lines - 2;
        for (int c = 1; c + 1 < columns; ++c) {
            // A white byte changes nothing; it only leaves its columns' state white. Most of a page is white.
            if (c % 8 == 0 && c / 8 <= byteCount - 2 && row[c / 8] == 0xFF) {
                state[c - 1] = Black(row, c - 1);
                std::fill_n(state.begin() + c, 8, std::uint8_t{0});
                if (!lastPair)
                    state[c + 8] = Black(row, c + 8);
                // Together with the loop's own increment this moves on by 8 columns, to the start
                // of the next byte.
                c += 7;
                continue;
            }
            unsigned k = state[c - 1];
            state[c - 1] = Black(row, c - 1);
            k += state[c - 1] + Black(below, c - 1);
            k += state[c];
            state[c] = Black(row, c);
            k += state[c] + Black(below, c);
            if (!lastPair) {
                k += state[c + 1];
                state[c + 1] = Black(row, c + 1);
                k += state[c + 1] + Black(below, c + 1);
            }
            // The comparison is strict, so a limit of 0 whitens nothing. Column 10, for example,
            // sets mask 0x20 in byte 1.
            if (state[c] == 1 && k < limit)
                row[c / 8] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
        }
    }
}

} // namespace kvx
