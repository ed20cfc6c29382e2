/*
 * Shows a fax before it is sent and hands the user's decision back to the host. PreviewFax, which
 * HandlePreviewFax wraps, runs the frame in a modal loop and returns the decision word.
 * MAPIPreviewFax returns once the window is up, and the frame leaves the decision in the
 * application object when it closes. Both paths go through StartPreview, which resets the shared
 * state except for hostList, and then OpenPreview.
 */
#include "doc/MutantDocTemplate.h"
#include "platform/docview/Application.h"
#include "platform/memory/GlobalBlock.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "support/PathOrList.h"
#include "view/preview/PreviewDoc.h"
#include "view/preview/PreviewState.h"
#include "view/views/BaseView.h"

#include <kvxview/Application.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/Preview.h>

namespace kvx {
namespace {

/// Makes the preview's document in its frame, shown. Null when it fails, which the user has been told of.
CPreviewDoc* StartPreview(DWORD mode, bool mapiForm)
{
    PreviewState& state = GetPreviewState();
    // One preview at a time: the mail form's may still be open.
    if (state.document)
        return nullptr;
    state.mapiForm = mapiForm;
    state.fileSetChanged = false;
    state.copies.clear();
    state.decision = 0;
    state.rebuiltList = 0;
    // Just the low 16 bits count: a mode of 0x00010002 is kept as 2, which means several
    // recipients.
    state.mode = static_cast<std::uint16_t>(mode & 0xFFFF);
    CMutantDocTemplate* preview = GetPreviewTemplatePtr();
    if (!preview)
        return nullptr;
    auto* document = dynamic_cast<CPreviewDoc*>(preview->CreateNewDocument());
    if (!document)
        return nullptr;
    CFrameWnd* frame = preview->CreateKeptFrame(*document);
    if (!frame)
        return nullptr;
    if (!document->OnNewDocument()) {
        frame->DestroyWindow();
        return nullptr;
    }
    frame->InitialUpdateFrame(true);
    // Recorded last, so that a start that failed above does not block the next one. The QPointer
    // turns null when the document is deleted, which lets another preview start.
    state.document = document;
    return document;
}

/// Opens the fax. When no page could be read there is nothing to send, so the frame goes without asking.
bool OpenPreview(CPreviewDoc& document, const PathOrList& source)
{
    if (document.OnOpenDocument(source) && !document.GetOpenedSource().IsEmpty())
        return true;
    if (CFrameWnd* frame = document.GetMyDangFrame())
        frame->DestroyWindow();
    return false;
}

void SelectTool(CFrameWnd& frame)
{
    if (dynamic_cast<CBaseView*>(frame.GetActiveView()))
        (void)SendCommand(&frame, Cmd::ToolSelect);
}

} // namespace
} // namespace kvx

DWORD PreviewFax(const char* path, HWND parent, DWORD /*unused*/, DWORD mode)
{
    using namespace kvx;
    const std::optional<PathOrList> source = PathOrList::FromPointer(path);
    if (!source || source->IsEmpty())
        return 0;
    const QPointer<QWidget> owner = parent;
    CPreviewDoc* document = StartPreview(mode, false);
    if (!document)
        return 0;
    const QPointer<CFrameWnd> frame = document->GetMyDangFrame();
    // Each return from here on has to enable the owner again. It is held in a QPointer because it
    // may be destroyed while the loop runs.
    if (owner)
        owner->setEnabled(false);
    const auto enableOwner = [&owner] {
        if (owner)
            owner->setEnabled(true);
    };
    if (!OpenPreview(*document, *source)) {
        enableOwner();
        return 0;
    }
    frame->ActivateFrame();
    SelectTool(*frame);
    frame->RunModalLoop();
    enableOwner();
    // PreviewRan tells a cancelled preview, 0x0200, from one that never started, 0. Sending to all
    // recipients gives 0x0001 | 0x0100 | 0x0200 = 0x0301.
    return GetPreviewState().decision | Decision::PreviewRan;
}

DWORD HandlePreviewFax(HGLOBAL* list, HWND parent, DWORD unused, DWORD mode)
{
    using namespace kvx;
    if (!list || !*list)
        return 0;
    PreviewState& state = GetPreviewState();
    state.hostList = *list;
    DWORD decision = 0;
    {
        // The host's block stays locked while the preview reads it; a handle that names no block reads as null.
        const GlobalLock locked(*list);
        decision = PreviewFax(AsChars(locked.Data()).data(), parent, unused, mode);
    }
    // The lock's scope has ended by now, so it no longer holds the old block when that is deleted.
    // The new block passes to the host through its own handle variable.
    if (state.fileSetChanged && state.rebuiltList) {
        FSHandleDelete(*list);
        *list = state.rebuiltList;
    }
    // A direct call of PreviewFax does not set hostList, so a handle left here would make
    // ClosePreview rebuild from a stale list.
    state.hostList = 0;
    state.rebuiltList = 0;
    return decision;
}

BOOL MAPIPreviewFax(const char* path, DWORD mode)
{
    using namespace kvx;
    const std::optional<PathOrList> source = PathOrList::FromPointer(path);
    if (!source || source->IsEmpty())
        return FALSE;
    GetPreviewState().hostList = 0;
    CPreviewDoc* document = StartPreview(mode, true);
    if (!document)
        return FALSE;
    CFrameWnd* frame = document->GetMyDangFrame();
    if (CWinApp* app = GetApp(); app && !app->GetMainWindow())
        app->SetMainWindow(frame);
    if (!OpenPreview(*document, *source))
        return FALSE;
    frame->ActivateFrame();
    SelectTool(*frame);
    return TRUE;
}
