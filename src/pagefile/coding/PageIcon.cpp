/*
 * Shrinks a page to a small one-bit icon. AddPageRows counts black pixels on every second line
 * into one counter per cell, and EmitRow turns the counters into a row of icon pixels, spreading
 * the rounding error to the cells on the right and below. Rows must come from the top down, as
 * both the counters and the errors carry over between calls.
 */
#include "pagefile/coding/PageIcon.h"

#include "pagefile/image/PageBits.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr int MaxCells = 216;
constexpr int FullCell = 255;
/// A cell with this much in it is black, so that thin strokes show.
constexpr int BlackThreshold = 16;

} // namespace

PageIcon PageIcon::Doubled() const
{
    PageIcon doubled{bytesPerRow};
    // Stops at 127 source rows, so the result has at most 254.
    for (int y = 0; y < std::min(Rows(), MaxRows / 2) * 2; ++y) {
        const auto row = bits.begin() + y / 2 * bytesPerRow;
        doubled.bits.insert(doubled.bits.end(), row, row + bytesPerRow);
    }
    return doubled;
}

IconReducer::IconReducer(int width) : m_stride(BytesPerRow(width))
{
    const int cells = width / CellSize;
    if (cells > MaxCells)
        return;
    // Stored rows are whole 16-bit words. At some widths that falls short of the last few cells.
    m_icon.bytesPerRow = (cells / 8 + 1) / 2 * 2;
    m_counts.resize(static_cast<std::size_t>(std::min(cells, m_icon.bytesPerRow * 8)));
    m_errors.resize(m_counts.size());
}

void IconReducer::AddPageRows(ByteSpan rows)
{
    for (; std::ssize(rows) >= m_stride; rows = rows.subspan(static_cast<std::size_t>(m_stride))) {
        ++m_line;
        if (m_line % CellSize == 0)
            EmitRow();
        if (m_line % 2 == 0)
            CountRow(rows.data());
    }
}

void IconReducer::CountRow(const std::uint8_t* row)
{
    for (int& count : m_counts) {
        count += g_abZeroBitCount[row[0]] + g_abZeroBitCount[row[1]];
        row += CellSize / 8;
    }
}

void IconReducer::EmitRow()
{
    if (m_icon.Rows() == PageIcon::MaxRows)
        return;
    const auto row = m_icon.bits.insert(m_icon.bits.end(), static_cast<std::size_t>(m_icon.bytesPerRow), WhiteByte);
    int carry = 0;
    for (int cell = 0; cell < std::ssize(m_counts); ++cell) {
        // With 10 in each cell and no earlier error, the sums run 10, 15, 17: the third reaches 16
        // and turns black.
        int error = std::clamp(m_counts[cell] + m_errors[cell] + carry, 0, FullCell);
        if (error >= BlackThreshold) {
            // A clear bit is black and the highest bit is leftmost: cell 10 clears 0x20 in byte 1.
            row[cell / 8] &= ~(0x80 >> cell % 8);
            error -= FullCell;
        }
        carry = error >> 1;
        // The same half goes to the next cell and to the one below. After a black pixel it is
        // negative and holds back its neighbours.
        m_errors[cell] = carry;
        m_counts[cell] = 0;
    }
}

} // namespace kvx
