/*
 * Draws a bitmap through a device context, settling the source rectangle first so that the
 * stretched and the plain copy start from the same corner.
 */
#include "print/setup/BlitBitmap.h"

#include "platform/gdi/DC.h"

namespace kvx {

bool BlitBitmap(CDC& dc, const CRect& target, const CRect& from, const CBitmap& bitmap, bool stretch)
{
    if (target.IsEmpty() || bitmap.IsNull())
        return false;
    const CRect source = from.IsEmpty() ? CRect::FromSize({0, 0}, bitmap.Size()) : from;
    if (stretch)
        dc.StretchBlt(target, bitmap, source);
    else
        dc.BitBlt(target, bitmap, source.TopLeft());
    return true;
}

} // namespace kvx
