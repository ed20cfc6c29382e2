/* Group 3 lines one at a time, for a host that builds fax data itself. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Codes `byteCount` bytes of page bits (leftmost pixel in the high bit, set is white) as an EOL and one Group 3 line,
 * low bit first, filled up to a whole byte and followed by two zero bytes. `outputLength` receives the length of all
 * that; one more zero byte is written and not counted. `output` must hold 4.5 times `byteCount` and 8 bytes more, which
 * is 980 for 1728 pixels. Always returns 0; a row that is missing or longer than 65,535 bytes, or no output, gives a
 * length of 0. */
KVX_API int convert_bitmap(const BYTE* row, int byteCount, BYTE* output, int* outputLength);

KVX_END_C
