#include "annot/AnnotList.h"

#include "annot/AnnotView.h"

#include <algorithm>

namespace kvx {

namespace {

/// How far an edge or the centre of `object` is from that of `reference`. A line's rectangle runs from its start to
/// its end, so the edges are those of the rectangles put in order.
CSize OffsetToModel(AlignMode mode, const CRect& object, const CRect& reference)
{
    const CRect rect = object.Normalized();
    const CRect model = reference.Normalized();
    switch (mode) {
    case AlignMode::Left:
        return {model.left - rect.left, 0};
    case AlignMode::Right:
        return {model.right - rect.right, 0};
    case AlignMode::Top:
        return {0, model.top - rect.top};
    case AlignMode::Bottom:
        return {0, model.bottom - rect.bottom};
    default:
        return {model.Center().x - rect.Center().x, 0};
    }
}

void MoveToModel(CAnnot& object, AlignMode mode, const CRect& model, CSize page)
{
    const CSize by = OffsetToModel(mode, object.GetRect(), model);
    if (object.FitsInPage(by, page))
        object.Offset(by);
}

void SizeToModel(CAnnot& object, AlignMode mode, const CRect& model, CSize page)
{
    const bool width = mode != AlignMode::SameHeight;
    const bool height = mode != AlignMode::SameWidth;
    CRect rect = object.GetRect();
    if (width)
        rect.right = rect.left + model.Width();
    if (height)
        rect.bottom = rect.top + model.Height();
    if ((width && rect.right >= page.cx) || (height && rect.bottom >= page.cy))
        return;

    // Points are not stretched, so a stroke or a polygon takes its own rectangle back.
    object.SetPosition(rect);
    object.RecalcBounds();
}

} // namespace

bool CAnnotList::TrackMove(IAnnotView& view, CSize by, CPoint clientPoint)
{
    view.WithPageDC([this](CDC& dc) { DrawXorOutlines(dc); });

    // What scrolling uncovers must not show the objects halfway through their move.
    SetAllVisible(false);
    const bool scrolled = view.ScrollIfOffScreen(clientPoint);
    if (scrolled)
        view.PaintNow();
    SetAllVisible(true);

    for (const AnnotPtr& object : m_objects) {
        CPoint corner = object->GetRect().TopLeft() + by;
        view.SnapPoint(corner);
        object->Offset(corner - object->GetRect().TopLeft());
        // One added since the last commit stays added, so that Undo takes it away rather than back to where it came.
        if (!object->IsPending())
            object->SetEditState(EditState::Moved);
        object->NotifyModified();
    }
    view.WithPageDC([this](CDC& dc) { DrawXorOutlines(dc); });
    return scrolled;
}

void CAnnotList::Align(AlignMode mode, IAnnotView& view, CSize page)
{
    if (IsEmpty())
        return;
    // An object moved since the last commit keeps the place it had before that move, so Undo returns it there.
    for (const AnnotPtr& object : m_objects) {
        if (!object->IsPending())
            object->SaveOrigRect();
    }
    // That place need not be where the object is now, which is to be repainted as well.
    InvalObjs(view);

    if (mode == AlignMode::SpaceAcross || mode == AlignMode::SpaceDown) {
        Distribute(mode);
    } else {
        const bool resize =
            mode == AlignMode::SameWidth || mode == AlignMode::SameHeight || mode == AlignMode::SameSize;
        const CRect model = GetTail()->GetRect();
        for (const AnnotPtr& object : m_objects)
            (resize ? SizeToModel : MoveToModel)(*object, mode, model, page);
    }
    // Marked moved, a changed object goes back whole on Undo; one added since the last commit is still taken away.
    for (const AnnotPtr& object : m_objects) {
        if (object->GetRect() == object->GetOrigRect())
            continue;
        if (!object->IsPending())
            object->SetEditState(EditState::Moved);
        object->NotifyModified();
    }
    InvalChangedObjs(view);
}

void CAnnotList::Distribute(AlignMode mode)
{
    if (GetCount() < 3)
        return;
    int CPoint::*const axis = mode == AlignMode::SpaceAcross ? &CPoint::x : &CPoint::y;
    const auto position = [axis](const AnnotPtr& object) { return object->GetCenter().*axis; };

    // Of two objects at one position, the later comes first.
    std::vector<AnnotPtr> sorted(m_objects.rbegin(), m_objects.rend());
    std::ranges::stable_sort(sorted, {}, position);

    int next = position(sorted.front());
    const int step = (position(sorted.back()) - next) / (GetCount() - 1);
    for (const AnnotPtr& object : sorted) {
        if (CPoint center = object->GetCenter(); center.*axis != next) {
            center.*axis = next;
            object->MoveCenterTo(center);
        }
        next += step;
    }
}

void CAnnotList::Rotate(const PageTurn& turn)
{
    for (const AnnotPtr& object : m_objects)
        object->Rotate(turn);
}

void CAnnotList::UpdateOleItemExtents()
{
    for (const AnnotPtr& object : m_objects) {
        const CRect stored = object->GetRect();
        object->RefreshLink();
        object->SetPosition(stored);
    }
}

} // namespace kvx
