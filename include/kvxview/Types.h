/* The C types that the exported functions take and return. */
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

/** The size of a path buffer, with its terminating zero. A longer path is refused, never cut. */
#define KVX_MAX_PATH 260
