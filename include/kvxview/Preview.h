/* Preview before sending: the user looks at a fax, may edit it, and decides whether it goes out. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/* The decision word: bit 0x0001 send (clear: do not send); 0x0100 apply the decision to the remaining recipients;
 * 0x0200 the preview ran and was closed. Exactly 0: no preview window was shown, or the fax could not be read.
 * A `mode` of 2 means that the fax goes to several recipients, which lets the user decide for all of them. */
#define KVX_PREVIEW_SEND 0x0001u
#define KVX_PREVIEW_APPLY_TO_ALL 0x0100u
#define KVX_PREVIEW_RAN 0x0200u

/** Shows the fax at `path` (a path, or the bytes of a file-set list) and returns when the user has decided; 0 for a
 *  null path.
 *  `parent`, when given, is disabled meanwhile and enabled again before the call returns. `unused` is ignored.
 *  Edited pages are saved where the user chose. A page of an attachment that the user did not want changed is
 *  saved in a copy in the data directory, which this call does not name: only HandlePreviewFax can hand their
 *  names back. The caller keeps `path`. */
KVX_API DWORD PreviewFax(const char* path, HWND parent, DWORD unused, DWORD mode);

/** PreviewFax over the file-set list in `*list`, which stays the host's. When pages were saved to copies in the
 *  data directory, the module frees the host's list with FSHandleDelete and `*list` receives a new one, with one
 *  entry for each item, naming the copy where there is one; a first item of type 15 is dropped from it. The new list
 *  is the host's to free with FSHandleDelete. The copies outlive the process: they are the host's to send and
 *  delete. A block that holds a plain path is answered by a block with the path of the copy. When nothing was
 *  copied, `*list` is left as it was. 0 for a null `list` or a handle that names no block. */
KVX_API DWORD HandlePreviewFax(HGLOBAL* list, HWND parent, DWORD unused, DWORD mode);

/** Opens the preview and returns at once: 1 when its window is open, 0 when not, as for a null path. The caller
 *  keeps `path`. When the user closes it, the
 *  application object's m_nNumPreviewPages receives 0xABCD0000 | the decision word (without 0x0200). */
KVX_API BOOL MAPIPreviewFax(const char* path, DWORD mode);

KVX_END_C
