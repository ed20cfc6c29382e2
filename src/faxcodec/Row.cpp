#include "faxcodec/Row.h"

#include "faxcodec/Bits.h"

#include <algorithm>

namespace kvx::codec {

namespace {

constexpr int WordPixels = 64;
constexpr int WordBytes = 8;
constexpr std::uint64_t AllSet = ~std::uint64_t{0};

constexpr std::size_t GuardsBefore = 1;
constexpr std::size_t GuardsAfter = 3;

/// A word whose bits all equal the last pixel of `word`.
constexpr std::uint64_t SpreadLastPixel(std::uint64_t word)
{
    return 0 - (word & 1);
}

/// Marks the pixels of `word` that differ from their left neighbour, the leftmost in the lowest bit.
constexpr std::uint64_t ChangesIn(std::uint64_t word, std::uint64_t before)
{
    return MirrorBytes(SwapBytes(word ^ (word >> 1 | before << 63)));
}

void AppendChanges(RowBuilder& row, int left, std::uint64_t changes)
{
    for (; changes != 0; changes &= changes - 1)
        row.Append(left + std::countr_zero(changes));
}

} // namespace

Row::Row(int width) : m_slots(GuardsBefore + static_cast<std::size_t>(width) + GuardsAfter, width), m_width(width)
{
    m_slots.front() = -1;
}

void Row::Assign(const Row& other)
{
    m_count = other.m_count;
    std::copy_n(other.m_slots.begin(), GuardsBefore + m_count + GuardsAfter, m_slots.begin());
}

void Row::AssignPixels(const std::uint8_t* pixels)
{
    RowBuilder row(*this);
    const int width = m_width;
    std::uint64_t before = AllSet;
    int x = 0;
    for (; x + WordPixels <= width; x += WordPixels, pixels += WordBytes) {
        const std::uint64_t word = LoadWord<std::endian::big>(pixels);
        if (word == before)
            continue;
        AppendChanges(row, x, ChangesIn(word, before));
        before = SpreadLastPixel(word);
    }
    if (const int rest = width - x; rest > 0) {
        std::uint8_t last[WordBytes] = {};
        std::copy_n(pixels, BytesFor(rest), last);
        AppendChanges(row, x, ChangesIn(LoadWord<std::endian::big>(last), before) & ~(AllSet << rest));
    }
    row.Finish();
}

RowPainter::RowPainter(int width, int bytesPerRow)
    : m_flips(static_cast<std::size_t>(width / WordPixels + 1)),
      m_pixels(std::max(m_flips.size() * WordBytes, static_cast<std::size_t>(bytesPerRow)), WhiteByte),
      m_bytesPerRow(static_cast<std::size_t>(bytesPerRow))
{
}

std::span<const std::uint8_t> RowPainter::Paint(const Row& row)
{
    // Each change flips the rest of its own word; a word's last pixel then carries the colour into the next.
    // A row that ends black takes the guard as one more change, which leaves the padding white.
    const std::span<const int> changes = row.Changes();
    for (const int x : std::span(changes.data(), changes.size() + changes.size() % 2))
        m_flips[static_cast<unsigned>(x) / WordPixels] ^= AllSet >> (static_cast<unsigned>(x) % WordPixels);

    std::uint64_t colour = AllSet;
    std::uint8_t* pixels = m_pixels.data();
    for (std::uint64_t& word : m_flips) {
        const std::uint64_t flips = word;
        word = 0;
        StoreWord<std::endian::big>(pixels, colour ^ flips);
        colour ^= SpreadLastPixel(flips);
        pixels += WordBytes;
    }
    return {m_pixels.data(), m_bytesPerRow};
}

} // namespace kvx::codec
