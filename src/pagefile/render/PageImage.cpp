/*
 * Decodes one page of a file into a one-bit bitmap, scaled and turned, and keeps it until a
 * changed setting or target calls for another. SetFile() and SetScaleRotation() merely mark the
 * bitmap out of date; decoding waits until a caller asks for the bitmap, draws it or calls
 * RebuildBitmap(). LoadPage() then reads the page, sets up the codec and records the scale and
 * orientation it used, by which NeedsRerender() later judges a new target.
 */
#include "pagefile/render/PageImage.h"

#include "pagefile/graphic/Dib.h"
#include "pagefile/image/PageBits.h"
#include "platform/gdi/DC.h"
#include "platform/memory/GlobalBlock.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kvx {

namespace {

// A bitmap is kept until its target's width changes by an eighth or its height by a fifth.
constexpr int WidthToleranceDivisor = 8;
constexpr int HeightToleranceDivisor = 5;
constexpr int LeastTolerance = 5;

/// So many source pixels to so many output pixels.
struct Ratio {
    int source;
    int output;
};

/// Along both axes; FillTarget has no one ratio.
Ratio GetScaleRatio(PageScale scale, const CodedPage& page, CSize target, bool sideways)
{
    switch (scale) {
    case PageScale::FitHeight:
        // The page's lines run along the target's width when it lies sideways. A page of 2200
        // lines for a target 1100 high gives 2200 to 1100, so half size on both axes.
        return {page.lines, sideways ? target.cx : target.cy};
    case PageScale::FitWidth:
        return {page.width, sideways ? target.cy : target.cx};
    case PageScale::Half:
        return {2, 1};
    case PageScale::Third:
        return {3, 1};
    case PageScale::Quarter:
        return {4, 1};
    case PageScale::Double:
        return {1, 2};
    default:
        return {1, 1};
    }
}

BufferInfo GetTargetSize(PageScale scale, const StoredPage& page, CSize target, bool sideways)
{
    CSize whole{page.coded.width, page.coded.lines};
    if (page.doubleRows)
        whole = {sideways ? whole.cx : std::max(FaxWidth, whole.cx), 2 * whole.cy};
    if (sideways)
        std::swap(whole.cx, whole.cy);

    // This relies on the order of PageScale: the scales that depend on a target come before
    // OneToOne, the fixed ones from it on.
    if (scale >= PageScale::OneToOne) {
        const Ratio ratio = GetScaleRatio(scale, page.coded, target, sideways);
        return {BytesPerRow(whole.cx) * ratio.output / ratio.source, whole.cy * ratio.output / ratio.source};
    }

    // Rows for a target are whole 16-bit words. Where only its width binds, the page's proportions give the height.
    const std::int64_t bytesPerRow = (std::int64_t{target.cx} + 15) / 16 * 2;
    const bool byWidth = scale == (sideways ? PageScale::FitHeight : PageScale::FitWidth);
    // `whole` is already turned here, so its cx lies along the target's width. With 200 bytes to a
    // full row and 2200 rows, a target row of 100 bytes gives 1100 rows.
    const std::int64_t rows = byWidth ? whole.cy * bytesPerRow / std::max(1, BytesPerRow(whole.cx)) : target.cy;
    return {static_cast<int>(bytesPerRow), static_cast<int>(std::min<std::int64_t>(rows, INT32_MAX))};
}

} // namespace

HGLOBAL DDBToDIB(const CBitmap& bitmap)
{
    CDib dib;
    return dib.CreateFromBitmap(bitmap) ? MakeGlobalBlock(dib.GetBlock()) : 0;
}

void CPageImage::SetFile(const QString& path, int page)
{
    // The mark is only ever added to here, so that setting the same file again does not hide an
    // earlier change. RebuildBitmap() clears it.
    m_dirty = m_dirty || path != m_path || page != m_page;
    m_path = path;
    m_page = page;
}

void CPageImage::SetScaleRotation(PageScale scale, int degrees, bool freeAfterDraw)
{
    m_dirty = m_dirty || scale != m_scale || degrees != m_rotation;
    m_scale = scale;
    m_rotation = degrees;
    m_freeAfterDraw = freeAfterDraw;
}

