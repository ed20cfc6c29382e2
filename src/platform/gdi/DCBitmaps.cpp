/*
 * Copies bitmaps and pictures onto the device, and pixels back off it. Drawing calls normalise
 * both rectangles, pair them with the mapping in a Stretch and hand that to the surface; when
 * there is nothing to draw on, no source or an empty stretch, they do nothing. Grab works in
 * device pixels and builds its result by drawing on a second, temporary context.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

namespace kvx {

void CDC::BitBlt(const CRect& target, const CBitmap& source, CPoint from, RasterOp op)
{
    StretchBlt(target, source, CRect::FromSize(from, target.Normalized().Size()), op);
}

void CDC::StretchBlt(const CRect& target, const CBitmap& source, const CRect& from, RasterOp op)
{
    const gdi::Stretch stretch{m_state.mapping, target.Normalized(), from.Normalized()};
    if (CanDraw() && !source.IsNull() && !stretch.IsEmpty())
        m_surface->Blit(Place(), stretch, source, op);
}

void CDC::DrawImage(const CRect& target, const QImage& image)
{
    DrawImage(target, image, {0, 0, image.width(), image.height()});
}

void CDC::DrawImage(const CRect& target, const QImage& image, const CRect& from)
{
    const gdi::Stretch stretch{m_state.mapping, target.Normalized(), from.Normalized()};
    if (CanDraw() && !image.isNull() && !stretch.IsEmpty())
        m_surface->Picture(Place(), stretch, image);
}

CBitmap CDC::Grab(const CRect& deviceRect, QRgb outside) const
{
    const CRect wanted = deviceRect.Normalized();
    const CRect present = wanted.Intersected(CRect::FromSize({}, DeviceSize()));
    const CBitmap pixels(present.IsEmpty() ? QImage() : m_surface->Read(present));

    CBitmap copy = pixels.IsMono() ? CBitmap::Mono(wanted.Size()) : CBitmap::Colored(wanted.Size());
    CDC dc(copy);
    // With this origin, device coordinates serve as logical ones. Grabbing from column -10 puts
    // device column 0 at column 10 of the copy, and the ten columns before it keep `outside`,
    // which is why the fill comes before the blit.
    dc.SetWindowOrg(wanted.TopLeft());
    dc.FillSolidRect(wanted, outside);
    dc.BitBlt(present, pixels);
    return copy;
}

} // namespace kvx
