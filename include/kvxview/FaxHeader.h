/* The 128-byte header before each page of a native fax file. These functions need no display.
 *
 * `header` is the caller's buffer of KVX_FAX_HEADER_SIZE bytes; a null one is left alone. */
#pragma once

#include <kvxview/Types.h>

#define KVX_FAX_HEADER_SIZE 128

KVX_BEGIN_C

/** Fills `header` for the only page of a file, in Group 3 coding. `fine` is 1 for fine and 0 for standard resolution.
 * The description, which may be null, is cut to 79 characters. The check values are left 0: see UpdateHeaderCRC(). */
KVX_API void KVXmakefx3header(BYTE* header, int lines, int width, int fine, DWORD dataLength, const char* description);

/** Stores the CRC-16 of bytes 0 to 119 at 120, and then that of bytes 0 to 125 at 126. */
KVX_API void UpdateHeaderCRC(BYTE* header);

/** Zeroes bytes 120 to 127 unless both check values hold. Always returns 1, also for a null header: the check mark at
 *  byte 122 tells. */
KVX_API int ValidateHeaderCRC(BYTE* header);

KVX_END_C
