/* The C types that the exported functions take and return.
 *
 * What a host passes in stays the host's: the module keeps no pointer, string or window beyond the call unless the
 * function says so. Strings are zero-terminated; paths are the file system's own bytes. A null pointer, a handle that
 * names no block and a missing file give a function's failure value, which each function states. */
#pragma once

#include <kvxview/Export.h>

#include <stddef.h>
#include <stdint.h>

typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef int32_t LONG;

/** A block of global memory (see GlobalMemory.h); 0 is no block. */
typedef uint32_t HGLOBAL;

/** An open file descriptor, which stays its owner's to close. */
typedef int HFILE;

/** A window: a QWidget, opaque to C. */
#ifdef __cplusplus
class QWidget;
typedef QWidget* HWND;
#else
typedef struct QWidget* HWND;
#endif

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/** A rectangle; right and bottom are not part of it. */
typedef struct KvxRect {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} KvxRect;

/** The size of a path buffer, with its terminating zero. A longer path is refused, never cut. */
#define KVX_MAX_PATH 260
