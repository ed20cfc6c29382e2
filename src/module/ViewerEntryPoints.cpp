#include "doc/MutantDocTemplate.h"
#include "ocr/frame/OcrFrame.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"

#include <kvxview/Viewer.h>

void ViewFax(HGLOBAL text)
{
    using namespace kvx;
    CMutantDocTemplate* viewer = GetViewTemplatePtr();
    if (!viewer || !text)
        return;
    // The block stays the host's: it is read, and its lock count is as it was before the call.
    if (const std::optional<PathOrList> source = PathOrList::FromBlock(text))
        (void)viewer->OpenDocumentFile(*source, true);
    else
        MessageBox(Str::ErrorReadingImage, {.icon = BoxIcon::Error, .owner = viewer->GetFrameWnd()});
    viewer->FocusMe();
}

BOOL ViewFaxCheckExit(void)
{
    using namespace kvx;
    const CMutantDocTemplate* viewer = GetViewTemplatePtr();
    if (!viewer || !viewer->GetFrameWnd())
        return TRUE;
    // A close during print preview ends the preview alone, as the Close box does. The host is leaving, so the preview
    // ends first, before any mode changes under it, and the frame then closes.
    if (viewer->GetFrameWnd()->IsInPreviewMode())
        SendMessage(viewer->GetFrameWnd(), WM_CLOSE);
    // Recognised text or regions would take the Close box for Return to Viewer; they go first, asked about as there.
    // A running recognition is the Close box's to ask about.
    if (auto* frame = dynamic_cast<COcrFrame*>(viewer->GetFrameWnd());
        frame && !frame->IsJobBusy() && !frame->LeaveOcrMode())
        return FALSE;
    // The frame asks about unsaved changes, as when the user closes it.
    SendMessage(viewer->GetFrameWnd(), WM_CLOSE);
    return viewer->GetFirstDocument() ? FALSE : TRUE;
}
