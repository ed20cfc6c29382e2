#include "view/views/BandPainter.h"

#include "pagefile/image/Block.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "pagefile/image/Image.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "view/views/GreyReduction.h"

#include <algorithm>

namespace kvx {

int GreyFactor(ZoomCode zoom)
{
    switch (zoom) {
    case ZoomCode::WholePage:
    case ZoomCode::Quarter:
        return 4;
    case ZoomCode::PageWidth:
    case ZoomCode::Half:
        return 2;
    case ZoomCode::Full:
    case ZoomCode::Rectangle:
        break;
    }
    return 0;
}

void DrawPageBands(CDC& dc, CDLImageList& image, CBlockList& pool, CPoint scrolled, const CRect& clip,
                   const BandDisplay& display)
{
    const int width = image.GetWidth();
    if (image.IsEmpty() || width - scrolled.x < clip.left)
        return;
    const int firstRow = clip.top + scrolled.y;
    const int lastRow = std::min(clip.bottom + scrolled.y, image.GetHeight());
    const int left = std::max(clip.left, 0);
    const int right = std::min(width - scrolled.x, clip.right);
    const int factor = display.enhanced ? GreyFactor(display.zoom) : 0;

    int top = 0;
    for (int index = 0; index < image.GetBandCount() && top < lastRow; ++index) {
        const int lines = image.GetBand(index).GetLines();
        const int bandTop = std::exchange(top, top + lines);
        if (top <= firstRow)
            continue;
        const CBlock* block = image.UseBand(pool, index);
        if (!block)
            continue;
        const int y = bandTop - scrolled.y;
        if (factor != 0) {
            const std::span<const std::uint8_t> rows(block->GetBits(),
                                                     static_cast<std::size_t>(block->GetStride() * lines));
            const CBitmap grey = ReduceToGrey(rows, width, lines, block->GetStride(), factor);
            // The grey picture covers whole blocks, which may reach a little below a short last band.
            dc.StretchBlt(CRect::FromSize({-scrolled.x, y}, {grey.Width() * factor, grey.Height() * factor}), grey,
                          {0, 0, grey.Width(), grey.Height()});
        } else if (right > left) {
            const CBitmap bits = CBitmap::OverBits(block->GetBits(), {width, lines}, block->GetStride());
            dc.BitBlt({left, y, right, y + lines}, bits, {scrolled.x + left, 0},
                      display.inverted ? RasterOp::NotCopy : RasterOp::Copy);
        }
    }
}

} // namespace kvx
