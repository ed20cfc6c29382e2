/*
 * Draws a shaded rectangle by gathering the object's look in one style.
 */
#include "annot/shapes/Box.h"

#include "support/Drawing.h"

namespace kvx {

CBox::CBox(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CAnnot(rect, document, line, border, shade)
{
    m_allow.arrows = false;
}

void CBox::Draw(CDC& dc, const QWidget*, DrawFlags) const
{
    DrawBox(dc, GetShade());
}

// The shade is a parameter, so a derived class can fill the inside differently from GetShade().
void CBox::DrawBox(CDC& dc, Shade shade) const
{
    ShadedBoxStyle style{.shade = shade, .border = GetBorder(), .line = GetPenCode(), .sides = GetBorderSides()};
    // Without an enabled shadow the style's own default stays.
    if (const Shadow& shadow = GetShadow(); shadow.enabled)
        style.shadow = DropShadow{shadow.depth, shadow.direction};
    DrawShadedBox(dc, GetRect(), style);
}

} // namespace kvx
