/*
 * Creates, opens and saves the document's page. Saving under a name runs from DoSave(), which
 * settles the path, through OnSaveDocument(), which gives it to the page, to SavePageToDisk(),
 * which has the page write itself. A failure comes back along the same way as false. Before a page
 * is given up, FinishEdits() has to come first and PromptForPageChange() second, since the
 * question depends on the page's modified flag.
 */
#include "doc/BaseDoc.h"

#include "annot/text/RtfCtl.h"
#include "doc/PageFrame.h"
#include "doc/PageView.h"
#include "doc/dialogs/PromptFileName.h"
#include "platform/docview/DocTemplate.h"
#include "platform/files/Paths.h"
#include "platform/window/WaitCursor.h"
#include "res/Commands.h"
#include "res/Strings.h"

#include <QRegularExpression>

namespace kvx {

void CBaseDoc::MapFileCommands()
{
    MapCommand(
        Cmd::FileSave, [this] { (void)SavePageToDisk(); },
        [this] { return GetCurrentPage() && GetCurrentPage()->IsModified(); });
    MapCommand(
        Cmd::FileSaveAs, [this] { (void)DoSave({}, true); }, [this] { return GetCurrentPage() && !IsEmpty(); });
    MapCommand(Cmd::FileNew, &CBaseDoc::OnFileNew, [this] { return FindFrame<ICoverFrame>() != nullptr; });
    // FindFrame() gives null when there is no frame, so the right-hand side dereferences the frame
    // only if it exists.
    MapCommand(Cmd::SetupPreferences, &CBaseDoc::OnSetupPreferences, [this] {
        const CFrameWnd* frame = GetMyDangFrame();
        // The text pane edits plain text, which has no preferences of its own.
        return FindFrame<IPageFrame>() && !dynamic_cast<ITextPane*>(frame->GetActiveView());
    });
}

// Contents

bool CBaseDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    SetupPage();
    UpdateAllViews();
    return true;
}

bool CBaseDoc::OnCustomDocument(int width, int height)
{
    // Success means that SetupPage() has run, so there is a current page to size. The views are
    // updated once more below because the size changes only after their first update.
    if (!OnNewDocument())
        return false;
    CBasePage& page = *GetCurrentPage();
    page.SetWidth(width);
    page.SetHeight(height);
    SetTitle(Str::Untitled);
    UpdateAllViews();
    return true;
}

bool CBaseDoc::OnOpenDocument(const PathOrList& source)
{
    CBasePage& page = SetupPage(source.Path());
    // The page has told the user what it could not read, and is shown as far as it was read.
    (void)page.Load();
    UpdateAllViews(nullptr, UpdateHint{UpdateHint::Kind::ResetScrollSizes});
    UpdateAllViews();
    return true;
}

void CBaseDoc::OnFileNew()
{
    auto* coverFrame = FindFrame<ICoverFrame>();
    if (!coverFrame)
        return;
    FinishEdits();
    BoxAnswer answer{};
    // False means that the user cancelled or the save failed, so the old cover has to stay.
    if (!PromptForPageChange(answer))
        return;
    for (CView* view : GetViews()) {
        if (auto* pageView = dynamic_cast<IPageView*>(view))
            pageView->LeaveTabOrderMode();
    }
    // The dialog yields only a length; the width is that of the default page. No value means that
    // no new cover is made.
    if (const std::optional<int> length = coverFrame->RunNewCoverDialog())
        (void)OnCustomDocument(DefaultPageSize.cx, *length);
    else if (answer == BoxAnswer::No)
        // The cover stays, with the changes that the user would have given up for a new one, and they are unsaved.
        SetModifiedFlag(true);
}

void CBaseDoc::OnSetupPreferences()
{
    auto* frame = FindFrame<IPageFrame>();
    if (!frame)
        return;
    frame->ShowCoverPreferences();
    if (CRtfCtl* control = Selection().GetActiveTextControl())
        control->setFocus();
}

