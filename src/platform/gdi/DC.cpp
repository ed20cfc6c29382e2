/*
 * Keeps the drawing state (mapping, clip, pen, brush, font, colours and modes) in front of a
 * surface that is an image or a painter. Callers give logical coordinates, which the mapping turns
 * into device ones; the clip is held in device pixels, so a later change of mapping does not move
 * it. Without a surface the queries give defaults and CanDraw() is false.
 */
#include "platform/gdi/DC.h"

#include "platform/QtGeometry.h"
#include "platform/gdi/ImageSurface.h"
#include "platform/gdi/PainterSurface.h"

#include <utility>

namespace kvx {

CDC::CDC() = default;
CDC::CDC(CDC&&) noexcept = default;
CDC& CDC::operator=(CDC&&) noexcept = default;
CDC::~CDC() = default;

// The surface must be in place before ResetClip(), which takes the clip from its size.
CDC::CDC(std::unique_ptr<gdi::Surface> surface) : m_surface(std::move(surface))
{
    ResetClip();
}

CDC::CDC(CBitmap& bitmap) : CDC(std::make_unique<gdi::ImageSurface>(bitmap.m_image)) {}

// An image that is not 32 bits deep gets no surface. The clip is in the image's pixels, not in
// logical units.
CDC::CDC(QImage& image, const QRegion& clip, TouchHandler onTouched)
    : CDC(image.depth() == 32 ? std::make_unique<gdi::ImageSurface>(image, std::move(onTouched)) : nullptr)
{
    m_state.clip &= clip;
}

CDC::CDC(QPainter& painter) : CDC(std::make_unique<gdi::PainterSurface>(painter)) {}

bool CDC::IsPrinting() const
{
    return m_surface && m_surface->IsPrinter();
}

CSize CDC::DeviceSize() const
{
    return m_surface ? m_surface->Size() : CSize{};
}

CSize CDC::PixelsPerInch() const
{
    return m_surface ? m_surface->PixelsPerInch() : CSize{PagePixelsPerInch, PagePixelsPerInch};
}

bool CDC::CanDraw() const
{
    return m_surface && !m_state.clip.isEmpty();
}

gdi::Placement CDC::Place() const
{
    return {m_state.mapping.Shift(), m_state.clip};
}

void CDC::SetWindowExt(CSize extent)
{
    // An extent that is zero or negative in either direction is ignored, and the earlier one
    // stays.
    if (extent.cx > 0 && extent.cy > 0)
        m_state.mapping.windowExt = extent;
}

void CDC::SetViewportExt(CSize extent)
{
    if (extent.cx > 0 && extent.cy > 0)
        m_state.mapping.viewportExt = extent;
}

void CDC::MapRectTo(const CRect& source, const CRect& target)
{
    const CRect from = source.Normalized();
    if (from.IsEmpty() || target.Normalized().IsEmpty())
        return;
    // The target is in units of the mapping still in force, so it is converted before that mapping
    // is replaced; this lets one MapRectTo() be nested in another.
    const CRect to = LPtoDP(target.Normalized());
    // A small target may round to no pixels at all; at least 1 keeps the viewport extent positive,
    // as SetViewportExt() demands.
    m_state.mapping = {from.TopLeft(), from.Size(), to.TopLeft(), {std::max(to.Width(), 1), std::max(to.Height(), 1)}};
}

CPoint CDC::LPtoDP(CPoint point) const
{
    return m_state.mapping.ToDevice(point);
}

CSize CDC::LPtoDP(CSize size) const
{
    return m_state.mapping.Scale(CPoint{} + size) - CPoint{};
}

CRect CDC::LPtoDP(const CRect& rect) const
{
    // Converting corners, not a corner and a size, keeps rectangles that share a corner joined
    // after rounding.
    return CRect::FromCorners(LPtoDP(rect.TopLeft()), LPtoDP(rect.BottomRight()));
}

CPoint CDC::DPtoLP(CPoint point) const
{
    return m_state.mapping.ToLogical(point);
}

CSize CDC::DPtoLP(CSize size) const
{
    return m_state.mapping.Unscale(CPoint{} + size) - CPoint{};
}

CRect CDC::DPtoLP(const CRect& rect) const
{
    return CRect::FromCorners(DPtoLP(rect.TopLeft()), DPtoLP(rect.BottomRight()));
}

void CDC::IntersectClipRect(const CRect& rect)
{
    m_state.clip &= ToQt(LPtoDP(rect.Normalized()));
}

void CDC::ExcludeClipRect(const CRect& rect)
{
    m_state.clip -= ToQt(LPtoDP(rect.Normalized()));
}

void CDC::ResetClip()
{
    // Without a surface the size is 0 by 0, so the clip is empty.
    m_state.clip = ToQt(CRect::FromSize({}, DeviceSize()));
}

CRect CDC::GetClipBox() const
{
    if (m_state.clip.isEmpty())
        return {};
    const CRect device = FromQt(m_state.clip.boundingRect());
    // Equal extents mean no scaling, so nothing is rounded and the box needs no margin. With
    // window 1000 and viewport 100, a device pixel spans 10 logical units and its margin is the
    // wider; the other way round, the logical unit's is.
    if (GetWindowExt() == GetViewportExt())
        return DPtoLP(device);
    // A pixel of the device or a logical unit, whichever is larger, covers the rounding.
    return DPtoLP(device.Inflated(1, 1)).United(DPtoLP(device).Inflated(1, 1));
}

CPen CDC::SelectPen(const CPen& pen)
{
    // The former pen is returned so that the caller can put it back; the other setters that return
    // a value do likewise.
    return std::exchange(m_state.pen, pen);
}

CBrush CDC::SelectBrush(const CBrush& brush)
{
    return std::exchange(m_state.brush, brush);
}

CFont CDC::SelectFont(const CFont& font)
{
    // Must be read before the new font is stored, or the caller would get back the font just
    // selected.
    const CFont previous = GetCurrentFont();
    m_state.font = font;
    return previous;
}

MixMode CDC::SetMixMode(MixMode mode)
{
    return std::exchange(m_state.mixMode, mode);
}

BkMode CDC::SetBkMode(BkMode mode)
{
    return std::exchange(m_state.bkMode, mode);
}

QRgb CDC::SetBkColor(QRgb color)
{
    return std::exchange(m_state.bkColor, color);
}

QRgb CDC::SetTextColor(QRgb color)
{
    return std::exchange(m_state.textColor, color);
}

} // namespace kvx
