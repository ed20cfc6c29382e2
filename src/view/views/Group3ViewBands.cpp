#include "doc/fax/Group3Doc.h"
#include "platform/gdi/DC.h"
#include "view/views/GreyReduction.h"
#include "view/views/Group3View.h"

#include <cstring>

namespace kvx {
namespace {

/// How many page pixels one grey pixel stands for, each way.
int GreyReduction(ZoomCode code)
{
    return code == ZoomCode::Quarter || code == ZoomCode::WholePage ? 4 : 2;
}

} // namespace

bool CGroup3View::DrawsInGrey() const
{
    // A zoom rectangle may come close to 100%, where a reduced band would be enlarged again.
    const ZoomCode code = GetResolution();
    return m_bAlias && code != ZoomCode::Full && code != ZoomCode::Rectangle;
}

int CGroup3View::CoveredHeight(const CPage& page) const
{
    const int height = page.GetHeight();
    return DrawsInGrey() ? (height + BandLines - 1) / BandLines * BandLines : height;
}

void CGroup3View::OnDraw(CDC& dc)
{
    const CPage* page = CurrentFaxPage();
    if (!page)
        return;
    const CRect clip = dc.GetClipBox();
    const int width = page->GetWidth();

    // Whatever the bands leave is light grey, so that the page's edges show at every zoom.
    const auto margin = [&](const CRect& area) {
        if (area.Intersects(clip))
            dc.FillSolidRect(area.Intersected(clip), Color::LightGrey);
    };
    const int covered = OnDisplayScreen(dc, clip);
    margin({std::max(width, clip.left), clip.top, clip.right, clip.bottom});
    margin({clip.left, std::max(std::max(covered, CoveredHeight(*page)), clip.top), clip.right, clip.bottom});
    margin({clip.left, std::min(clip.top, 0), clip.right, 0});
    margin({std::min(clip.left, 0), clip.top, 0, clip.bottom});

    DrawBitBox(dc);
    if (m_bAnnot)
        DrawAnnotations(dc, clip);
}

int CGroup3View::OnDisplayScreen(CDC& dc, const CRect& clip)
{
    CPage* page = CurrentFaxPage();
    CDLImageList& image = page->GetImageList();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int x0 = std::max(clip.left, 0);
    const int x1 = std::min(clip.right, width);
    if (image.IsEmpty() || x0 >= x1)
        return 0;

    CBlockList& pool = GetDocument()->GetBlockList();
    const bool grey = DrawsInGrey();
    const int end = std::min(clip.bottom, height);
    // Every band but the last has BandLines rows.
    const int first = std::clamp(std::max(clip.top, 0) / BandLines, 0, image.GetBandCount() - 1);
    const int top = first * BandLines;
    if (grey)
        ReserveGreyRows((end - top + BandLines - 1) / BandLines * BandLines / GreyReduction(GetResolution()));
    int index = first;
    int y = top;
    for (; y < end && index < image.GetBandCount(); ++index) {
        const int lines = image.GetBand(index).GetLines();
        const CBlock* block = image.UseBand(pool, index);
        if (grey) {
            y += DisplayBlockAlias(index - first, block, lines);
            continue;
        }
        if (block) {
            DisplayBlock(dc, y, *block, lines, x0, x1);
        } else {
            // The pool is exhausted: the band is shown as not there rather than as blank paper.
            dc.FillSolidRect({x0, y, x1, y + lines}, Color::LightGrey);
        }
        y += lines;
    }
    // The greys of all bands go in one piece, which spares a stretch for each band.
    if (grey && !m_aliasBits.IsNull()) {
        const int k = GreyReduction(GetResolution());
        dc.StretchBlt({0, top, width, y}, m_aliasBits, {0, 0, width / k, (y - top) / k});
    }
    return y;
}

void CGroup3View::DisplayBlock(CDC& dc, int y, const CBlock& block, int lines, int x0, int x1) const
{
    const CBitmap bits = CBitmap::OverBits(block.GetBits(), {block.GetWidth(), lines}, block.GetStride());
    dc.BitBlt({x0, y, x1, y + lines}, bits, {x0, 0}, m_bInverted ? RasterOp::NotCopy : RasterOp::Copy);
}

void CGroup3View::StartupAntiAliasing()
{
    ReserveGreyRows(BandLines / 2);
}

void CGroup3View::ReserveGreyRows(int rows)
{
    const CPage* page = CurrentFaxPage();
    if (!page || page->GetWidth() <= 0)
        return;
    // Sized from the page's width, for the finer of the two reductions, and from the rows in sight.
    const int width = page->GetWidth() / 2;
    if (m_aliasBits.Width() == width && m_aliasBits.Height() >= rows)
        return;
    m_aliasBits = CBitmap::Colored({width, std::max(rows, m_aliasBits.Width() == width ? m_aliasBits.Height() : 0)});
    m_greyRow.resize(static_cast<std::size_t>(width));
}

void CGroup3View::ShutDownAntiAliasing()
{
    m_aliasBits = CBitmap();
    m_greyRow = {};
}

int CGroup3View::DisplayBlockAlias(int slot, const CBlock* block, int lines)
{
    const int k = GreyReduction(GetResolution());
    const int rows = BandLines / k;
    if (m_aliasBits.IsNull() || (slot + 1) * rows > m_aliasBits.Height())
        return BandLines;
    const int width = std::min(CurrentFaxPage()->GetWidth() / k, m_aliasBits.Width());
    if (!block) {
        for (int row = 0; row < rows; ++row) {
            auto* out = reinterpret_cast<QRgb*>(m_aliasBits.Row(slot * rows + row));
            std::fill(out, out + width, Color::LightGrey);
        }
        return BandLines;
    }
    const int bytes = block->GetStride();

    // Rows past the band's lines are white, as the paper below the page is.
    std::vector<std::uint8_t> padding;
    const std::uint8_t* bits = block->GetBits();
    for (int row = 0; row < rows; ++row) {
        const int first = row * k;
        const std::uint8_t* source = bits + static_cast<std::ptrdiff_t>(first) * bytes;
        if (first + k > lines) {
            padding.assign(static_cast<std::size_t>(k) * static_cast<std::size_t>(bytes), WhiteByte);
            for (int line = first; line < lines; ++line)
                std::memcpy(padding.data() + static_cast<std::ptrdiff_t>(line - first) * bytes,
                            bits + static_cast<std::ptrdiff_t>(line) * bytes, static_cast<std::size_t>(bytes));
            source = padding.data();
        }
        std::uint8_t* grey = m_greyRow.data();
        if (k == 4)
            ReduceRowsTo16Grey(source, bytes, bytes, grey);
        else
            ReduceRowsTo4Grey(source, bytes, bytes, grey);
        auto* out = reinterpret_cast<QRgb*>(m_aliasBits.Row(slot * rows + row));
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(grey[x], grey[x], grey[x]);
    }
    return BandLines;
}

} // namespace kvx