bool CPageImage::RebuildBitmap()
{
    if (m_path.isEmpty())
        return false;
    // The old bitmap goes first, so a failed load leaves none rather than one of the former page.
    FreeBitmap();
    m_bitmap = LoadPage();
    // Cleared after a failure too; the null bitmap by itself makes the next request try again.
    m_dirty = false;
    return !m_bitmap.IsNull();
}

const CBitmap* CPageImage::GetBitmap()
{
    const bool current = !m_bitmap.IsNull() && !m_dirty;
    return current || RebuildBitmap() ? &m_bitmap : nullptr;
}

CBitmap CPageImage::DetachBitmap()
{
    // The exchange leaves a null bitmap behind, so the next request decodes the page again.
    return GetBitmap() ? std::exchange(m_bitmap, {}) : CBitmap();
}

HGLOBAL CPageImage::GetDIB()
{
    return GetBitmap() ? DDBToDIB(m_bitmap) : 0;
}

bool CPageImage::Draw(CDC& dc, const CRect& target, const CRect& source, bool allowRebuild)
{
    if (target.IsEmpty())
        return false;
    // Without `allowRebuild` an existing bitmap is drawn even if it is out of date.
    if (m_bitmap.IsNull() || (allowRebuild && NeedsRerender(target))) {
        // Must be set before the rebuild, which scales to it. It stays as the size that
        // NeedsRerender() compares with.
        m_target = target;
        if (!RebuildBitmap())
            return false;
    }
    dc.BitBlt(target, m_bitmap, source.IsEmpty() ? CPoint{0, 0} : source.TopLeft());
    if (m_freeAfterDraw)
        FreeBitmap();
    return true;
}

bool CPageImage::NeedsRerender(const CRect& target) const
{
    if (target.IsEmpty())
        return false;
    if (m_bitmap.IsNull() || m_dirty)
        return true;

    const auto differs = [](int wanted, int made, int divisor) {
        // For a wanted width of 800 the tolerance is 100, so a bitmap made for 700 still serves
        // and one made for 699 does not. For a width of 24 the least tolerance of 5 applies
        // instead of 3.
        return std::abs(wanted - made) > std::max(LeastTolerance, wanted / divisor);
    };
    const bool width = differs(target.Width(), m_target.Width(), WidthToleranceDivisor);
    const bool height = differs(target.Height(), m_target.Height(), HeightToleranceDivisor);
    // The scale the bitmap was really made with counts, which for a page with doubled rows is not
    // the one asked for.
    switch (m_bitmapScale) {
    case PageScale::FillTarget:
        return width || height;
    case PageScale::FitHeight:
        return m_bitmapSideways ? width : height;
    case PageScale::FitWidth:
        return width || (m_bitmapSideways && height);
    default:
        return false;
    }
}

// The page is looked up in its file every time: saving another page may have moved it.
CBitmap CPageImage::LoadPage()
{
    const std::optional<StoredPage> page = ReadStoredPage(m_path, m_page);
    if (!page)
        return {};
    m_bitmapScale = page->doubleRows ? PageScale::OneToOne : m_scale;
    if (m_bitmapScale < PageScale::OneToOne && m_target.IsEmpty())
        return {};

    CPageCodec codec;
    codec.SetRotation(m_rotation);
    // Asked after the rotation is set, since both the ratio and the buffer size below depend on
    // it.
    m_bitmapSideways = codec.IsSideways();
    if (page->doubleRows) {
        // Half a unit along the page's height makes two rows of each line, in step with the
        // doubled height that GetTargetSize() gives.
        codec.SetScale(UnitScale, UnitScale / 2);
    } else if (m_scale == PageScale::FillTarget) {
        codec.ScaleToRect(m_target, page->coded.width, page->coded.lines);
    } else {
        const Ratio ratio = GetScaleRatio(m_scale, page->coded, m_target.Size(), m_bitmapSideways);
        codec.ScaleUniform(ratio.output, ratio.source);
    }
    codec.SetBufferInfo(GetTargetSize(m_bitmapScale, *page, m_target.Size(), m_bitmapSideways));
    return codec.DecodeToBitmap(page->coded);
}

} // namespace kvx
