/* Converting pages between native fax files and DCX files. These functions need no display.
 *
 * The result is TRUE, or FALSE with every file as it was. A file that cannot be opened or written is also reported to
 * the user. Pages count from 1; `reserved` is ignored. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Writes the first page of a native file into a DCX file, at fine resolution. Page number 1 makes the DCX file anew;
 * any other up to 511 adds the page behind those that it has.
 *
 * `headerRows` may be null, or hold `headerRowCount` rows of 216 bytes (leftmost pixel in the high bit, a set bit
 * white) to stand above a page that is 1728 pixels wide. They have the page's own resolution. */
KVX_API BOOL KVXVIEWConvertFXStoDCX(const char* nativePath, const char* dcxPath, int pageNumber, int reserved,
                                    const BYTE* headerRows, int headerRowCount);

/** Writes a black and white page of the open DCX file as a native file of one page. The descriptor stays open. */
KVX_API BOOL KVXVIEWConvertDCXtoFXS(HFILE dcxFile, const char* nativePath, int pageNumber, int reserved);

KVX_END_C
