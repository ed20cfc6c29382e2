/*
 * Fills a selection list from the objects that a rectangle touches, empties it again and opens its
 * context menu. A selection shares its objects with the list they came from, so emptying it
 * removes them from the selection alone.
 */
#include "annot/AnnotList.h"

#include "annot/AnnotView.h"

namespace kvx {

void CAnnotList::SelectInRect(const CRect& rect, IAnnotView& view, CAnnotList& selection) const
{
    selection.RemoveAll();
    for (const AnnotPtr& object : m_objects) {
        if (!object->IsLocked() && object->Intersects(rect)) {
            view.InvalObj(object.get());
            selection.AddTail(object);
        }
    }
    // The summaries cover the whole selection, so they wait until the last object is in.
    selection.SummarizeAllowFlags();
    selection.SummarizeAttributes();
}

void CAnnotList::ClearSelection(IAnnotView& view)
{
    // Both calls walk the objects, so they must come before the list is emptied.
    HideTextControls();
    InvalObjs(view);
    EmptySelection(view);
}

void CAnnotList::EmptySelection(IAnnotView& view)
{
    if (IsEmpty())
        return;
    // Asked before RemoveAll, after which no text box would be found.
    if (HasTextBox())
        view.OnTextDeselected();
    RemoveAll();
    view.OnSelectionEmptied();
}

void CAnnotList::TrackContextMenu(IAnnotView& view, CPoint clientPoint)
{
    if (IsEmpty())
        return;
    SummarizeAllowFlags();

    // A command of the menu may remove the object or change this list while the menu is still open.
    const AnnotPtr first = m_objects.front();
    const AllowFlags allowed = m_allow;
    first->SetOneOfSeveral(GetCount() > 1);
    view.ShowObjectMenu(*first, allowed, clientPoint);
}

} // namespace kvx
