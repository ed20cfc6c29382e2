#pragma once

#include "pagefile/image/Block.h"

#include <functional>
#include <memory>
#include <vector>

namespace kvx {

/// The bytes of memory and swap space that the system has free.
[[nodiscard]] std::uint64_t AvailableMemory();

/// The pool of band buffers that serves all pages of one document. It grows while memory lasts, and otherwise takes
/// back the blocks that were used least recently. It belongs to one thread.
class CBlockList {
public:
    using MemoryGauge = std::function<std::uint64_t()>;

    /// With fewer bytes free than this the pool does not grow.
    static constexpr std::uint64_t MinFreeMemory = 1'200'000;

    explicit CBlockList(MemoryGauge freeMemory = AvailableMemory) : m_freeMemory(std::move(freeMemory)) {}

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_blocks.size()); }

    /// The first block of this width that no band owns, or null.
    [[nodiscard]] CBlock* FindFreeBlock(int width) const;
    /// Adds a block, freeing others for it when memory is short. Null when there is nothing left to free.
    [[nodiscard]] CBlock* NewBlock(int width);
    /// Destroys the least recently used block, sparing those with an undo copy while there are others. False when the
    /// pool is empty.
    bool FreeLeastRecentBlock();
    /// Destroys every block that no band owns.
    void FreeUnusedBlocks();
    /// Destroys every block; the bands that had one lose their bits.
    void ReleaseAllBlocks() { m_blocks.clear(); }

private:
    CBlock* TryNewBlock(int width);

    MemoryGauge m_freeMemory;
    std::vector<std::unique_ptr<CBlock>> m_blocks;
};

} // namespace kvx
