/* Starting the module, and the viewer's entry points. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Adds the module's document templates to the host's application object. Only the first call that finds the
 *  application object does anything; before it exists the call is ignored. */
KVX_API void InitJNView(void);

/** Opens what the block holds in the viewer: the path of a page file, of a text file, or a file-set list. The block
 *  stays the caller's, with its lock count unchanged. A file that cannot be read is the user's to hear about; the
 *  viewer then shows a blank page. Block 0 does nothing; a handle that names no block is told like a file that
 *  cannot be read. */
KVX_API void ViewFax(HGLOBAL text);

/** Closes the viewer, asking about unsaved changes. TRUE when it has closed or there was none, FALSE when the user
 *  has kept it open. */
KVX_API BOOL ViewFaxCheckExit(void);

/** Lets the user choose fax files, and opens them in the viewer as one document. FALSE when the user cancelled. */
KVX_API BOOL DoOpenKVXFile(void);

KVX_END_C
