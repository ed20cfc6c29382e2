/*
 * Edits, pastes into and copies rectangles that may cross several bands. SliceByBands() clips the
 * rectangle and cuts it at the band borders, and each slice is then handled with rows counted from
 * its band's top. Changes run through EditBands(), which takes blocks from the pool, while
 * CopyArea() only reads and needs no pool.
 */
#include "pagefile/image/DLImageList.h"

#include "platform/gdi/Bitmap.h"

#include <vector>

namespace kvx {

namespace {

/// What one band holds of an area.
struct BandSlice {
    int band;
    CRect area; ///< In page pixels.
};

// Rows 90 up to 200 of a taller page give 90 to 96 in band 0, 96 to 192 in band 1 and 192 to 200
// in band 2. Bottoms are exclusive, so an area that ends at 192 does not reach band 2.
std::vector<BandSlice> SliceByBands(const CDLImageList& image, const CRect& area)
{
    const CRect inside = area.Intersected(image.GetBounds());
    std::vector<BandSlice> slices;
    for (int band = inside.top / BandLines; band * BandLines < inside.bottom; ++band)
        slices.push_back({band, inside.Intersected({0, band * BandLines, inside.right, (band + 1) * BandLines})});
    return slices;
}

/// Calls `edit(block, slice)` for each band that the area reaches.
template <class Edit>
PageResult EditBands(CDLImageList& image, CBlockList& pool, const CRect& area, Edit edit)
{
    if (image.IsEmpty())
        return PageResult::NothingToDo;
    for (const BandSlice& slice : SliceByBands(image, area)) {
        // The block is edited at once, since fetching the next one may free it when memory is
        // short. If a later band gets no block, those above it are already changed.
        CBlock* block = image.UseBand(pool, slice.band);
        if (!block)
            return PageResult::SetUpFailed;
        edit(*block, slice.area);
    }
    return PageResult::Ok;
}

} // namespace

PageResult CDLImageList::EditArea(CBlockList& pool, AreaEdit edit, const CRect& area)
{
    return EditBands(*this, pool, area.Normalized(), [edit](CBlock& block, const CRect& slice) {
        // The last row is taken before the remainder: a slice from 96 to 192 gives rows 0 to 95,
        // whereas 192 % 96 would give 0.
        block.HandleSelectedArea(edit, slice.top % BandLines, (slice.bottom - 1) % BandLines,
                                 GetRowByteSpan(slice.left, slice.right));
    });
}

PageResult CDLImageList::PasteBitmap(CBlockList& pool, const CBitmap& bitmap, CPoint at)
{
    const CBitmap mono = bitmap.ToMono();
    if (mono.IsNull())
        return PageResult::SetUpFailed;
    return EditBands(*this, pool, CRect::FromSize(at, mono.Size()), [&](CBlock& block, const CRect& slice) {
        // The copy must be made before the first row is overwritten.
        block.SaveUndo();
        for (int y = slice.top; y < slice.bottom; ++y) {
            std::uint8_t* row = block.GetBits() + (y % BandLines) * block.GetStride();
            // A bitmap placed partly off the page starts further in: with `at.x` at -10 and the
            // slice at 0, copying begins at its column 10.
            CopyRowBits(mono.Row(y - at.y), slice.left - at.x, row, slice.left, slice.Width());
        }
    });
}

CBitmap CDLImageList::CopyArea(const CRect& area) const
{
    const CRect whole = area.Normalized();
    CBitmap copy = CBitmap::Mono(whole.Size());
    if (copy.IsNull())
        return copy;

    // One buffer serves the bands in turn, so `bits` is used up before the next read.
    Bytes scratch;
    for (const auto& [band, slice] : SliceByBands(*this, whole)) {
        const ByteSpan bits = GetBand(band).ReadBits(m_width, scratch);
        // One unreadable band makes the whole copy null, so a caller never gets a picture with a
        // gap.
        if (bits.empty())
            return {};
        for (int y = slice.top; y < slice.bottom; ++y) {
            const std::uint8_t* row = bits.data() + (y % BandLines) * BytesPerRow(m_width);
            CopyRowBits(row, slice.left, copy.Row(y - whole.top), slice.left - whole.left, slice.Width());
        }
    }
    return copy;
}

} // namespace kvx
