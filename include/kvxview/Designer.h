/* The cover page designer's entry points, and the messages that a host sends to the module's windows. */
#pragma once

#include <kvxview/Templates.h>
#include <kvxview/Types.h>

#include <stdint.h>

/** To the designer's frame (KvxGetTemplateFrame(GetCoverTemplatePtr())): lParam is a file-set list of the cover's
 *  fill data file, the fax file to write and, at will, a token table file. The frame writes the fax as
 *  rasterize_cover does, frees the list, answers 0 and closes as the user's close does, which may ask to save. A list
 *  of another count stays the caller's, and the designer stays open. */
#define KVX_WM_RASTERIZECOVER (0x0400 + 201)

KVX_BEGIN_C

/** Opens a new untitled cover page in the designer, then the cover page file `path` (a path, or a file-set list, or
 *  null for none) in the same window, and gives the designer the focus. When the user keeps the cover that is open,
 *  at its save prompt, nothing more is opened. */
KVX_API void DesignCover(const char* path);

/** Runs the designer over `owner`, which takes no input meanwhile, starting with a new untitled cover page and then
 *  the file that `path` names, if it names one. When the designer closes, `path`, a buffer of KVX_MAX_PATH bytes,
 *  receives the file of the cover page that was open: empty for one never saved, or for a path too long for it.
 *  Without a designer the call returns at once and the buffer is as it was. */
KVX_API void DesignCoverModal(char* path, HWND owner);

/** Closes the designer as the user does, which may ask to save. TRUE when it has closed or none is open, FALSE when
 *  the user kept it open. */
KVX_API BOOL DesignCoverCheckExit(void);

/** The window that a template keeps, or null when it keeps none. */
KVX_API HWND KvxGetTemplateFrame(KvxDocTemplate* docTemplate);

/** Hands a module message to one of the module's windows and returns its answer. 0 for a message that the module does
 *  not take from hosts, or a window that is not the module's. On the user-interface thread. */
KVX_API intptr_t KvxSendMessage(HWND window, UINT message, uintptr_t wParam, intptr_t lParam);

/** KvxSendMessage once the current event is done with; dropped if the window has gone by then. FALSE, and nothing
 *  queued, for what KvxSendMessage answers 0 at once. On the user-interface thread. */
KVX_API BOOL KvxPostMessage(HWND window, UINT message, uintptr_t wParam, intptr_t lParam);

KVX_END_C
