/*
 * Carries out the grouping, layout, Delete and Undo commands on the current page's selection.
 * MapEditCommands binds each command to a handler and to a test that enables it; grouping and
 * layout get their objects from EditableSelection, where null means that nothing may be edited.
 * The page's layer, its selection and its cleared list hold the same shared objects, so a handler
 * reads a list for the last time before it empties it. Delete copies objects to the cleared list,
 * and Undo takes them from there.
 */
#include "annot/shapes/Group.h"
#include "annot/text/RtfCtl.h"
#include "doc/BaseDoc.h"
#include "doc/PageFrame.h"
#include "doc/pages/BasePage.h"
#include "platform/docview/FrameWnd.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/frames/FrameMessages.h"
#include "view/views/BaseView.h"

#include <array>
#include <utility>

// Grouping, the layout commands, Delete and Undo. Each change reaches the page through its objects' document, which
// marks the page modified (CBaseDoc::OnObjectModified), so that leaving it asks to save.

namespace kvx {

namespace {

// Decides between the two meanings of the grouping command: one selected group is dissolved, while
// a group selected together with other objects is grouped with them. The count is tested first, so
// the head is looked at only when there is one.
[[nodiscard]] bool IsLoneGroup(const CAnnotList& selection)
{
    return selection.GetCount() == 1 && dynamic_cast<const CGroup*>(selection.GetHead()) != nullptr;
}

void NotifyAll(const CAnnotList& objects)
{
    for (const AnnotPtr& object : objects)
        object->NotifyModified();
}

} // namespace

// Null without a page or in the fill-in order mode. The list returned may still be empty, so a
// caller that needs an object tests for that as well.
CAnnotList* CBaseView::EditableSelection() const
{
    CBasePage* page = CurrentPage();
    return page && HasPage() && !m_bTabOrder ? &page->GetSelectionList() : nullptr;
}

void CBaseView::MapEditCommands()
{
    MapCommand(Cmd::MakeGroup, &CBaseView::OnMakeGroup, [this](CCmdUI& ui) {
        const CAnnotList* selection = EditableSelection();
        // Two objects can be grouped and a lone group can be dissolved; a single object of another
        // kind leaves the command grey.
        ui.Enable(selection && (selection->GetCount() > 1 || IsLoneGroup(*selection)));
        ui.SetText((selection && IsLoneGroup(*selection) ? Str::MenuUngroup : Str::MenuMakeGroup).Text());
    });

    static constexpr std::array<std::pair<CommandId, AlignMode>, 10> layouts{{
        {Cmd::AlignLeft, AlignMode::Left},
        {Cmd::AlignRight, AlignMode::Right},
        {Cmd::AlignTop, AlignMode::Top},
        {Cmd::AlignBottom, AlignMode::Bottom},
        {Cmd::AlignCenter, AlignMode::Center},
        {Cmd::SameWidth, AlignMode::SameWidth},
        {Cmd::SameHeight, AlignMode::SameHeight},
        {Cmd::SameSize, AlignMode::SameSize},
        {Cmd::SpaceAcross, AlignMode::SpaceAcross},
        {Cmd::SpaceDown, AlignMode::SpaceDown},
    }};
    for (const auto& [id, mode] : layouts) {
        // The mode is copied into the handler, which runs long after the loop's variables are
        // gone.
        MapCommand(
            id, [this, mode = mode] { OnLayout(mode); },
            [this] {
                const CAnnotList* selection = EditableSelection();
                return selection && selection->GetCount() > 1;
            });
    }

    const auto anySelected = [this] {
        const CAnnotList* selection = EditableSelection();
        return selection && !selection->IsEmpty();
    };
    MapCommand(
        Cmd::EditClear,
        [this] {
            if (HasPage())
                OnEditClearAnnot(*GetDocument(), *CurrentPage());
        },
        anySelected);
    // Undo asks the page and not the selection, because a Delete leaves the selection empty.
    MapCommand(Cmd::EditUndo, &CBaseView::OnEditUndo, [this] {
        const CBasePage* page = CurrentPage();
        return page && HasPage() && !m_bTabOrder && page->CanUndo();
    });
}

void CBaseView::ModifyMenuOnSelection()
{
    // The command's update handler owns its text; have it run now rather than at the next idle moment.
    if (CFrameWnd* frame = GetParentFrame())
        frame->OnIdleUpdateCmdUI();
}

void CBaseView::OnMakeGroup()
{
    CBasePage* page = CurrentPage();
    CAnnotList* selection = EditableSelection();
    if (!page || !selection || selection->IsEmpty())
        return;
    CAnnotList& layer = page->GetAnnotList();

    if (IsLoneGroup(*selection)) {
        page->CommitEdits();
        selection->InvalObjs(*this);
        // This pointer keeps the group alive once the layer and the selection have let go of it;
        // its members are still to be read.
        const AnnotPtr group = selection->GetHead()->shared_from_this();
        layer.RemoveListed(*selection);
        selection->EmptySelection(*this);
        CAnnotList& members = static_cast<CGroup&>(*group).GetMemberList();
        // Locked members come back too: a group is only ever dissolved whole.
        members.AddAllTo(layer);
        // The members become the selection, so the same command can group them again. The group's
        // own list is the source of both copies and is emptied only afterwards.
        members.AddAllTo(*selection);
        members.RemoveAll();
        NotifyAll(*selection);
        selection->InvalObjs(*this);
    } else {
        // The group goes to the end of the layer. With A, B, C and D there and B and C selected,
        // none of them locked, the layer ends as A, D, group.
        auto group =
            std::make_shared<CGroup>(CRect{}, GetDocument(), LineCode::Single, Border::None, Shade::Transparent);
        group->SetMembers(*selection);
        // The group was made with an empty rectangle, so its bounds can be worked out only now
        // that it has members.
        group->RecalcRect();
        selection->InvalObjs(*this);
        // A locked object does not join the group, and so stays on the page where it was.
        layer.RemoveListed(group->GetMemberList());
        selection->EmptySelection(*this);
        selection->AddTail(group);
        layer.AddTail(group);
        group->NotifyModified();
    }
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendNotification(SelectionNotice::ObjectSelected, SelectionNotice::Code);
    GetDocument()->UpdateAllViews(nullptr, UpdateHint::Of(*selection));
    ModifyMenuOnSelection();
}

void CBaseView::OnLayout(AlignMode mode)
{
    CBasePage* page = CurrentPage();
    // A selection that is not null implies a page, so the page needs no test of its own.
    if (CAnnotList* selection = EditableSelection())
        selection->Align(mode, *this, page->GetPageSize());
}

void CBaseView::ShowSelectionStatus()
{
    const CBasePage* page = HasPage() ? CurrentPage() : nullptr;
    const CAnnotList* selection = page ? &page->GetSelectionList() : nullptr;
    CFrameWnd* frame = GetParentFrame();
    if (!selection || selection->IsEmpty()) {
        SendMessage(frame, WM_SETSELECTINGOBJTEXT, Str::StatusNoSelection.Text());
        SendMessage(frame, WM_DRAWSELECTIONRECT, std::optional<CRect>());
        return;
    }
    const CRect first = selection->GetHead()->GetRect();
    const bool alone = selection->GetCount() == 1;
    SendMessage(frame, WM_SETSELECTINGOBJTEXT, (alone ? Str::StatusObjectSize : Str::StatusGroupSize).Text());
    // One object reports its own rectangle; for several, the head's rectangle is the start of the
    // union.
    SendMessage(frame, WM_DRAWSELECTIONRECT, std::optional<CRect>(alone ? first : selection->UnionBounds(first)));
}

void CBaseView::OnEditClearAnnot(CBaseDoc& document, CBasePage& page)
{
    CAnnotList& selection = page.GetSelectionList();
    // While a text box is being edited, Delete acts on the text in its control, and the objects
    // stay.
    if (CRtfCtl* control = selection.GetActiveTextControl()) {
        control->Clear();
        return;
    }
    page.CommitEdits();
    selection.InvalObjs(*this);
    // The cleared list, the notices and the removal from the layer all read the selection, so it
    // is emptied after them.
    selection.CopyUnlockedTo(page.GetClearedList());
    NotifyAll(selection);
    page.GetAnnotList().RemoveListed(selection);
    selection.EmptySelection(*this);
    if (CFrameWnd* frame = document.GetMyDangFrame())
        frame->SendNotification(SelectionNotice::NothingSelected, SelectionNotice::Code);
    ShowSelectionStatus();
}

void CBaseView::OnEditUndo()
{
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    CAnnotList& selection = page->GetSelectionList();
    // As with Delete, an active text control takes the command for itself, and the page's objects
    // are left alone.
    if (CRtfCtl* control = selection.GetActiveTextControl()) {
        control->Undo();
        return;
    }
    // A shape that is being drawn, such as a polygon, is taken away by Undo, and the mouse with it.
    EndToolDrawing();
    selection.ClearSelection(*this);
    CAnnotList& cleared = page->GetClearedList();
    cleared.AddUnlockedTo(page->GetAnnotList());
    cleared.AddUnlockedTo(selection);
    // Emptied once both lists have the objects, so that a second Undo does not add them again.
    cleared.RemoveAll();
    NotifyAll(selection);
    page->GetAnnotList().Undo(*this);
    // Objects that Undo took away again may have been in the selection.
    CAnnotList kept;
    // The survivors are gathered in a list of their own, since the selection cannot be changed
    // while it is walked. If B and C are selected and Undo has taken C out of the layer, only B
    // stays selected.
    for (const AnnotPtr& object : selection) {
        if (page->GetAnnotList().Contains(*object))
            kept.AddTail(object);
    }
    selection.RemoveAll();
    kept.AddAllTo(selection);
    selection.InvalObjs(*this);
    ShowSelectionStatus();
}

} // namespace kvx