// Saving

bool CBaseDoc::SavePageToDisk()
{
    CBasePage* page = GetCurrentPage();
    if (!page)
        return true;
    // DoSave() comes back here through OnSaveDocument(), which has named the page by then. That
    // name must not be empty, or the two would go on calling each other.
    if (page->GetFileName().isEmpty())
        return DoSave({}, true);
    FinishEdits();
    return page->Save();
}

bool CBaseDoc::OnSaveDocument(const QString& path)
{
    CBasePage* page = GetCurrentPage();
    if (!page)
        return false;
    // Kept so that the renaming can be undone if the save fails. A path to the same file leaves
    // the page's name as it is.
    const QString oldName = page->GetFileName();
    const bool rename = oldName.isEmpty() || !IsSameFile(oldName, path);
    if (rename)
        page->SetFileName(path);
    if (SavePageToDisk())
        return true;
    // The page stays with the file that still holds it.
    if (rename)
        page->SetFileName(oldName);
    return false;
}

QString CBaseDoc::ProposeFileName(bool replace) const
{
    // An existing path is proposed as it stands. Without one, a copy gets an empty proposal, and
    // only Save As goes on to make a name from the title.
    if (!GetPathName().isEmpty() || !replace)
        return GetPathName();
    // A title may hold characters that no file name should.
    QString name = GetTitle().left(8);
    // The title My Cover Page is first cut to My Cover and then at the space, which leaves My
    // before the extension is added. A title that begins with one of these characters leaves
    // nothing but the extension.
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
    if (cut >= 0)
        name.truncate(cut);
    if (const CDocTemplate* docTemplate = GetDocTemplate())
        name += docTemplate->GetDocString(DocString::FilterExt);
    return name;
}

bool CBaseDoc::DoSave(const QString& path, bool replace)
{
    QString name = path;
    if (name.isEmpty()) {
        const StringId title = replace ? Str::SaveAsTitle : Str::SaveCopyAsTitle;
        const std::optional<QString> chosen =
            DoPromptFileName(ProposeFileName(replace), title, GetDocTemplate(), GetMyDangFrame());
        // To the caller a cancelled prompt is the same as a failed save: the changes are still
        // unsaved.
        if (!chosen)
            return false;
        name = *chosen;
    }

    // Made only after the prompt, so that the wait cursor covers the writing and not the dialog.
    const CWaitCursor wait;
    // A failed save has left every file as it was, so there is nothing to clean up.
    if (!OnSaveDocument(name))
        return false;
    if (replace)
        SetPathName(name);
    return true;
}

bool CBaseDoc::AskToSave(StringId question, BoxAnswer& answer)
{
    answer = DocMessageBox(question,
                           {.buttons = BoxButtons::YesNoCancel, .icon = BoxIcon::Question, .title = Str::AppTitle});
    // Yes lets the page go only if the save succeeds. No clears the modified flag, which
    // OnFileNew() sets again if no new cover is made. Any other answer keeps the page.
    switch (answer) {
    case BoxAnswer::Yes:
        return SavePageToDisk();
    case BoxAnswer::No:
        SetModifiedFlag(false);
        return true;
    default:
        return false;
    }
}

// An unmodified page may be left without a question. The answer then keeps the value it came with,
// so callers have to initialize it before they read it.
bool CBaseDoc::PromptForPageChange(BoxAnswer& answer)
{
    const CBasePage* page = GetCurrentPage();
    if (!page || !page->IsModified())
        return true;
    return AskToSave(Str::AskSaveCoverPage, answer);
}

bool CBaseDoc::SaveModified()
{
    if (!IsModified())
        return true;
    // Text still being edited has to reach the page before PromptForPageChange() looks at the
    // page's modified flag.
    FinishEdits();
    BoxAnswer answer{};
    return PromptForPageChange(answer);
}

} // namespace kvx
