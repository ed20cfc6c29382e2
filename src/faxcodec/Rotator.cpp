/*
 * Turns a page by first storing all its rows as packed bits, then building the turned rows from
 * them on demand. Next passes NeedInput on until ReadPage has met the page's ending, which is kept
 * in m_ending and given only after the last turned row. So a damaged page still yields the rows
 * read before the damage.
 */
#include "faxcodec/Rotator.h"

#include <bit>

namespace kvx::codec {

namespace {

// A few bytes of input can describe an enormous white page; this is 60 times a long fine fax.
constexpr std::size_t MaxPageBytes = std::size_t{64} << 20;

constexpr int BytePixels = 8;

} // namespace

Rotator::Rotator(RowSource& source, int sourceWidth, Rotation rotation)
    : m_source(source), m_rotation(rotation), m_width(sourceWidth), m_painter(sourceWidth, BytesFor(sourceWidth)),
      m_upright(sourceWidth)
{
}

Fetch Rotator::Next()
{
    const bool half = m_rotation == Rotation::Half;
    if (!m_ending) {
        const Fetch fetch = ReadPage();
        if (fetch == Fetch::NeedInput)
            return fetch;
        m_ending = fetch;
        m_turned.assign(half ? 1 : BytePixels, Row(half ? m_width : m_height));
    }
    if (m_height == 0 || m_rowsGiven == (half ? m_height : m_width))
        return *m_ending;

    if (half) {
        MirrorRow(m_height - 1 - m_rowsGiven);
    } else {
        const bool fromLeft = m_rotation == Rotation::Quarter;
        const int x = fromLeft ? m_rowsGiven : m_width - 1 - m_rowsGiven;
        // Eight columns are read at once, so a new byte is due every eighth row. The first row
        // always needs one: from the right, a width of 1730 starts at column 1729, the second
        // pixel of byte 216.
        if (m_rowsGiven == 0 || x % BytePixels == (fromLeft ? 0 : BytePixels - 1))
            ReadColumns(x / BytePixels);
        m_current = static_cast<std::size_t>(x % BytePixels);
    }
    ++m_rowsGiven;
    return Fetch::Row;
}

Fetch Rotator::ReadPage()
{
    for (;; ++m_height) {
        if (const Fetch fetch = m_source.Next(); fetch != Fetch::Row)
            return fetch;
        const std::span<const std::uint8_t> pixels = m_painter.Paint(m_source.Current());
        // Tested with a further row in hand, so a page of exactly MaxPageRows still passes.
        if (m_height == MaxPageRows || m_page.size() + pixels.size() > MaxPageBytes)
            return Fetch::TooManyRows;
        m_page.insert(m_page.end(), pixels.begin(), pixels.end());
    }
}

void Rotator::MirrorRow(int y)
{
    m_upright.AssignPixels(PixelsOf(y));
    const std::span<const int> changes = m_upright.Changes();
    RowBuilder row(m_turned.front());
    // An odd count means the row ends black, so its mirror image has to begin black. At width 10,
    // changes {7} become {0, 3}, and {2, 5} become {5, 8}.
    if (changes.size() % 2 != 0)
        row.Append(0);
    for (std::size_t i = changes.size(); i-- > 0;)
        row.Append(m_width - changes[i]);
    row.Finish();
}

void Rotator::ReadColumns(int byte)
{
    std::vector<RowBuilder> columns(m_turned.begin(), m_turned.end());
    std::uint8_t before = WhiteByte;
    for (int x = 0; x < m_height; ++x) {
        const std::uint8_t pixels = PixelsOf(m_rotation == Rotation::Quarter ? m_height - 1 - x : x)[byte];
        // Each set bit is a column whose colour changes here. From FF to 7F only the top bit
        // differs, which is column 0, the leftmost.
        for (unsigned changed = pixels ^ before; changed != 0; changed &= changed - 1)
            columns[static_cast<std::size_t>(BytePixels - 1 - std::countr_zero(changed))].Append(x);
        before = pixels;
    }
    for (RowBuilder& column : columns)
        column.Finish();
}

const std::uint8_t* Rotator::PixelsOf(int y) const
{
    return m_page.data() + static_cast<std::ptrdiff_t>(y) * BytesFor(m_width);
}

} // namespace kvx::codec
