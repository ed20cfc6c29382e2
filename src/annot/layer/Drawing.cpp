/*
 * Paints the objects of a list in list order, so that a later one lands on top of an earlier one,
 * and tells a view which areas to repaint. DrawScaled sets up a mapping and then runs the same
 * pass as Draw. Changing the visible flag repaints nothing by itself.
 */
#include "annot/AnnotList.h"

#include "annot/AnnotView.h"
#include "platform/gdi/DC.h"

namespace kvx {

void CAnnotList::Draw(CDC& dc, const CRect& clip, const QWidget* window, DrawFlags flags) const
{
    for (const AnnotPtr& object : m_objects) {
        if (object->IsVisible() && object->GetDrawBounds().Intersects(clip))
            object->Draw(dc, window, flags);
    }
}

void CAnnotList::DrawScaled(CDC& dc, const CRect& target, const CRect& source) const
{
    const SavedDC saved(dc);
    // An empty source skips the mapping and draws unscaled; an empty target with a real source
    // draws nothing.
    if (!source.IsEmpty()) {
        if (target.IsEmpty())
            return;
        dc.MapRectTo(source, target);
    }
    Draw(dc, dc.GetClipBox(), nullptr, {.output = true});
}

void CAnnotList::DrawHandles(CDC& dc, const CRect& clip) const
{
    // A handle stands half outside its object, and must be drawn wherever it has been painted over.
    const CSize handleSize = GetHandleSize(dc);
    // Handles of 6 by 6 give a reach of 13, enough to catch an object that lies wholly outside the
    // clip.
    const int reach = handleSize.cx + handleSize.cy + 1;
    const CRect area = clip.Inflated(reach, reach);
    for (const AnnotPtr& object : m_objects) {
        if (object->IsVisible() && object->Intersects(area))
            object->DrawHandles(dc, handleSize);
    }
}

void CAnnotList::DrawXorOutlines(CDC& dc) const
{
    for (const AnnotPtr& object : m_objects)
        object->DrawXorOutline(dc);
}

void CAnnotList::SetAllVisible(bool visible)
{
    for (const AnnotPtr& object : m_objects)
        object->SetVisible(visible);
}

void CAnnotList::InvalObjs(IAnnotView& view) const
{
    for (const AnnotPtr& object : m_objects)
        view.InvalObj(object.get());
}

bool CAnnotList::InvalChangedObjs(IAnnotView& view) const
{
    bool anyChanged = false;
    for (const AnnotPtr& object : m_objects) {
        if (!object->IsChanged())
            continue;
        // The old place and the present one are both marked, and the view paints once after the
        // loop.
        view.InvalOrigObj(object.get());
        view.InvalObj(object.get());
        anyChanged = true;
    }
    if (anyChanged)
        view.PaintNow();
    return anyChanged;
}

} // namespace kvx
