/* The user's settings, as far as the host shares them. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** Whether the viewer shows annotations unless told otherwise. */
KVX_API BOOL IsAnnotationVisibleByDefault(void);

/** Gives the three directory settings a value where they have none yet. A null argument is left out. */
KVX_API BOOL KvxSeedDirectories(const char* data, const char* cover, const char* program);

KVX_END_C
