#include "print/setup/PageLayoutPreviewWnd.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace kvx {
namespace {

// The sizing frame of a window, whose half is the height of one text line.
constexpr int SizingFrame = 4;
// Cells are drawn this far inside their share of the client area, and their lines one further in.
constexpr int CellInset = 2;
constexpr int LineInset = 1;
// Every fourth line ends half way, as a paragraph's last line does.
constexpr int ShortLineEvery = 4;

/// A 50 % grey, as a dither of single pixels anchored to the window's origin.
CBitmap GreyDither(const CRect& area)
{
    CBitmap dither = CBitmap::Mono(area.Size());
    for (int y = 0; y < dither.Height(); ++y) {
        const std::uint8_t pattern = (area.top + y) % 2 == area.left % 2 ? 0xAA : 0x55;
        std::fill_n(dither.Row(y), dither.Stride(), pattern);
    }
    return dither;
}

} // namespace

CPageLayoutPreviewWnd::CPageLayoutPreviewWnd(QWidget* parent) : CWnd(parent)
{
    ComputeCellSize();
}

void CPageLayoutPreviewWnd::SetGrid(int rows, int columns)
{
    m_rows = rows;
    m_columns = columns;
}

void CPageLayoutPreviewWnd::Refresh()
{
    ComputeCellSize();
    Invalidate();
    UpdateWindow();
}

void CPageLayoutPreviewWnd::ComputeCellSize()
{
    const CRect client = GetClientRect();
    m_cellSize = {client.Width() / std::max(m_columns, 1), client.Height() / std::max(m_rows, 1)};
}

void CPageLayoutPreviewWnd::OnPaint(CDC& dc)
{
    const CRect client = GetClientRect();
    if (m_cellSize.cx <= 0 || m_cellSize.cy <= 0)
        return;

    int lineHeight = ToDevice(SizingFrame) / 2;
    if (lineHeight > m_cellSize.cy / 12)
        lineHeight /= 2;
    // A small cell would otherwise get lines of no height, and the lines would never reach its bottom.
    lineHeight = std::max(lineHeight, 1);

    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const CPoint at{client.left + column * m_cellSize.cx, client.top + row * m_cellSize.cy};
            const CRect cell = CRect::FromSize(at, m_cellSize).Inflated(-CellInset, -CellInset);
            if (m_borders)
                dc.Rectangle(cell);

            const CRect text = cell.Inflated(-LineInset, -LineInset);
            int number = 1;
            for (int top = text.top + lineHeight; top < text.bottom; top += 2 * lineHeight, ++number) {
                const int width = number % ShortLineEvery == 0 ? text.Width() / 2 : text.Width();
                const CRect line = CRect{text.left, top, text.left + width, top + lineHeight}.Intersected(text);
                if (!line.IsEmpty())
                    dc.BitBlt(line, GreyDither(line));
            }
        }
    }
}

} // namespace kvx
