#include "annot/pictures/DrawItem.h"
#include "annot/pictures/DrawOleObj.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr int ExtentUnitsPerMeter = 100'000;
constexpr int ExtentUnitsPerInch = 2540;
/// A new object gets this many page units for an inch of its picture.
constexpr int ObjectUnitsPerInch = 100;
/// An object stays this much smaller than its page, and this far from the page's right and bottom edge.
constexpr int SizeMargin = 5;
constexpr int EdgeMargin = 2;

int ToExtent(int pixels, int dotsPerMeter)
{
    // A resolution outside about 25 to 5,000 dots an inch is a writer's filler; take the usual 96.
    constexpr int Coarsest = 1000;
    constexpr int Finest = 200'000;
    constexpr int Usual = 3780;
    const bool plausible = dotsPerMeter >= Coarsest && dotsPerMeter <= Finest;
    return std::max(1, MulDiv(pixels, ExtentUnitsPerMeter, plausible ? dotsPerMeter : Usual));
}

/// One direction of an object.
struct Span {
    int start = 0;
    int length = 0;
};

Span Refit(Span span, int keptExtent, int extent, int pageLimit)
{
    const int length = keptExtent > 0 ? MulDiv(span.length, extent, keptExtent)
                                      : MulDiv(extent, ObjectUnitsPerInch, ExtentUnitsPerInch);
    const int longest = pageLimit - SizeMargin;
    const bool overflowed = length < 0;
    span.length = std::max(1, overflowed ? longest : std::min(length, longest));
    span.start = std::min(span.start, pageLimit - EdgeMargin - span.length);
    return span;
}

} // namespace

std::optional<CSize> CDrawItem::GetExtent() const
{
    const QImage& image = Image().GetImage();
    if (image.isNull())
        return std::nullopt;
    return CSize{ToExtent(image.width(), image.dotsPerMeterX()), ToExtent(image.height(), image.dotsPerMeterY())};
}

bool CDrawItem::UpdateObjectExtent()
{
    const std::optional<CSize> extent = GetExtent();
    const CSize kept = m_owner.GetExtent();
    if (!extent || *extent == kept)
        return false;

    const CRect rect = m_owner.GetRect().Normalized();
    const Span across = Refit({rect.left, rect.Width()}, kept.cx, extent->cx, m_pageLimits.cx);
    const Span down = Refit({rect.top, rect.Height()}, kept.cy, extent->cy, m_pageLimits.cy);
    // An object that shrinks leaves part of its old place.
    m_owner.Invalidate();
    m_owner.SetPosition(CRect::FromSize({across.start, down.start}, {across.length, down.length}));
    m_owner.SetExtent(*extent);
    m_owner.Invalidate();
    return true;
}

/// Before the picture changes: an object that was loaded, and never fitted, is to be scaled from the size that it has.
void CDrawItem::KeepExtent()
{
    if (m_owner.GetExtent() == CSize{})
        m_owner.SetExtent(GetExtent().value_or(CSize{}));
}

} // namespace kvx
