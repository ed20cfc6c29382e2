/*
 * Passes what happens to a box on to the objects inside it, so that they move, turn and draw
 * together. The base class handles the frame and the member list the rest.
 */
#include "annot/shapes/Group.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace kvx {

CGroup::CGroup(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CBox(rect, document, line, border, shade), m_members(document)
{
}

void CGroup::SetDocument(IAnnotDocument* document)
{
    CBox::SetDocument(document);
    m_members.SetDocument(document);
    m_members.PropagateDocument();
}

void CGroup::RecalcRect()
{
    if (m_members.IsEmpty())
        return;
    // Starts from a member and not from an empty rectangle, which could pull the origin into the
    // bounds.
    CRect bounds = m_members.GetHead()->GetRect().Normalized();
    for (const AnnotPtr& member : m_members)
        bounds = Enclosing(bounds, member->GetRect().Normalized());
    SetPosition(bounds);
}

void CGroup::Offset(CSize by)
{
    CBox::Offset(by);
    for (const AnnotPtr& member : m_members)
        member->Offset(by);
}

void CGroup::Rotate(const PageTurn& turn)
{
    CBox::Rotate(turn);
    m_members.Rotate(turn);
}

void CGroup::RestoreOrigRect()
{
    // Moves the members along with the frame, so it must run while the current rectangle still
    // differs from the saved one.
    Offset(GetOrigRect().TopLeft() - GetRect().TopLeft());
    CBox::RestoreOrigRect();
}

void CGroup::Draw(CDC& dc, const QWidget* window, DrawFlags flags) const
{
    // The box goes first, or its shade would cover the members.
    CBox::Draw(dc, window, flags);

    const CRect frame = GetHitRect();
    const CRect clip = dc.GetClipBox();
    for (const AnnotPtr& member : m_members) {
        if (member->IsVisible() && member->Intersects(frame) && member->GetDrawBounds().Intersects(clip))
            member->Draw(dc, window, flags);
    }
}

void CGroup::DrawXorOutline(CDC& dc) const
{
    CBox::DrawXorOutline(dc);
    m_members.DrawXorOutlines(dc);
}

int CGroup::GetDrawMargin() const
{
    const CRect frame = GetRect().Normalized();
    int margin = CBox::GetDrawMargin();
    for (const AnnotPtr& member : m_members) {
        const CRect reach = member->GetDrawBounds();
        // The furthest reach of a member on any side: a frame starting at 100 and a member drawn
        // from 90 need a margin of at least 10.
        margin = std::max({margin, frame.left - reach.left, frame.top - reach.top, reach.right - frame.right,
                           reach.bottom - frame.bottom});
    }
    return margin;
}

} // namespace kvx
