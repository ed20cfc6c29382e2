#include "cover/CoverFrame.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "platform/files/Paths.h"
#include "platform/window/Messaging.h"
#include "support/PathOrList.h"

#include <kvxview/Designer.h>

#include <QApplication>

namespace kvx {
namespace {

/// Opens a new untitled cover in the designer, then the host's file. Null when the user kept the open cover, at its
/// save prompt, or no designer could be made: then nothing more is opened either.
CCoverFrame* OpenDesigner(CMutantDocTemplate& designer, const char* path)
{
    if (!designer.OpenDocumentFile(std::nullopt, true))
        return nullptr;
    const std::optional<PathOrList> source = PathOrList::FromPointer(path);
    // A file that cannot be read is told to the user, and the untitled cover stays.
    if (source && !source->IsEmpty())
        (void)designer.OpenDocumentFile(*source, true);
    return dynamic_cast<CCoverFrame*>(designer.GetFrameWnd());
}

/// The module's window that `window` is, or null for any other pointer: the host's own, one that has gone, or none.
CCmdTarget* ModuleWindow(HWND window)
{
    if (!window || !QApplication::allWidgets().contains(window) || !IsWindow(window))
        return nullptr;
    return dynamic_cast<CCmdTarget*>(window);
}

/// The list of a rasterise request; nothing for a message that hosts do not send or a parameter that is no handle.
std::optional<HGLOBAL> RasterizeList(UINT message, intptr_t lParam)
{
    if (message != WM_RASTERIZECOVER.number || lParam < 0 || lParam > std::numeric_limits<HGLOBAL>::max())
        return std::nullopt;
    return static_cast<HGLOBAL>(lParam);
}

} // namespace
} // namespace kvx

void DesignCover(const char* path)
{
    using namespace kvx;
    CMutantDocTemplate* designer = GetCoverTemplatePtr();
    if (!designer || !OpenDesigner(*designer, path))
        return;
    designer->FocusMe();
}

void DesignCoverModal(char* path, HWND owner)
{
    using namespace kvx;
    CMutantDocTemplate* designer = GetCoverTemplatePtr();
    if (!designer)
        return;
    const QPointer<QWidget> ownerWindow = owner;
    const QPointer<CCoverFrame> frame = OpenDesigner(*designer, path);
    if (!frame)
        return;
    QString closedPath = path ? PathFromNative(path) : QString();
    const QMetaObject::Connection closed =
        QObject::connect(frame, &CCoverFrame::CoverClosed, [&closedPath](const QString& cover) { closedPath = cover; });
    frame->SetOwner(ownerWindow);
    frame->ActivateFrame();
    // Only this frame's closing ends the wait, whatever other windows of the module come and go meanwhile.
    frame->RunModalLoop();
    QObject::disconnect(closed);
    // A path that does not fit comes back empty: cut short, it would name another file.
    if (path)
        (void)CopyPathToBuffer(closedPath, {path, KVX_MAX_PATH});
    if (ownerWindow) {
        ownerWindow->activateWindow();
        ownerWindow->setFocus();
    }
}

BOOL DesignCoverCheckExit(void)
{
    using namespace kvx;
    const CMutantDocTemplate* designer = GetCoverTemplatePtr();
    if (!designer || !designer->GetFrameWnd())
        return TRUE;
    // A close during print preview ends the preview alone, as the Close box does; the host is leaving, so the preview
    // ends first and the designer then closes.
    if (designer->GetFrameWnd()->IsInPreviewMode())
        SendMessage(designer->GetFrameWnd(), WM_CLOSE);
    // The designer asks about unsaved changes, as when the user closes it.
    SendMessage(designer->GetFrameWnd(), WM_CLOSE);
    return designer->GetFirstDocument() ? FALSE : TRUE;
}

HWND KvxGetTemplateFrame(KvxDocTemplate* docTemplate)
{
    return docTemplate ? docTemplate->GetFrameWnd() : nullptr;
}

intptr_t KvxSendMessage(HWND window, UINT message, uintptr_t /*wParam*/, intptr_t lParam)
{
    using namespace kvx;
    const std::optional<HGLOBAL> list = RasterizeList(message, lParam);
    CCmdTarget* target = list ? ModuleWindow(window) : nullptr;
    return target ? target->HandleMessage(WM_RASTERIZECOVER, *list) : 0;
}

BOOL KvxPostMessage(HWND window, UINT message, uintptr_t /*wParam*/, intptr_t lParam)
{
    using namespace kvx;
    const std::optional<HGLOBAL> list = RasterizeList(message, lParam);
    if (!list || !ModuleWindow(window))
        return FALSE;
    PostMessage(window, WM_RASTERIZECOVER, *list);
    return TRUE;
}
