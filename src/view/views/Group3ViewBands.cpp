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
    int index = std::clamp(std::max(clip.top, 0) / BandLines, 0, image.GetBandCount() - 1);
    int y = index * BandLines;
    for (; y < end && index < image.GetBandCount(); ++index) {
        const int lines = image.GetBand(index).GetLines();
        const int drawn = grey ? BandLines : lines;
        if (const CBlock* block = image.UseBand(pool, index)) {
            if (grey)
                DisplayBlockAlias(dc, y, *block, lines);
            else
                DisplayBlock(dc, y, *block, lines, x0, x1);
        } else {
            // The pool is exhausted: the band is shown as not there rather than as blank paper.
            dc.FillSolidRect({x0, y, x1, y + drawn}, Color::LightGrey);
        }
        y += drawn;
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
    const CPage* page = CurrentFaxPage();
    const int width = page ? page->GetWidth() : 0;
    // Sized for the finer of the two reductions, so that one buffer serves both.
    const QSize wanted(width / 2, BandLines / 2);
    if (width > 0 && m_aliasImage.size() != wanted)
        m_aliasImage = QImage(wanted, QImage::Format_Grayscale8);
}

void CGroup3View::ShutDownAntiAliasing()
{
    m_aliasImage = QImage();
}

int CGroup3View::DisplayBlockAlias(CDC& dc, int y, const CBlock& block, int lines)
{
    StartupAntiAliasing();
    if (m_aliasImage.isNull())
        return BandLines;
    const int k = GreyReduction(GetResolution());
    const int width = block.GetWidth();
    const int bytes = block.GetStride();
    const int rows = BandLines / k;

    // Rows past the band's lines are white, as the paper below the page is.
    std::array<std::uint8_t, 4 * 1024> padding{};
    std::vector<std::uint8_t> spare;
    const std::uint8_t* bits = block.GetBits();
    for (int row = 0; row < rows; ++row) {
        const int first = row * k;
        const std::uint8_t* source = bits + static_cast<std::ptrdiff_t>(first) * bytes;
        if (first + k > lines) {
            const std::size_t size = static_cast<std::size_t>(k) * static_cast<std::size_t>(bytes);
            std::uint8_t* blank = size <= padding.size() ? padding.data() : (spare.resize(size), spare.data());
            std::memset(blank, WhiteByte, size);
            for (int line = first; line < lines; ++line)
                std::memcpy(blank + static_cast<std::ptrdiff_t>(line - first) * bytes,
                            bits + static_cast<std::ptrdiff_t>(line) * bytes, static_cast<std::size_t>(bytes));
            source = blank;
        }
        std::uint8_t* out = m_aliasImage.scanLine(row);
        if (k == 4)
            ReduceRowsTo16Grey(source, bytes, bytes, out);
        else
            ReduceRowsTo4Grey(source, bytes, bytes, out);
    }
    dc.DrawImage({0, y, width, y + BandLines}, m_aliasImage, {0, 0, width / k, rows});
    return BandLines;
}

} // namespace kvx
