/*
 * Exercises the handle-based memory calls: resizing with and without a lock, handles that outlive
 * their block, and several threads allocating at once. A GlobalLock holds the lock for its own
 * lifetime, so its scope decides when a block may move.
 */
#include "platform/memory/GlobalBlock.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <thread>

namespace kvx::test {

TEST(GlobalMemory, AHandleSurvivesGrowthAndALockedBlockNeverMoves)
{
    HGLOBAL block = MakeGlobalBlock(Hex("01 02 03"));
    {
        const GlobalLock lock(block);
        EXPECT_EQ(KvxGlobalLockCount(block), 1U);
        EXPECT_EQ(KvxGlobalHandle(lock.Data().data()), block);
        // Growing could move the block under the lock, so it fails; shrinking stays in place.
        EXPECT_EQ(KvxGlobalReAlloc(block, 4), 0U);
        EXPECT_EQ(KvxGlobalReAlloc(block, 2), block);
    }
    EXPECT_FALSE(KvxGlobalUnlock(block));
    EXPECT_EQ(KvxGlobalLockCount(block), 0U);
    EXPECT_EQ(KvxGlobalReAlloc(block, SIZE_MAX), 0U);
    EXPECT_EQ(KvxGlobalReAlloc(block, 4), block);
    // The shrink to two bytes dropped 03, and regrowth fills with zeros.
    EXPECT_EQ(ToBytes(GlobalLock(block).Data()), Hex("01 02 00 00"));
    ReleaseGlobalBlock(block);
}

TEST(GlobalMemory, AFreedHandleNamesNothing)
{
    const HGLOBAL freed = KvxGlobalAlloc(8);
    ASSERT_TRUE(KvxGlobalFree(freed));
    // Allocated before the old handle is tried, so a reused slot would show up.
    const HGLOBAL next = KvxGlobalAlloc(8);

    EXPECT_EQ(KvxGlobalLock(freed), nullptr);
    EXPECT_EQ(KvxGlobalSize(freed), 0U);
    EXPECT_FALSE(KvxGlobalFree(freed));
    EXPECT_TRUE(KvxGlobalFree(next));
}

TEST(GlobalMemory, ThreadsKeepTheirBlocksApart)
{
    std::vector<std::jthread> threads;
    for (std::uint8_t mark = 0; mark < 4; ++mark) {
        threads.emplace_back([bytes = Bytes(16, mark)] {
            for (int i = 0; i < 2000; ++i) {
                const HGLOBAL block = MakeGlobalBlock(bytes);
                ASSERT_EQ(ToBytes(GlobalLock(block).Data()), bytes);
                ASSERT_TRUE(KvxGlobalFree(block));
            }
        });
    }
}

} // namespace kvx::test
