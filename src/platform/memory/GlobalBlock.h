#pragma once

#include "platform/memory/Bytes.h"

#include <kvxview/GlobalMemory.h>

namespace kvx {

/// Holds one lock on a block of global memory for as long as it lives.
class GlobalLock {
public:
    explicit GlobalLock(HGLOBAL block);
    ~GlobalLock();
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;

    /// The whole block; empty when the handle names none.
    MutableByteSpan Data() const { return m_bytes; }

private:
    HGLOBAL m_block;
    MutableByteSpan m_bytes;
};

/// A new block that holds a copy of `bytes`, to be handed to the host; 0 when there is no memory for it.
[[nodiscard]] HGLOBAL MakeGlobalBlock(ByteSpan bytes);

/// Frees the block, if there is one, and forgets its handle.
void ReleaseGlobalBlock(HGLOBAL& block);

} // namespace kvx
