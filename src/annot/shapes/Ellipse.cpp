/*
 * Draws and hit tests an ellipse that fills the object's rectangle, with an optional shadow
 * painted after it.
 */
#include "annot/shapes/Ellipse.h"

#include "annot/shapes/DrawingTools.h"
#include "annot/shapes/HitTests.h"
#include "support/Drawing.h"

namespace kvx {

namespace {

/// Fills a crescent beside the ellipse: a second ellipse, pushed out on the shadow's sides and set back on the others.
void DrawEllipseShadow(CDC& dc, const CRect& rect, const Shadow& shadow, LineCode line)
{
    // The shadow starts from the outline widened for the line's thickness, not from the bare
    // rectangle.
    const int allowance = ShadowLineAllowance(line);
    const CRect outline = rect.Normalized().Inflated(allowance, allowance);
    const CSize setback{ShadowSetback(outline.Width()), ShadowSetback(outline.Height())};
    const bool toLeft = shadow.direction == ShadowDirection::BottomLeft || shadow.direction == ShadowDirection::TopLeft;
    const bool toTop = shadow.direction == ShadowDirection::TopRight || shadow.direction == ShadowDirection::TopLeft;

    CRect cast = outline;
    // With depth 10 to the bottom right, the right and bottom edges move out by 10, and the left
    // and top edges move in by the setback.
    cast.left += toLeft ? -shadow.depth : setback.cx;
    cast.right += toLeft ? -setback.cx : shadow.depth;
    cast.top += toTop ? -shadow.depth : setback.cy;
    cast.bottom += toTop ? -setback.cy : shadow.depth;
    // The outline is left out of the fill, or the shadow would cover the ellipse already drawn.
    dc.FillRgn(CRgn::Ellipse(cast), CRgn::Ellipse(outline), CBrush::Solid(Color::Black));
}

} // namespace

CEllipse::CEllipse(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CAnnot(rect, document, line, border, shade)
{
    // Replaces the whole set, so flags not named here take their default values.
    m_allow = {.shade = true, .line = true, .effects = true};
}

bool CEllipse::HitTest(CPoint point) const
{
    return HitTestEllipse(GetHitRect(), point);
}

void CEllipse::Draw(CDC& dc, const QWidget*, DrawFlags) const
{
    const ObjectTools tools(dc, *this);
    dc.Ellipse(GetRect());
    if (GetShadow().enabled)
        DrawEllipseShadow(dc, GetRect(), GetShadow(), GetLine());
}

void CEllipse::DrawXorOutline(CDC& dc) const
{
    const XorTools tools(dc);
    dc.Ellipse(GetRect());
}

} // namespace kvx
