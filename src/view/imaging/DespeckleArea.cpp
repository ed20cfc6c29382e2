/*
 * Applies the despeckle pass to the bands of an image that an area touches. The area is first
 * reduced to a range of whole bytes, then the bands are walked from top to bottom with one shared
 * state buffer, each block saving its undo copy before its bits change.
 */
#include "view/imaging/DespeckleArea.h"

#include "pagefile/image/DLImageList.h"
#include "view/imaging/Despeckle.h"

#include <vector>

namespace kvx {

bool DespeckleArea(CDLImageList& image, CBlockList& pool, const CRect& area, int level)
{
    const CRect r = area.Normalized().Intersected(image.GetBounds());
    if (r.IsEmpty() || image.IsEmpty())
        return false;
    const int width = image.GetWidth();
    const int stride = width / 8;
    // The span of the area's pixels, with a partial byte at either end taken in when the area fills most of it.
    const RowSpan span = GetRowByteSpan(r.left, r.right);
    int first = span.firstByte;
    int last = span.lastByte;
    if (span.headBits < 4 && first > 0)
        --first;
    if (span.tailBits > 4)
        ++last;
    // Keeps the widened range inside the row.
    last = std::min(last, stride - 1);
    // An area too narrow to yield a byte is refused here, before DiscardUndo, so the earlier undo
    // step survives.
    if (last < first)
        return false;
    const int bytes = last - first + 1;

    image.DiscardUndo();
    // The range has at most width / 8 bytes, so width entries meet the size that DespeckleStrip
    // asserts. Entry 0 belongs to the first column of the range, not of the image.
    std::vector<std::uint8_t> state(static_cast<std::size_t>(width), 0);
    int start = 0;
    for (int index = 0; index < image.GetBandCount(); ++index) {
        const int lines = image.GetBand(index).GetLines();
        const int end = start + lines;
        // Both ranges are half open. With bands of 100 lines, rows 150 to 250 meet the second and
        // third band but not the first, which ends at 100.
        if (r.top < end && r.bottom > start) {
            CBlock* block = image.UseBand(pool, index);
            if (block && block->GetBits()) {
                block->SaveUndo();
                if (lines > 1)
                    DespeckleStrip(block->GetBits(), state, first, bytes, stride, lines, level);
            }
        }
        start = end;
    }
    // True means that the pass was made, not that a pixel changed; bands without a block or bits
    // are passed over.
    return true;
}

} // namespace kvx
