/*
 * Manages which shared objects a list holds and in what order, and answers simple questions about
 * them. Objects are matched by address, not by content. Removal takes pointers out of the list
 * before letting go of them, because destroying an object can lead back into the list. Reordering
 * builds on Remove and reports to the document only once the list is complete again.
 */
#include "annot/AnnotList.h"

#include <iterator>
#include <unordered_set>
#include <utility>

namespace kvx {

void CAnnotList::PropagateDocument()
{
    for (const AnnotPtr& object : m_objects)
        object->SetDocument(m_document);
}

int CAnnotList::IndexOf(const CAnnot& object) const
{
    const auto found = std::find_if(begin(), end(), [&](const AnnotPtr& held) { return held.get() == &object; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void CAnnotList::AddAllTo(CAnnotList& other) const
{
    // A vector can't insert a range of its own elements, so adding a list to itself does nothing.
    if (&other != this)
        other.m_objects.insert(other.end(), begin(), end());
}

void CAnnotList::AddUnlockedTo(CAnnotList& other) const
{
    // Appending to the list being read would invalidate the iterators.
    if (&other != this)
        std::copy_if(begin(), end(), std::back_inserter(other.m_objects),
                     [](const AnnotPtr& object) { return !object->IsLocked(); });
}

void CAnnotList::CopyUnlockedTo(CAnnotList& other) const
{
    // What the other list lets go of may be the group that this list belongs to, so that happens last.
    CAnnotList unlocked;
    // Collecting first also lets a list be copied to itself, which drops its locked objects.
    AddUnlockedTo(unlocked);
    other.m_objects.swap(unlocked.m_objects);
}

AnnotPtr CAnnotList::Remove(const CAnnot& object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return nullptr;
    const auto position = m_objects.begin() + index;
    // The caller now holds this list's share; if that was the last one, ignoring the result
    // destroys the object.
    AnnotPtr removed = std::move(*position);
    m_objects.erase(position);
    return removed;
}

void CAnnotList::RemoveListed(const CAnnotList& other)
{
    // Holding the objects here keeps them alive until the list is whole again.
    const std::unordered_set<AnnotPtr> listed(other.begin(), other.end());
    // The set is a copy, so a list may be passed to itself and ends up empty.
    std::erase_if(m_objects, [&](const AnnotPtr& object) { return listed.contains(object); });
}

void CAnnotList::RemoveAll()
{
    // A text control that goes with its box hands the focus on, and whoever gets it may look at this list.
    const std::vector<AnnotPtr> removed = std::exchange(m_objects, {});
}

bool CAnnotList::MoveToTail(const CAnnot& object)
{
    AnnotPtr moved = Remove(object);
    if (!moved)
        return false;
    AddTail(std::move(moved));
    // The list shares the object again, so the reference is still good. An object already on top
    // is reported as well.
    object.NotifyModified();
    return true;
}

bool CAnnotList::MoveToHead(const CAnnot& object)
{
    AnnotPtr moved = Remove(object);
    if (!moved)
        return false;
    m_objects.insert(begin(), std::move(moved));
    object.NotifyModified();
    return true;
}

void CAnnotList::Exchange(int index, int otherIndex)
{
    if (index == otherIndex)
        return;
    // An index out of range makes at() throw before anything is swapped.
    std::swap(m_objects.at(static_cast<std::size_t>(index)), m_objects.at(static_cast<std::size_t>(otherIndex)));
    GetAt(index).NotifyModified();
    GetAt(otherIndex).NotifyModified();
}

AnnotType CAnnotList::GetObjectType() const
{
    const auto differ = [](const AnnotPtr& one, const AnnotPtr& next) { return one->GetType() != next->GetType(); };
    // If no two neighbours differ, all types are equal. Testing for an empty list first keeps
    // GetHead from returning null here.
    return IsEmpty() || std::adjacent_find(begin(), end(), differ) != end() ? AnnotType::Mixed : GetHead()->GetType();
}

CRect CAnnotList::UnionBounds(const CRect& seed) const
{
    // The seed always counts, and an empty list returns it unchanged. A seed from (50, 50) to (60,
    // 60) and an object from (10, 55) to (20, 58) give (10, 50) to (60, 60).
    CRect bounds = seed;
    for (const AnnotPtr& object : m_objects)
        bounds = Enclosing(bounds, object->GetRect());
    return bounds;
}

bool CAnnotList::CanMoveWithinPage(CSize by, CSize page) const
{
    // True for an empty list.
    return std::all_of(begin(), end(), [&](const AnnotPtr& object) { return object->FitsInPage(by, page); });
}

CAnnot* CAnnotList::ObjectAt(CPoint point) const
{
    return TopmostAt<CAnnot>(point, false);
}

} // namespace kvx
