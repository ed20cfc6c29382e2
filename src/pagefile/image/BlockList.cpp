/*
 * Keeps the band buffers of a document and decides which must go when memory is short. The vector
 * owns the blocks, while bands only borrow them, so a band is told before its block is destroyed
 * to make room. Stamps set by the blocks' users give the order of eviction.
 */
#include "pagefile/image/BlockList.h"

#include "pagefile/image/Image.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace kvx {

std::uint64_t AvailableMemory()
{
    // If the system gives no answer, memory counts as plentiful. The sum is made in 64 bits and
    // scaled by the unit in which the system counts.
    struct sysinfo system {};
    if (sysinfo(&system) != 0)
        return std::numeric_limits<std::uint64_t>::max();
    return (std::uint64_t{system.freeram} + system.bufferram + system.freeswap) * system.mem_unit;
}

CBlock* CBlockList::FindFreeBlock(int width) const
{
    const auto found = std::ranges::find_if(m_blocks, [width](const auto& block) {
        return !block->GetOwner() && block->GetBits() && block->GetWidth() == width;
    });
    return found == m_blocks.end() ? nullptr : found->get();
}

CBlock* CBlockList::NewBlock(int width)
{
    // The gauge is read only once; below the limit, room must be made first. From five blocks two
    // go and one comes, which leaves four.
    CBlock* block = m_freeMemory() >= MinFreeMemory ? TryNewBlock(width) : nullptr;
    // Two go for each one that comes, so that the pool shrinks while memory is short.
    while (!block && FreeLeastRecentBlock()) {
        FreeLeastRecentBlock();
        block = TryNewBlock(width);
    }
    return block;
}

CBlock* CBlockList::TryNewBlock(int width)
{
    auto block = std::make_unique<CBlock>(width);
    return block->GetBits() ? m_blocks.emplace_back(std::move(block)).get() : nullptr;
}

bool CBlockList::FreeLeastRecentBlock()
{
    if (m_blocks.empty())
        return false;
    // False sorts before true, so a block without an undo copy goes first even if it was used
    // later: (false, 90) comes before (true, 12).
    const auto oldest = std::ranges::min_element(
        m_blocks, {}, [](const auto& block) { return std::pair(block->HasUndo(), block->GetTimeStamp()); });
    if (CImage* owner = (*oldest)->GetOwner())
        owner->Evict();
    m_blocks.erase(oldest);
    return true;
}

void CBlockList::FreeUnusedBlocks()
{
    std::erase_if(m_blocks, [](const auto& block) { return !block->GetOwner(); });
}

} // namespace kvx
