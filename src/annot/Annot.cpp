#include "annot/Annot.h"

#include "annot/AnnotDocument.h"
#include "annot/AnnotView.h"
#include "annot/shapes/DrawingTools.h"
#include "support/Drawing.h"

namespace kvx {

CAnnot::CAnnot(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : m_rect(rect), m_document(document)
{
    if (line != KeepDefaultLine)
        m_line = line;
    if (border != KeepDefaultBorder)
        m_border = border;
    if (shade != KeepDefaultShade)
        m_shade = shade;
}

void CAnnot::Invalidate() const
{
    if (m_document)
        m_document->InvalidateObject(*this);
}

void CAnnot::NotifyModified() const
{
    if (m_document)
        m_document->OnObjectModified(*this);
}

LineCode CAnnot::GetPenCode() const
{
    return m_document && !m_document->IsFaxDocument() ? LineCodeToPenCode(m_line) : m_line;
}

bool CAnnot::FitsInPage(CSize by, CSize page) const
{
    const CRect moved = m_rect.Normalized() + by;
    return moved.left > 0 && moved.top > 0 && moved.right < page.cx && moved.bottom < page.cy;
}

void CAnnot::Rotate(const PageTurn& turn)
{
    m_rect = turn.Apply(m_rect);
    m_origRect = turn.Apply(m_origRect);
}

CRect CAnnot::GetHitRect() const
{
    return m_rect.Normalized().Inflated(m_rect.left == m_rect.right ? 1 : 0, m_rect.top == m_rect.bottom ? 1 : 0);
}

void CAnnot::DrawXorOutline(CDC& dc) const
{
    const XorTools tools(dc);
    DrawSquareBorder(dc, m_rect);
}

int CAnnot::GetDrawMargin() const
{
    // Half the widest pen, which is also as far as a shadow keeps off the outline, and a little for rounding.
    constexpr int PenMargin = 6;
    // A box smaller than its shadow's depth is turned inside out by it, and the shadow then falls twice as far.
    return m_shadow.enabled ? PenMargin + 2 * m_shadow.depth : PenMargin;
}

CRect CAnnot::GetDrawBounds() const
{
    const int margin = GetDrawMargin();
    return m_rect.Normalized().Inflated(margin, margin);
}

CRect CAnnot::GetOrigDrawBounds() const
{
    const int margin = GetDrawMargin();
    return m_origRect.Normalized().Inflated(margin, margin);
}

void CAnnot::EditProperties(IAnnotView& view, Qt::KeyboardModifiers)
{
    view.ShowObjectProperties(GetPropertyStartPage());
}

} // namespace kvx
