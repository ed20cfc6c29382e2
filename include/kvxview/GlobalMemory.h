/* Blocks of memory that the host and the module hand to each other. Safe to call from any thread. */
#pragma once

#include <kvxview/Types.h>

KVX_BEGIN_C

/** A new block of `size` zero bytes; 0 when there is no memory for it. */
KVX_API HGLOBAL KvxGlobalAlloc(size_t size);

/** Resizes the block and returns the same handle; added bytes are zero. A locked block never moves, so it can only
 *  shrink. On failure the result is 0 and the block is as it was. */
KVX_API HGLOBAL KvxGlobalReAlloc(HGLOBAL block, size_t size);

/** Frees the block, locked or not; the pointers that KvxGlobalLock gave for it are then void. FALSE when the handle
 *  names no block. */
KVX_API BOOL KvxGlobalFree(HGLOBAL block);

/** The block's bytes, which belong to the block and stay in place until every lock is undone; null when the handle
 *  names no block. */
KVX_API void* KvxGlobalLock(HGLOBAL block);

/** Undoes one lock. TRUE while others remain. */
KVX_API BOOL KvxGlobalUnlock(HGLOBAL block);

/** The number of locks on the block; 0 when the handle names no block. */
KVX_API UINT KvxGlobalLockCount(HGLOBAL block);

/** The block's size in bytes; 0 when the handle names no block. */
KVX_API size_t KvxGlobalSize(HGLOBAL block);

/** The block that begins at `bytes`, or 0. */
KVX_API HGLOBAL KvxGlobalHandle(const void* bytes);

KVX_END_C
