/*
 * Moves the document from page to page and turns, saves and reloads its pages. A command handler
 * reaches a page through ChangeToPage, which first settles unsaved changes, or SwitchToPage drops
 * them unasked; both end in EnterPage, which swaps the old page out and brings the new one in
 * before the views are updated. VisitPage borrows a page without making it current, and turning
 * all pages relies on it. Edits open in the views are finished or dropped before a page is saved,
 * turned or left, since they belong to the page as it was.
 */
#include "doc/fax/Group3Doc.h"

#include "doc/PageFrame.h"
#include "doc/PageView.h"
#include "doc/pages/TextPage.h"
#include "res/Commands.h"
#include "res/Strings.h"

#include <algorithm>

namespace kvx {

void CGroup3Doc::MapPageCommands()
{
    // Page numbers count from 0, so with three pages the last is 2, and 2 < 2 disables Next and
    // Last there.
    const auto notFirst = [this] { return GetCurrentPageNumber() > 0; };
    const auto notLast = [this] { return GetCurrentPageNumber() < GetTotalPages() - 1; };
    MapCommand(
        Cmd::PageNext, [this] { ChangeToPage(GetCurrentPageNumber() + 1); }, notLast);
    MapCommand(
        Cmd::PageLast, [this] { ChangeToPage(GetTotalPages() - 1); }, notLast);
    MapCommand(
        Cmd::PagePrevious, [this] { ChangeToPage(GetCurrentPageNumber() - 1); }, notFirst);
    MapCommand(
        Cmd::PageFirst, [this] { ChangeToPage(0); }, notFirst);
    // The page count cannot tell a blank document, which still has one page, so emptiness is asked
    // for separately.
    MapCommand(Cmd::FileExport, &CGroup3Doc::OnFileExport, [this] { return !IsEmpty(); });
    MapCommand(Cmd::PageGoTo, &CGroup3Doc::OnPageGotopage, [this] { return GetTotalPages() > 1; });
    MapCommand(Cmd::FileRevert, &CGroup3Doc::OnFileRevert, [this] {
        const CPage* page = GetCurrentPage();
        return page && page->IsModified();
    });
    // The command opens the miniature, and closes it when it is open.
    MapCommand(
        Cmd::ViewMiniature,
        [this] {
            if (MiniViewVisible())
                CloseMiniature();
            else
                AddMiniView(100, 100);
        },
        [this](CCmdUI& ui) {
            const CSize size = GetCurrentPageSize();
            ui.Enable(!IsEmpty() && size.cx > 0 && size.cy > 0);
            ui.SetCheck(MiniViewVisible());
        });
}

void CGroup3Doc::MapRotateCommands()
{
    using Angle = PageTurn::Angle;
    // The commands that turn all pages use this test too, so it is the current page that decides
    // whether they are enabled.
    const auto canTurn = [this] {
        const CPage* page = GetCurrentPage();
        return !IsEmpty() && page && !page->IsConverted();
    };
    // A left turn is mapped as three quarters of a turn to the right.
    const std::pair<CommandId, Angle> current[] = {
        {Cmd::RotateRight, Angle::Quarter}, {Cmd::Rotate180, Angle::Half}, {Cmd::RotateLeft, Angle::ThreeQuarters}};
    const std::pair<CommandId, Angle> all[] = {{Cmd::RotateAllRight, Angle::Quarter},
                                               {Cmd::RotateAll180, Angle::Half},
                                               {Cmd::RotateAllLeft, Angle::ThreeQuarters}};
    // The angle is copied into the handler, which runs long after the loop variable is gone.
    for (const auto& [id, angle] : current)
        MapCommand(
            id, [this, angle = angle] { RotateCurrentPage(angle); }, canTurn);
    for (const auto& [id, angle] : all)
        MapCommand(
            id, [this, angle = angle] { OnOptionsRotateAll(angle); }, canTurn);
}

// Changing pages

bool CGroup3Doc::PromptForPageChange(BoxAnswer& answer)
{
    // Returns without touching `answer`, so the caller must set it beforehand.
    const CPage* page = GetCurrentPage();
    if (!page || !page->IsModified())
        return true;
    const bool image = page->IsImageModified();
    const bool layer = page->IsAnnotModified();
    const StringId question = image && layer ? Str::AskSaveAnnotationAndImage
                              : image        ? Str::AskSaveImage
                                             : Str::AskSaveAnnotation;
    // A failed save keeps the page, so that the changes are not lost with it.
    return AskToSave(question, answer);
}

// An open edit is finished first so that it counts among the changes asked about. `answer` starts
// as Yes because an unchanged page leaves it alone; starting from No would reload the page for
// nothing.
bool CGroup3Doc::UpdatePageBeforeChange()
{
    FinishEdits();
    BoxAnswer answer = BoxAnswer::Yes;
    if (!PromptForPageChange(answer))
        return false;
    if (answer == BoxAnswer::No)
        ReloadCurrentPage();
    return true;
}

void CGroup3Doc::ReloadCurrentPage()
{
    CPage* page = GetCurrentPage();
    if (!page)
        return;
    DropEdits();
    // As on opening, a layer that could not all be read leaves the page its image and what was read.
    if (page->LoadPage(m_pool, true))
        (void)page->Load();
    else
        page->Unload();
    // Cleared even when reading failed; otherwise the next page change would ask about changes
    // that are already gone.
    page->SetImageModified(false);
    page->SetAnnotModified(false);
    ShowNewPageSize();
    UpdateAllViews();
    RedrawMiniature();
}

void CGroup3Doc::ChangeToPage(int index)
{
    if (GetTotalPages() == 0)
        return;
    // With five pages, an index of 7 becomes 4 and -1 becomes 0.
    index = std::clamp(index, 0, GetTotalPages() - 1);
    // The order matters: the frame may refuse before the user is asked about saving, and the
    // comparison comes last, so choosing the present page still settles its changes.
    if (!FrameLetsTextPageIn(index) || !UpdatePageBeforeChange() || index == GetCurrentPageNumber()) {
        ShowPageTab();
        return;
    }
    EnterPage(index);
}

// An image page, or a document without such a frame, is let through at once.
bool CGroup3Doc::FrameLetsTextPageIn(int index) const
{
    if (!dynamic_cast<const CTextPage*>(GetPage(index)))
        return true;
    auto* frame = FindFrame<ITextPaneFrame>();
    return !frame || frame->LeaveOcrMode();
}

void CGroup3Doc::SwitchToPage(int number)
{
    if (GetTotalPages() == 0 || !FrameLetsTextPageIn(std::clamp(number - 1, 0, GetTotalPages() - 1)))
        return;
    // Unloading makes BringIn read the stored page again, even if `number` is the page already
    // shown. Swapping out alone would keep the changes.
    if (CPage* page = GetCurrentPage(); page && page->IsModified()) {
        DropEdits();
        page->Unload();
        SetModifiedFlag(false);
    }
    EnterPage(std::clamp(number - 1, 0, GetTotalPages() - 1));
}

// The index must be valid, as both callers ensure by clamping. A page that cannot be read still
// becomes current, without its image. The pane is chosen after BringIn because it depends on
// whether there is an image.
void CGroup3Doc::EnterPage(int index)
{
    DropEdits();
    if (CPage* old = GetCurrentPage())
        old->SwapOut();
    SetCurrentPage(index);
    CPage& page = *GetCurrentPage();
    SetPathName(page.GetFileName(), false);
    (void)BringIn(page);
    ShowCurrentPane();
    ShowNewPageSize();
    ShowPageFromTop();
    UpdateAllViews();
    ShowPageTab();
    RedrawMiniature();
    if (page.IsConverted()) {
        if (auto* frame = FindFrame<IFaxFrame>())
            frame->PreviewHideAnnot();
    }
}

void CGroup3Doc::OnPageGotopage()
{
    auto* frame = FindFrame<IPageFrame>();
    if (!frame)
        return;
    // The dialog counts from 1, so an answer of 3 goes to index 2. Choosing the present page ends
    // here, without the question about saving that ChangeToPage would ask.
    const int current = GetCurrentPageNumber() + 1;
    const std::optional<int> chosen = frame->RunGoToPageDialog(current, Str::TotalPages.Format(GetTotalPages()));
    if (chosen && *chosen != current)
        ChangeToPage(*chosen - 1);
}

void CGroup3Doc::OnFileRevert()
{
    if (DocMessageBox(Str::AskRevert, {.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question}) == BoxAnswer::Yes)
        ReloadCurrentPage();
}

// Saving

bool CGroup3Doc::SavePageToDisk()
{
    CPage* page = GetCurrentPage();
    if (!page || !page->IsModified())
        return true;
    // Changes with no page file to take them count as a failed save, so the caller does not go on
    // as if they were stored.
    if (!page->GetPageFile())
        return false;
    FinishEdits();
    return page->SaveImageAndLayer();
}

// Turning

void CGroup3Doc::RotateCurrentPage(PageTurn::Angle angle)
{
    CPage* page = GetCurrentPage();
    if (!page)
        return;
    FinishEdits();
    DropEdits();
    if (!page->Rotate(m_pool, angle))
        return;
    ShowNewPageSize();
    UpdateAllViews();
    RedrawMiniature();
}

// Each page is saved before the next is turned, so after a failure on page 4 the pages before it
// stay turned in the file. Unsaved changes of the current page are saved along with its turn.
void CGroup3Doc::OnOptionsRotateAll(PageTurn::Angle angle)
{
    FinishEdits();
    DropEdits();
    for (const auto& each : GetPageList()) {
        auto& page = static_cast<CPage&>(*each);
        if (dynamic_cast<CTextPage*>(&page))
            continue;
        // Stays true for a page that could not be read or turned, so the loop goes on; a failed
        // save alone ends it.
        bool saved = true;
        VisitPage(page, [&](bool complete) {
            // A page that cannot be read cannot be turned, and is left alone.
            if (!complete || !page.Rotate(m_pool, angle))
                return true;
            saved = page.SaveImageAndLayer();
            return saved;
        });
        if (!saved) {
            // The user has been told; what is on the screen must be what is in the file.
            if (&page == GetCurrentPage())
                ReloadCurrentPage();
            else
                page.Unload();
            break;
        }
    }
    ShowNewPageSize();
    UpdateAllViews();
    RedrawMiniature();
}

bool CGroup3Doc::VisitPage(CPage& page, const std::function<bool(bool complete)>& use)
{
    // Both states are noted before BringIn changes them. A swapped-out page still counts as having
    // an image, so it is swapped out again rather than unloaded. `use` must keep no reference to
    // the image, which may be gone on return.
    const bool loaded = page.HasImage();
    const bool swappedOut = page.IsSwappedOut();
    const bool result = use(BringIn(page));
    if (!loaded) {
        page.Unload();
        m_pool.FreeUnusedBlocks();
    } else if (swappedOut) {
        page.SwapOut();
    }
    return result;
}

} // namespace kvx
