/* Fax files of the older form: one Group 3 page behind a header of 80 bytes. These functions need no display. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Rewrites the file as a native file of one page, with `fine` as its resolution flag. Gives 1, or leaves the file as
 * it was and gives -14 when it is not of the older form or holds no data, -6 or -2 when it cannot be opened or read,
 * -11 when its replacement cannot be made, or -1 when that cannot be written. */
KVX_API int ConvertVornToFX3(const char* path, int fine);

/** Decodes the Group 3 lines at the file's position into at most `maxRows` rows of `width` / 8 bytes of page bits, and
 * gives their number: 0 when no data is left, and for a descriptor that is not open or null rows. Without `fine`, every
 * line fills two rows. A damaged line is left out. The descriptor stays the caller's.
 * The file is left at the first byte that is not fully decoded, for the next call to go on from.
 *
 * Begin each page with a call that has `reset` set; it reads nothing and gives 1. Read one page at a time. */
KVX_API int KVXReadFaxData(HFILE file, int maxRows, BYTE* rows, int width, BOOL fine, BOOL reset);

KVX_END_C
