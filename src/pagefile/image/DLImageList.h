#pragma once

#include "pagefile/PageResult.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/Image.h"
#include "platform/Geometry.h"

#include <deque>

namespace kvx {

class CBitmap;

/// The image of a page: bands of 96 rows from the top down, of which only the last may be shorter. So row y is always
/// row y % 96 of band y / 96.
class CDLImageList {
public:
    CDLImageList() = default;
    CDLImageList(CDLImageList&&) = default;
    CDLImageList& operator=(CDLImageList&&) = default;

    /// A multiple of 8; 0 for an image without bands.
    [[nodiscard]] int GetWidth() const { return IsEmpty() ? 0 : m_width; }
    /// The width that the page was given, which the files written of it keep: GetWidth() is this rounded up to whole
    /// bytes. 0 for an image without bands.
    [[nodiscard]] int GetPageWidth() const { return IsEmpty() ? 0 : m_pageWidth; }
    /// For an image without bands.
    void SetWidth(int width)
    {
        m_width = BytesPerRow(width) * 8;
        m_pageWidth = width;
    }
    [[nodiscard]] int GetHeight() const;
    [[nodiscard]] CRect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }

    // Bands

    [[nodiscard]] bool IsEmpty() const { return m_bands.empty(); }
    [[nodiscard]] int GetBandCount() const { return static_cast<int>(m_bands.size()); }
    [[nodiscard]] CImage& GetBand(int index) { return m_bands.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const CImage& GetBand(int index) const { return m_bands.at(static_cast<std::size_t>(index)); }
    /// The block of a band, as CImage::GetBlock() gives it, stamped as just used.
    [[nodiscard]] CBlock* UseBand(CBlockList& pool, int index);
    /// The first band that ends at or below `line`, and its first line. A multiple of 96 thus finds the band above it.
    /// Null, and the image's height, for a line beyond that.
    [[nodiscard]] CImage* FindBand(int line, int& firstLine);

    /// These add a white band of 96 lines that has no block yet.
    CImage& AddBand() { return m_bands.emplace_back(); }
    CImage& AddBandAtHead() { return m_bands.emplace_front(); }
    void RemoveLastBand() { m_bands.pop_back(); }
    /// The blocks stay in the pool, free.
    void RemoveAllBands();

    // Swapping: the page that is not shown keeps only run-length copies.

    void SwapOut();
    /// False when there is no memory for some band, which then keeps its copy.
    bool SwapIn();
    [[nodiscard]] bool IsSwappedOut() const { return m_swappedOut; }

    // Undo goes back to the bits before the first edit since DiscardUndo().

    [[nodiscard]] bool HasUndo() const;
    void Undo();
    void DiscardUndo();

    // Areas are clipped to the image. An edit keeps the undo copy of each band that it changes, and gives NothingToDo
    // for an image without bands and SetUpFailed when the pool has no block for a band.

    PageResult EditArea(CBlockList& pool, AreaEdit edit, const CRect& area);
    /// Copies the bitmap into the image with its top left corner at `at`. Every colour but white is black.
    PageResult PasteBitmap(CBlockList& pool, const CBitmap& bitmap, CPoint at);
    /// A one-bit bitmap of the area's size, white where it overhangs the image. Null when bits are lost.
    [[nodiscard]] CBitmap CopyArea(const CRect& area) const;

    // A turn drops the undo copies. One that fails, with the same results as an edit, changes nothing.

    PageResult Flip180(CBlockList& pool);
    /// The new width is the old height rounded up to a multiple of 32, with the white that this adds on the right.
    PageResult RotateClockwise90(CBlockList& pool);
    PageResult RotateCounterclockwise90(CBlockList& pool);

private:
    std::deque<CImage> m_bands;
    int m_width = FaxWidth;
    int m_pageWidth = FaxWidth;
    bool m_swappedOut = false;
};

} // namespace kvx
