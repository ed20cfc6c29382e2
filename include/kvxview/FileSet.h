/* File-set lists: ordered file names, each with an item type, in one block of global memory. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/* The block holds 'T', a tab, the total size and the item count; then for each item its type, the length of its name
 * and the name without a terminating zero. Numbers are 16 bits, little-endian. A list holds at most 65,535 bytes and a
 * name at most KVX_MAX_PATH - 1. */

/** A new list of one item, which the caller frees with FSHandleDelete; 0 when the name is null or too long or there
 *  is no memory. */
KVX_API HGLOBAL FSHandleCreate(const char* name, WORD type);

/** Appends an item. FALSE, with the list unchanged, when the block is no list, the name is null or the list cannot
 *  take the item. */
KVX_API BOOL FSHandleAdd(HGLOBAL list, const char* name, WORD type);

/** Frees the list. Always TRUE. */
KVX_API BOOL FSHandleDelete(HGLOBAL list);

/** The number of items that the list says it has; 0 when the block is no list. */
KVX_API WORD FSHandleGetCount(HGLOBAL list);

/** Copies out item `n`, counted from 1, into the caller's buffers. `name` must hold KVX_MAX_PATH bytes. FALSE without
 *  the item or a pointer. */
KVX_API BOOL FSHandleGetNth(HGLOBAL list, WORD n, WORD* type, char* name);

KVX_END_C
