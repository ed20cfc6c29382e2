#include "view/preview/PreviewFrame.h"

#include "doc/pages/BasePage.h"
#include "platform/docview/Application.h"
#include "platform/window/CommandAction.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "view/preview/PreviewDialogs.h"
#include "view/preview/PreviewDoc.h"
#include "view/preview/PreviewFileSet.h"
#include "view/preview/PreviewState.h"

#include <kvxview/Application.h>
#include <kvxview/FileSet.h>

#include <QMenuBar>

namespace kvx {
namespace {

// The preview shares the viewer's place on the screen, but has defaults and toolbars of its own.
const FrameTraits PreviewTraits{IniSection::Viewer, IniSection::DefaultPreview, IniSection::PreviewToolbars};

constexpr CommandId SendBar[] = {Cmd::SendFax, Cmd::CancelFax};

bool AskYesNo(QWidget* owner, const QString& question)
{
    return MessageBox(question, {.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question, .owner = owner}) ==
           BoxAnswer::Yes;
}

} // namespace

CPreviewFrame::CPreviewFrame() : CViewFrame(PreviewTraits)
{
    MapCommand(Cmd::SendFax, &CPreviewFrame::OnSendFax);
    MapCommand(Cmd::CancelFax, &CPreviewFrame::OnCancelFax);
    MapCommand(Cmd::ViewAnnotation, &CViewFrame::OnFrameAnnotShow,
               [this](CCmdUI& ui) { OnUpdatePreviewSwitch(ui, true); });
    MapUpdate(Cmd::ViewPageSwitch, [this](CCmdUI& ui) { OnUpdatePreviewSwitch(ui, false); });
}

void CPreviewFrame::CreateToolBar()
{
    CViewFrame::CreateToolBar();
    AddCommandBar(Str::ExitToolbar, SendBar, true);
}

void CPreviewFrame::CreateSpecialBar()
{
    MakeCaptionBar(Str::ExitToolbar, SendBar);
}

void CPreviewFrame::SetupMenu()
{
    SetPlainMenu();
}

void CPreviewFrame::SetPlainMenu()
{
    CViewFrame::SetPlainMenu();
    RenameExit();
}

void CPreviewFrame::SetAnnotMenu()
{
    CViewFrame::SetAnnotMenu();
    RenameExit();
}

void CPreviewFrame::RenameExit()
{
    for (auto* action : menuBar()->findChildren<CCommandAction*>()) {
        if (action->Id() == Cmd::FileExit)
            action->setText(Str::MenuExitPreview.Text());
    }
    RecalcLayout();
}

void CPreviewFrame::OnUpdatePreviewSwitch(CCmdUI& ui, bool annotation) const
{
    const CBaseDoc* document = GetActivePageDocument();
    const CBasePage* page = document ? document->GetCurrentPage() : nullptr;
    // A converted page has no layer of its own to switch to.
    if (page && page->IsConverted()) {
        ui.SetCheck(false);
        ui.Enable(false);
        return;
    }
    ui.Enable(true);
    ui.SetCheck(annotation == IsAnnotMode());
}

void CPreviewFrame::OnSendFax()
{
    PreviewState& state = GetPreviewState();
    state.decision = Decision::Send;
    if (state.ToSeveral() &&
        AskYesNo(this, QStringLiteral("Send now without previewing faxes\nfor the remaining recipients?")))
        state.decision |= Decision::ApplyToAll;
    m_closingByCommand = true;
    PostMessage(this, WM_CLOSE);
}

void CPreviewFrame::OnCancelFax()
{
    if (!AskYesNo(this, QStringLiteral("Are you sure you want to cancel?")))
        return;
    PreviewState& state = GetPreviewState();
    state.decision = 0;
    // Nothing is sent, so there is nothing to ask about the page's changes.
    if (CBaseDoc* document = GetActivePageDocument()) {
        document->FinishEdits();
        if (CBasePage* page = document->GetCurrentPage()) {
            page->SetAnnotModified(false);
            if (auto* faxPage = dynamic_cast<CPage*>(page))
                faxPage->SetImageModified(false);
        }
        document->SetModifiedFlag(false);
    }
    if (state.ToSeveral() && AskYesNo(this, QStringLiteral("Cancel faxes for all other recipients?")))
        state.decision |= Decision::ApplyToAll;
    m_closingByCommand = true;
    PostMessage(this, WM_CLOSE);
}

void CPreviewFrame::OnClose()
{
    // During a print preview the close box ends that preview, as in every frame, and decides nothing.
    if (!PreviewAllowsClose())
        return;
    PreviewState& state = GetPreviewState();
    if (CBaseDoc* document = GetActivePageDocument()) {
        // A floating block reaches the page only when it is fixed, and it is to be sent too.
        document->FinishEdits();
        BoxAnswer answer = BoxAnswer::Yes;
        if (!document->PromptForPageChange(answer))
            return;
    }
    if (!m_closingByCommand) {
        CFaxPreviewDialog dialog(state.ToSeveral(), this);
        if (!dialog.DoModal())
            return;
        state.decision = dialog.GetResult();
    }
    // Without the new list the host would send the files as they were before the user's changes.
    if (!ClosePreview()) {
        MessageBox(QStringLiteral("The list of the files to send cannot be made."),
                   {.icon = BoxIcon::Error, .owner = this});
        return;
    }
    // The frame's place is saved as it is destroyed.
    const std::uint32_t decision = state.decision;
    const bool mapiForm = state.mapiForm;
    DestroyWindow();
    if (mapiForm) {
        if (CWinApp* app = GetApp())
            app->m_nNumPreviewPages = Decision::MapiTag | (decision & 0xFFFF);
    }
}

bool CPreviewFrame::ClosePreview()
{
    PreviewState& state = GetPreviewState();
    if (!state.fileSetChanged || !state.hostList)
        return true;
    const auto* document = dynamic_cast<const CPreviewDoc*>(GetActivePageDocument());
    if (!document)
        return true;
    if (state.rebuiltList)
        FSHandleDelete(state.rebuiltList);
    state.rebuiltList = RebuildPreviewFileSet(*document, state.hostList, state.copies);
    return state.rebuiltList != 0;
}

} // namespace kvx
