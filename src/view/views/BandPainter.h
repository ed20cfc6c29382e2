#pragma once

#include "platform/Geometry.h"
#include "support/ViewCodes.h"

namespace kvx {

class CBlockList;
class CDC;
class CDLImageList;

/// How the page image is to be shown.
struct BandDisplay {
    ZoomCode zoom = ZoomCode::Full;
    bool inverted = false;
    bool enhanced = false; ///< In greys where the page is reduced to a half or a quarter.
};

/// Draws the part of the page image that `clip`, in page units relative to the client area, takes in, band by band.
/// The context maps page units at the present zoom with its window origin at (0, 0); `scrolled` is the scroll position
/// in page units. Bands are brought in from `pool` as they are needed.
void DrawPageBands(CDC& dc, CDLImageList& image, CBlockList& pool, CPoint scrolled, const CRect& clip,
                   const BandDisplay& display);

/// How many page pixels one grey pixel stands for at a zoom: 4, 2, or 0 where the page is drawn plain.
[[nodiscard]] int GreyFactor(ZoomCode zoom);

} // namespace kvx
