/*
 * Gives hosts a plain function interface to CViewFxs. Apart from CViewFxs_Destroy, which deletes
 * the viewer, the functions check for a null viewer and otherwise pass the call on, turning the
 * host's rectangles, names and flags into the types of the class. With a null viewer the actions
 * do nothing and the queries return a fixed value.
 */
#include "platform/files/Paths.h"
#include "view/embed/ViewFxs.h"
#include "view/views/BaseView.h"

#include <kvxview/EmbeddedViewer.h>

using kvx::CViewFxs;

// CViewFxs_Create is the module's, which alone knows the classes of cover mode.

void CViewFxs_Destroy(KvxViewFxs* viewer)
{
    // Deleting null does nothing, so no check is needed. The pointer must not be used afterwards.
    delete viewer;
}

void CViewFxs_ShowFile(KvxViewFxs* viewer, HWND parent, const KvxRect* rect, DWORD /*unused*/)
{
    if (viewer && rect)
        viewer->ShowFile(parent, {rect->left, rect->top, rect->right, rect->bottom});
}

void CViewFxs_SetFilenames(KvxViewFxs* viewer, const char* const* names, int count)
{
    if (!viewer)
        return;
    // Null names or a count of zero or less still set a list, though an empty one. ChangeFile then
    // ignores every index, whereas after CViewFxs_ClearFilenames it empties the document.
    QStringList copied;
    for (int index = 0; names && index < count; ++index)
        copied.append(kvx::PathFromNative(names[index]));
    viewer->SetFilenames(copied);
}

void CViewFxs_ClearFilenames(KvxViewFxs* viewer)
{
    if (viewer)
        viewer->ClearFilenames();
}

void CViewFxs_ChangeFile(KvxViewFxs* viewer, int index, int zoomCode, int unused)
{
    if (viewer)
        viewer->ChangeFile(index, zoomCode, unused);
}

void CViewFxs_NextFile(KvxViewFxs* viewer)
{
    if (viewer)
        viewer->NextFile();
}

void CViewFxs_PrevFile(KvxViewFxs* viewer)
{
    if (viewer)
        viewer->PrevFile();
}

int CViewFxs_GetCurrentPage(KvxViewFxs* viewer)
{
    return viewer ? viewer->GetCurrentPage() : -1;
}

void CViewFxs_SetCurrentDisplayResolution(KvxViewFxs* viewer, int zoomCode, int storeOnly)
{
    if (!viewer)
        return;
    if (storeOnly)
        viewer->StoreDisplayResolution(zoomCode);
    else
        viewer->SetCurrentDisplayResolution(zoomCode);
}

int CViewFxs_GetCurrentDisplayResolution(KvxViewFxs* viewer)
{
    return viewer ? viewer->GetCurrentDisplayResolution() : 0;
}

void CViewFxs_Setm_pcmdichild(KvxViewFxs* viewer, HWND child)
{
    if (viewer)
        viewer->SetHostChild(child);
}

BOOL CViewFxs_ShowWindow(KvxViewFxs* viewer, int show)
{
    // Before ShowFile has made a frame the answer is TRUE and nothing is shown or hidden.
    if (!viewer || !viewer->IsShown())
        return TRUE;
    // Read before the change, because the result tells the earlier state, as ShowWindow of Win32
    // does. It is also FALSE when the viewer was only hidden along with its host.
    const bool wasVisible = viewer->isVisible();
    viewer->setVisible(show != 0);
    return wasVisible ? TRUE : FALSE;
}

void CViewFxs_InvertDisplay(KvxViewFxs* viewer)
{
    if (viewer)
        viewer->InvertDisplay();
}

int CViewFxs_GetInvertedStatus(KvxViewFxs* viewer)
{
    return viewer && viewer->GetInvertedStatus() ? 1 : 0;
}

void CViewFxs_EnhanceDisplay(KvxViewFxs* viewer)
{
    if (viewer)
        viewer->EnhanceDisplay();
}

int CViewFxs_GetEnhancedStatus(KvxViewFxs* viewer)
{
    return viewer && viewer->GetEnhancedStatus() ? 1 : 0;
}

HWND CViewFxs_GetSafeHwnd(KvxViewFxs* viewer)
{
    // This is the view inside the frame, not the viewer widget itself; it is null until there is a
    // view.
    return viewer ? viewer->GetView() : nullptr;
}

void CViewFxs_FlipAnnotationVisibility(KvxViewFxs* viewer)
{
    if (viewer)
        viewer->FlipAnnotationVisibility();
}

BOOL CViewFxs_IsAnnotationVisible(KvxViewFxs* viewer)
{
    return viewer && viewer->IsAnnotationVisible() ? TRUE : FALSE;
}
