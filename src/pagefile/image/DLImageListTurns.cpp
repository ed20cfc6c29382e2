#include "pagefile/image/DLImageList.h"

#include <algorithm>
#include <array>

namespace kvx {

namespace {

constexpr int TurnedWidthUnit = 32;

/// Reads an image row by row, without the pool.
class RowSource {
public:
    explicit RowSource(const CDLImageList& image)
        : m_image(image), m_width(image.GetWidth()), m_height(image.GetHeight()),
          m_white(static_cast<std::size_t>(Stride()), WhiteByte)
    {
    }

    int Stride() const { return BytesPerRow(m_width); }
    int Height() const { return m_height; }
    bool MetLostBits() const { return m_metLostBits; }

    /// White outside the image. Stays valid while only rows of its own band and of the next one up or down are read.
    const std::uint8_t* Row(int y)
    {
        if (y < 0 || y >= m_height)
            return m_white.data();
        Slot& slot = m_slots[y / BandLines % 2];
        if (slot.band != y / BandLines)
            Load(slot, y / BandLines);
        return slot.bits.empty() ? m_white.data() : slot.bits.data() + y % BandLines * Stride();
    }

    /// To be called when the pool has been used, which may have taken the blocks that were being read.
    void Forget() { m_slots[0].band = m_slots[1].band = -1; }

private:
    struct Slot {
        int band = -1;
        ByteSpan bits;
        Bytes scratch;
    };

    void Load(Slot& slot, int band)
    {
        slot.band = band;
        slot.bits = m_image.GetBand(band).ReadBits(m_width, slot.scratch);
        m_metLostBits |= slot.bits.empty();
    }

    const CDLImageList& m_image;
    int m_width;
    int m_height;
    Bytes m_white;
    std::array<Slot, 2> m_slots;
    bool m_metLostBits = false;
};

/// A white band of the turned page, to be filled.
struct TargetBand {
    std::uint8_t* bits;
    int stride;
    int firstLine;
    int lines;
};

using BandFiller = void (*)(RowSource&, const TargetBand&);

void FillFlipped(RowSource& source, const TargetBand& target)
{
    for (int y = 0; y < target.lines; ++y) {
        const std::uint8_t* row = source.Row(source.Height() - 1 - target.firstLine - y);
        ReverseBandBytes({row, row + target.stride}, target.bits + y * target.stride);
    }
}

/// Mirrors 8 by 8 pixels, the top row in the high byte, about the diagonal from the top left corner.
constexpr std::uint64_t Transpose(std::uint64_t square)
{
    const auto exchange = [&square](std::uint64_t mask, int distance) {
        const std::uint64_t differing = (square ^ square >> distance) & mask;
        square ^= differing ^ differing << distance;
    };
    exchange(0x00AA00AA00AA00AA, 7);
    exchange(0x0000CCCC0000CCCC, 14);
    exchange(0x00000000F0F0F0F0, 28);
    return square;
}

/// Eight rows of the source make a column of bytes in the target, and each of their bytes eight of its rows.
template <bool Clockwise>
void FillQuarterTurned(RowSource& source, const TargetBand& target)
{
    for (int column = 0; column < BytesPerRow(source.Height()); ++column) {
        std::array<const std::uint8_t*, 8> rows;
        for (int i = 0; i < 8; ++i)
            rows[i] = source.Row(Clockwise ? source.Height() - 1 - (column * 8 + i) : column * 8 + i);

        for (int y = 0; y < target.lines; y += 8) {
            const int group = (target.firstLine + y) / 8;
            const int sourceByte = Clockwise ? group : source.Stride() - 1 - group;
            std::uint64_t square = 0;
#pragma GCC unroll 8
            for (const std::uint8_t* row : rows)
                square = square << 8 | row[sourceByte];
            if (square == ~std::uint64_t{0})
                continue;

            square = Transpose(square);
            std::uint8_t* top = target.bits + y * target.stride + column;
            const int stride = target.stride;
#pragma GCC unroll 8
            for (int i = 0; i < 8; ++i)
                top[i * stride] = static_cast<std::uint8_t>(square >> 8 * (Clockwise ? 7 - i : i));
        }
    }
}

/// Builds the turned page beside the old one, which it replaces only when it is whole.
PageResult Turn(CDLImageList& image, CBlockList& pool, CSize size, BandFiller fill)
{
    if (image.IsEmpty())
        return PageResult::NothingToDo;
    if (size.cx > MaxImageWidth)
        return PageResult::InvalidWidth;

    RowSource source(image);
    CDLImageList turned;
    turned.SetWidth(size.cx);
    bool whole = true;
    for (int firstLine = 0; whole && firstLine < size.cy; firstLine += BandLines) {
        CImage& band = turned.AddBand();
        band.SetLines(std::min(BandLines, size.cy - firstLine));
        CBlock* block = band.GetBlock(pool, size.cx);
        source.Forget();
        if (block)
            fill(source, {block->GetBits(), block->GetStride(), firstLine, band.GetLines()});
        whole = block && !source.MetLostBits();
    }

    if (whole)
        std::swap(image, turned);
    turned.RemoveAllBands();
    pool.FreeUnusedBlocks();
    return whole ? PageResult::Ok : PageResult::SetUpFailed;
}

CSize QuarterTurnedSize(const CDLImageList& image)
{
    return {(image.GetHeight() + TurnedWidthUnit - 1) / TurnedWidthUnit * TurnedWidthUnit, image.GetWidth()};
}

} // namespace

PageResult CDLImageList::Flip180(CBlockList& pool)
{
    return Turn(*this, pool, GetBounds().Size(), FillFlipped);
}

PageResult CDLImageList::RotateClockwise90(CBlockList& pool)
{
    return Turn(*this, pool, QuarterTurnedSize(*this), FillQuarterTurned<true>);
}

PageResult CDLImageList::RotateCounterclockwise90(CBlockList& pool)
{
    return Turn(*this, pool, QuarterTurnedSize(*this), FillQuarterTurned<false>);
}

} // namespace kvx
