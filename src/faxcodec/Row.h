#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kvx::codec {

inline constexpr std::uint8_t WhiteByte = 0xFF;

constexpr int BytesFor(int pixels)
{
    return (pixels + 7) / 8;
}

/// One line of a page, held as the rising list of the pixels whose colour differs from that of their left neighbour.
/// A line begins white, so the changes at even places turn black. All codings meet in this form.
class Row {
public:
    /// A white row.
    explicit Row(int width);

    int Width() const { return m_width; }

    /// So that loops need no test for either end, -1 stands before the list and the width three times after it.
    std::span<const int> Changes() const { return {m_slots.data() + 1, m_count}; }

    /// Takes over the changes of a row of the same width.
    void Assign(const Row& other);

    /// Reads BytesFor(Width()) bytes of page bits.
    void AssignPixels(const std::uint8_t* pixels);

private:
    friend class RowBuilder;

    std::vector<int> m_slots;
    std::size_t m_count = 0;
    int m_width;
};

/// Fills a row anew from left to right. The row is not to be used until Finish.
class RowBuilder {
public:
    explicit RowBuilder(Row& row) : m_row(row), m_end(row.m_slots.data() + 1) {}

    /// Adds a change right of the last one and within the row.
    void Append(int x) { *m_end++ = x; }

    /// As Append, but a change on top of the last one cancels it.
    void Toggle(int x)
    {
        if (m_end[-1] == x) [[unlikely]]
            --m_end;
        else
            Append(x);
    }

    /// Blackens [left, right), where `left` is not less than the one before and `right` at most the width.
    void AddBlack(int left, int right)
    {
        if (left > m_end[-1]) {
            Append(left);
            Append(right);
        } else if (right > m_end[-1]) {
            m_end[-1] = right;
        }
    }

    void Finish()
    {
        if (m_end[-1] == m_row.m_width)
            --m_end;
        m_end[0] = m_end[1] = m_end[2] = m_row.m_width;
        m_row.m_count = static_cast<std::size_t>(m_end - m_row.m_slots.data() - 1);
    }

private:
    Row& m_row;
    int* m_end;
};

/// Turns rows of one width into page bits.
class RowPainter {
public:
    /// The rows are cut, or padded with white, to `bytesPerRow`.
    RowPainter(int width, int bytesPerRow);

    /// The bytes last until the next call.
    std::span<const std::uint8_t> Paint(const Row& row);

private:
    std::vector<std::uint64_t> m_flips; ///< All zero between calls.
    std::vector<std::uint8_t> m_pixels;
    std::size_t m_bytesPerRow;
};

} // namespace kvx::codec
