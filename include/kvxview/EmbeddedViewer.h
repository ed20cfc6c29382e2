/* A viewer of faxes, or in cover mode of cover pages, inside a widget of the host's own, driven through plain
 * functions.
 *
 * Order of calls: CViewFxs_Create; CViewFxs_ShowFile; CViewFxs_SetFilenames (before or after ShowFile);
 * CViewFxs_ChangeFile to open a file; then the others; CViewFxs_Destroy. All but Create, Destroy, SetFilenames,
 * ClearFilenames, Setm_pcmdichild, ShowWindow and the two zoom calls that only store need ShowFile to have run.
 *
 * The viewer tells the host widget given to ShowFile of a double click by HostMessage::Command with the id given to
 * Create, and of a right-button press by HostMessage::RightButtonDown (see HostMessages.h).
 *
 * A null viewer is ignored: GetCurrentPage then gives -1, ShowWindow TRUE, and the other getters 0 or null. */
#pragma once

#include <kvxview/Types.h>

#ifdef __cplusplus
namespace kvx {
class CViewFxs;
}
typedef kvx::CViewFxs KvxViewFxs;
#else
typedef struct KvxViewFxs KvxViewFxs;
#endif

/* The zoom codes of the embedded viewer. Any other value shows the page at 100%. */
#define KVX_ZOOM_100 0
#define KVX_ZOOM_50 1
#define KVX_ZOOM_25 2
#define KVX_ZOOM_WHOLE_PAGE 3
#define KVX_ZOOM_PAGE_WIDTH 4

KVX_BEGIN_C

/** A viewer without a window yet, which the host frees with CViewFxs_Destroy. `doubleClickId` is what a double click
 *  reports; `unused` is kept and has no effect. With `coverMode` nonzero it shows cover pages, with the zoom codes of
 *  fax pages; the invert, enhance and annotation switches then do nothing and both status getters give 0. Null when
 *  memory runs out, and when the process has no QApplication, without which the viewer has no window. */
KVX_API KvxViewFxs* CViewFxs_Create(DWORD doubleClickId, DWORD unused, BOOL coverMode);
/** Deletes the viewer with its window and document; call it before the host widget goes, which would take the
 *  viewer with it. Null is ignored. */
KVX_API void CViewFxs_Destroy(KvxViewFxs* viewer);
/** Puts the viewer's window into `parent` at `rect`, with an empty document, and shows it at the page width. The
 *  window is a child of `parent` (a window of its own without one) and belongs to the viewer. Without a rectangle
 *  nothing happens. The rectangle is in client pixels of `parent`. */
KVX_API void CViewFxs_ShowFile(KvxViewFxs* viewer, HWND parent, const KvxRect* rect, DWORD unused);
/** Copies the host's names; the host keeps its array. A null array sets an empty list. */
KVX_API void CViewFxs_SetFilenames(KvxViewFxs* viewer, const char* const* names, int count);
/** Forgets the names; the view commands do nothing until new ones are set. */
KVX_API void CViewFxs_ClearFilenames(KvxViewFxs* viewer);
/** Opens name `index` of the list at the zoom code; an index outside the list does nothing. Without a list the
 *  document is emptied. `unused` has no effect. A file that cannot be read is reported to the user. */
KVX_API void CViewFxs_ChangeFile(KvxViewFxs* viewer, int index, int zoomCode, int unused);
/** The next or previous name of the list, at the stored zoom code; past either end nothing happens. */
KVX_API void CViewFxs_NextFile(KvxViewFxs* viewer);
KVX_API void CViewFxs_PrevFile(KvxViewFxs* viewer);
/** The index in the list of the file shown, not a page number; -1 before the first. */
KVX_API int CViewFxs_GetCurrentPage(KvxViewFxs* viewer);
/** With `storeOnly` nonzero the code is only kept for the next file; else it is kept and applied. */
KVX_API void CViewFxs_SetCurrentDisplayResolution(KvxViewFxs* viewer, int zoomCode, int storeOnly);
KVX_API int CViewFxs_GetCurrentDisplayResolution(KvxViewFxs* viewer);
/** Keeps a widget of the host's, which stays the host's; the viewer does not use it. */
KVX_API void CViewFxs_Setm_pcmdichild(KvxViewFxs* viewer, HWND child);
/** `show` 0 hides the viewer, any other value shows it. Whether it was visible before; TRUE before ShowFile. */
KVX_API BOOL CViewFxs_ShowWindow(KvxViewFxs* viewer, int show);
/** Switches between black on white and white on black. */
KVX_API void CViewFxs_InvertDisplay(KvxViewFxs* viewer);
KVX_API int CViewFxs_GetInvertedStatus(KvxViewFxs* viewer);
/** Switches the grey display of reduced pages. */
KVX_API void CViewFxs_EnhanceDisplay(KvxViewFxs* viewer);
KVX_API int CViewFxs_GetEnhancedStatus(KvxViewFxs* viewer);
/** The page view's widget, which belongs to the viewer until CViewFxs_Destroy; null before ShowFile. */
KVX_API HWND CViewFxs_GetSafeHwnd(KvxViewFxs* viewer);
/** Shows or hides the annotations. */
KVX_API void CViewFxs_FlipAnnotationVisibility(KvxViewFxs* viewer);
KVX_API BOOL CViewFxs_IsAnnotationVisible(KvxViewFxs* viewer);

KVX_END_C
