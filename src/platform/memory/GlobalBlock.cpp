/*
 * Copies bytes into global memory blocks and pairs each successful lock with one unlock.
 */
#include "platform/memory/GlobalBlock.h"

#include <algorithm>
#include <utility>

namespace kvx {

GlobalLock::GlobalLock(HGLOBAL block) : m_block(block)
{
    if (void* bytes = KvxGlobalLock(block))
        m_bytes = {static_cast<std::uint8_t*>(bytes), KvxGlobalSize(block)};
}

GlobalLock::~GlobalLock()
{
    if (m_bytes.data())
        KvxGlobalUnlock(m_block);
}

HGLOBAL MakeGlobalBlock(ByteSpan bytes)
{
    const HGLOBAL block = KvxGlobalAlloc(bytes.size());
    // The temporary lock ends with this statement, so the block is handed out unlocked.
    if (block)
        std::ranges::copy(bytes, GlobalLock(block).Data().begin());
    return block;
}

void ReleaseGlobalBlock(HGLOBAL& block)
{
    KvxGlobalFree(std::exchange(block, 0));
}

} // namespace kvx
