#pragma once

#include "pagefile/render/StoredPage.h"

#include <kvxview/Types.h>

namespace kvx {

class CDC;

/// How large a page is made. "Height" and "width" are the page's own: a page turned sideways fits its height to the
/// target's width. A page of standard resolution is always made one to one, with its lines doubled.
enum class PageScale {
    FillTarget = 0, ///< Each axis on its own.
    FitHeight = 1,
    FitWidth = 2,
    OneToOne = 3,
    Half = 4,
    Third = 5,
    Quarter = 6,
    Double = 12,
};

/// The bitmap as a packed DIB in a new block of global memory, which the caller frees; 0 on failure.
[[nodiscard]] HGLOBAL DDBToDIB(const CBitmap& bitmap);

/// Makes a one-bit bitmap of a page straight from its file, scaled and turned, and keeps it for the next drawing.
/// It serves printing and recognition, for pages that no viewer has open. Failures are not reported to the user.
class CPageImage {
public:
    /// `page` counts from 0.
    void SetFile(const QString& path, int page);
    /// `degrees` turn clockwise. With `freeAfterDraw`, Draw() keeps no bitmap.
    void SetScaleRotation(PageScale scale, int degrees, bool freeAfterDraw = false);
    /// The rectangle that the next bitmap is made for. The scales that fit a target fail while it is empty.
    void SetTarget(const CRect& target) { m_target = target; }

    /// Decodes the page anew.
    [[nodiscard]] bool RebuildBitmap();
    void FreeBitmap() { m_bitmap = {}; }

    /// The page, decoded if need be, which stays this object's; null on failure.
    [[nodiscard]] const CBitmap* GetBitmap();
    /// The same, taken out of this object.
    [[nodiscard]] CBitmap DetachBitmap();
    /// The page as a packed DIB in a new block, which the caller frees; 0 on failure.
    [[nodiscard]] HGLOBAL GetDIB();

    /// Copies the bitmap, from the top left corner of `source` on and without stretching, into `target`. It is made
    /// for `target` when there is none, or when `allowRebuild` is set and NeedsRerender() says so.
    [[nodiscard]] bool Draw(CDC& dc, const CRect& target, const CRect& source, bool allowRebuild);
    /// Whether the bitmap is missing, out of date, or made for a target too unlike this one.
    [[nodiscard]] bool NeedsRerender(const CRect& target) const;

private:
    CBitmap LoadPage();

    QString m_path;
    int m_page = 0;
    PageScale m_scale = PageScale::OneToOne;
    int m_rotation = 0;
    bool m_freeAfterDraw = false;
    CRect m_target;

    CBitmap m_bitmap;
    PageScale m_bitmapScale = PageScale::OneToOne;
    bool m_bitmapSideways = false;
    bool m_dirty = true;
};

} // namespace kvx
