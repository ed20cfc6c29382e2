/*
 * Keeps blocks of memory in one process-wide table and hands out numbers as their handles. The
 * functions reach the blocks through a Table object, which holds the mutex while it lives, so a
 * lookup and the change that follows it are one step to other threads. A block's own lock count is
 * a separate matter: it keeps KvxGlobalReAlloc() from moving bytes whose address a caller holds.
 */
#include <kvxview/GlobalMemory.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

constexpr std::size_t MaxBlockSize = INT32_MAX;

using Storage = std::unique_ptr<std::uint8_t[]>;

struct Block {
    Storage bytes;
    std::size_t size = 0;
    UINT locks = 0;
};

Storage Allocate(std::size_t size)
{
    // The trailing () zeroes the bytes. A size of 0 still gives a pointer that is not null, so an
    // empty block gets a handle like any other.
    return Storage(size <= MaxBlockSize ? new (std::nothrow) std::uint8_t[size]() : nullptr);
}

/// All blocks, locked against other threads for as long as this object lives.
class Table {
public:
    Block* Find(HGLOBAL handle)
    {
        const auto found = m_shared.blocks.find(handle);
        return found == m_shared.blocks.end() ? nullptr : &found->second;
    }

    HGLOBAL HandleOf(const void* bytes) const
    {
        // Only the address of a block's first byte matches; a pointer into its middle finds
        // nothing.
        const auto found = std::ranges::find_if(
            m_shared.blocks, [bytes](const auto& entry) { return entry.second.bytes.get() == bytes; });
        return found == m_shared.blocks.end() ? 0 : found->first;
    }

    HGLOBAL Add(Block block)
    {
        // Handles count upwards, so one that is used after its block was freed names nothing.
        HGLOBAL& handle = m_shared.lastHandle;
        // 0 is passed over because it means no block. Once the counter has wrapped around, numbers
        // still in use are passed over too.
        do
            ++handle;
        while (handle == 0 || m_shared.blocks.contains(handle));
        m_shared.blocks.emplace(handle, std::move(block));
        return handle;
    }

    bool Remove(HGLOBAL handle) { return m_shared.blocks.erase(handle) > 0; }

private:
    struct Shared {
        std::mutex mutex;
        std::unordered_map<HGLOBAL, Block> blocks;
        HGLOBAL lastHandle = 0;
    };

    static Shared& Instance()
    {
        // Never destroyed: a host may free its blocks from its own static destructors.
        static Shared& shared = *new Shared;
        return shared;
    }

    // Must stay declared before m_lock: members are initialised in this order, and the lock needs
    // the mutex in here.
    Shared& m_shared = Instance();
    std::scoped_lock<std::mutex> m_lock{m_shared.mutex};
};

} // namespace

HGLOBAL KvxGlobalAlloc(size_t size)
{
    // Done before the table is locked, so that zeroing a large block does not hold up other
    // threads.
    Storage bytes = Allocate(size);
    return bytes ? Table().Add({std::move(bytes), size}) : 0;
}

HGLOBAL KvxGlobalReAlloc(HGLOBAL block, size_t size)
{
    Table table;
    Block* found = table.Find(block);
    if (!found)
        return 0;
    // Only growth moves the bytes, so only growth is refused while the block is locked. A block
    // cut from 200 bytes to 100 and then grown to 150 is copied anew, with 50 zeros at its end.
    if (size > found->size) {
        Storage larger = found->locks == 0 ? Allocate(size) : nullptr;
        if (!larger)
            return 0;
        std::copy_n(found->bytes.get(), found->size, larger.get());
        found->bytes = std::move(larger);
    }
    found->size = size;
    return block;
}

BOOL KvxGlobalFree(HGLOBAL block)
{
    return Table().Remove(block);
}

void* KvxGlobalLock(HGLOBAL block)
{
    Table table;
    Block* found = table.Find(block);
    if (!found)
        return nullptr;
    ++found->locks;
    return found->bytes.get();
}

BOOL KvxGlobalUnlock(HGLOBAL block)
{
    Table table;
    Block* found = table.Find(block);
    // True while locks remain: with two locks the first call gives true and the second false. The
    // count never drops below 0.
    return found && found->locks > 0 && --found->locks > 0;
}

UINT KvxGlobalLockCount(HGLOBAL block)
{
    Table table;
    const Block* found = table.Find(block);
    return found ? found->locks : 0;
}

size_t KvxGlobalSize(HGLOBAL block)
{
    Table table;
    const Block* found = table.Find(block);
    return found ? found->size : 0;
}

HGLOBAL KvxGlobalHandle(const void* bytes)
{
    return Table().HandleOf(bytes);
}
