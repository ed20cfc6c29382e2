/*
 * Marks, saves and takes back the edits made to objects since the last commit. Undo depends on the
 * state of each object: an added one leaves the list, and a moved one returns to the rectangle
 * that was saved for it, so that rectangle must be saved before a move.
 */
#include "annot/AnnotList.h"

#include "annot/AnnotView.h"

namespace kvx {

void CAnnotList::SetEditState(EditState state)
{
    for (const AnnotPtr& object : m_objects) {
        if (!object->IsLocked())
            object->SetEditState(state);
    }
}

bool CAnnotList::CanUndo() const
{
    return std::any_of(begin(), end(), [](const AnnotPtr& object) { return object->IsPending(); });
}

void CAnnotList::Undo(IAnnotView& view)
{
    // Added objects are only gathered here and removed after the loop, because removing them
    // inside it would upset the iteration.
    CAnnotList added;
    for (const AnnotPtr& object : m_objects) {
        if (object->GetEditState() == EditState::Added) {
            added.AddTail(object);
        } else if (object->GetEditState() == EditState::Moved) {
            // Marks the place the object is leaving; the call after the branches marks the one it
            // returns to.
            view.InvalObj(object.get());
            object->RestoreOrigRect();
            object->SetEditState(EditState::Unchanged);
        } else {
            continue;
        }
        view.InvalObj(object.get());
        object->NotifyModified();
    }
    RemoveListed(added);
}

void CAnnotList::SaveOrigRects()
{
    for (const AnnotPtr& object : m_objects)
        object->SaveOrigRect();
}

void CAnnotList::NormalizeChangedObjs()
{
    for (const AnnotPtr& object : m_objects) {
        if (object->IsChanged())
            object->Normalize();
    }
}

} // namespace kvx
