/* Converting a native fax file between Group 3 and Group 4 coding. These functions need no display.
 *
 * Every page is converted that is not in the wanted coding yet; annotations, icons and descriptions are kept. The
 * result is 1, or 0 with the file unchanged when it cannot be read or replaced or any page is damaged. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Converts the file to Group 4. */
KVX_API int encodeg4(const char* path);

/** Converts the file to Group 3. */
KVX_API int decodeg4(const char* path);

KVX_END_C
