/*
 * Tests the PEHandle calls on record lists, both through their results and through the raw bytes
 * of the global block behind each handle. The first test builds a list and reads it back, the
 * second feeds in damaged blocks, and the third drives a list to the limits of its growth.
 * Comparing whole blocks shows that a refused call has changed nothing. A handle that a test
 * creates is deleted again in that test.
 */
#include "support/RecordList.h"
#include "platform/memory/GlobalBlock.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// Record `n` as PEHandle_Get gives it, with the buffers' first bytes marked so that a write shows.
struct Got {
    BOOL found = FALSE;
    WORD valueA = 0xAAAA;
    WORD valueB = 0xBBBB;
    QByteArray text;
};

// The text is taken up to its first null byte. On a failed read it must still be "untouched", just
// as the values must keep their marks.
Got Get(HGLOBAL list, WORD n)
{
    Got got;
    char text[64] = "untouched";
    got.found = PEHandle_Get(list, n, &got.valueA, &got.valueB, text);
    got.text = text;
    return got;
}

} // namespace

TEST(RecordList, RecordsAreAppendedAndReadBackFromZero)
{
    const HGLOBAL list = PEHandle_New(7, "AB", 0x0302);
    EXPECT_EQ(ToBytes(GlobalLock(list).Data()), Hex("54 09 0E 00 01 00 07 00 02 03 02 00 41 42"));

    // "AB" makes a block of 2 + 12 = 14 bytes, 0E in hex. "C" adds 1 + 6, so the block grows to
    // 21, 15 in hex.
    ASSERT_TRUE(PEHandle_Add(list, 1, "C", 2));
    EXPECT_EQ(ToBytes(GlobalLock(list).Data()), Hex("54 09 15 00 02 00 07 00 02 03 02 00 41 42 01 00 02 00 01 00 43"));
    EXPECT_EQ(PEHandle_GetCount(list), 2);

    const Got second = Get(list, 1);
    EXPECT_TRUE(second.found);
    EXPECT_EQ(second.valueA, 1);
    EXPECT_EQ(second.valueB, 2);
    EXPECT_EQ(second.text, "C");

    const Got missing = Get(list, 2);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.valueA, 0xAAAA);
    EXPECT_EQ(missing.text, "untouched");

    // A null text is an empty one, and the values keep their low 16 bits.
    ASSERT_TRUE(PEHandle_Add(list, 0x10009, nullptr, 0xFFFF0001));
    const Got empty = Get(list, 2);
    EXPECT_TRUE(empty.found);
    EXPECT_EQ(empty.valueA, 9);
    EXPECT_EQ(empty.valueB, 1);
    EXPECT_EQ(empty.text, "");

    // The calls and the temporary GlobalLock objects above must all have given their locks back by
    // now.
    EXPECT_EQ(KvxGlobalLockCount(list), 0U);
    EXPECT_TRUE(PEHandle_Delete(list));
    EXPECT_FALSE(PEHandle_Delete(0));
}

TEST(RecordList, DamagedListsAreReadOnlyWithinTheirBlockAndLeftAlone)
{
    // Each block is exactly as long as its bytes, so that a read past it is the sanitizer's to see.
    const struct {
        const char* fault;
        Bytes bytes;
        int readable;
    } cases[] = {
        {"count of 4, two records", Hex("54 09 15 00 04 00  07 00 02 03 02 00 41 42  01 00 02 00 01 00 43"), 2},
        {"size short of the second record", Hex("54 09 12 00 02 00  07 00 02 03 02 00 41 42  01 00 02 00 01 00 43"), 1},
        {"size beyond the block", Hex("54 09 30 00 02 00  07 00 02 03 02 00 41 42  01 00 02 00 09 00 43"), 1},
        {"size below the header", Hex("54 09 04 00 01 00  07 00 02 03 02 00 41 42"), 0},
        {"no tag", Hex("54 20 0E 00 01 00  07 00 02 03 02 00 41 42"), 0},
        {"only the tag", Hex("54 09"), 0},
    };
    for (const auto& [fault, bytes, readable] : cases) {
        SCOPED_TRACE(fault);
        const HGLOBAL list = MakeGlobalBlock(bytes);
        // Four reads go past the end of each list, so the records after the last readable one are
        // tried too.
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(Get(list, static_cast<WORD>(n)).found, n < readable) << "record " << n;
        // An unreadable list and an empty one both count as zero records here.
        EXPECT_EQ(ReadRecordList(list).value_or(ListRecords{}).size(), static_cast<std::size_t>(readable));
        // Even a list with readable records refuses an addition while its block is damaged.
        EXPECT_FALSE(PEHandle_Add(list, 1, "D", 2));
        EXPECT_EQ(ToBytes(GlobalLock(list).Data()), bytes);
        PEHandle_Delete(list);
    }

    constexpr HGLOBAL MadeUp = 0x7A5B3C1Du;
    EXPECT_FALSE(Get(MadeUp, 0).found);
    EXPECT_EQ(PEHandle_GetCount(MadeUp), 0);
    EXPECT_FALSE(ReadRecordList(MadeUp));
}

TEST(RecordList, AListThatCannotGrowStaysAsItWas)
{
    HGLOBAL list = PEHandle_New(7, "AB", 0x0302);
    const Bytes before = ToBytes(GlobalLock(list).Data());
    // The lock held here is what makes the addition fail. The count must still be 1 afterwards, so
    // the failed call may neither keep a lock of its own nor release this one.
    ASSERT_NE(KvxGlobalLock(list), nullptr);
    EXPECT_FALSE(PEHandle_Add(list, 1, "C", 2));
    EXPECT_EQ(KvxGlobalLockCount(list), 1U);
    KvxGlobalUnlock(list);
    EXPECT_EQ(ToBytes(GlobalLock(list).Data()), before);
    EXPECT_TRUE(PEHandle_Add(list, 1, "C", 2));
    PEHandle_Delete(list);

    // One record of n bytes takes n + 12; each further one n + 6.
    EXPECT_EQ(PEHandle_New(0, QByteArray(65524, 'x'), 0), 0U);
    // 65000 + 12 gives 65012 bytes. A text of 524 needs 530 more, 65542 in all, and is refused;
    // one of 517 needs 523 and lands on 65535 exactly. After that even an empty text, which takes
    // 6, no longer fits.
    list = PEHandle_New(0, QByteArray(65000, 'x'), 0);
    EXPECT_FALSE(PEHandle_Add(list, 0, QByteArray(524, 'y'), 0));
    EXPECT_EQ(KvxGlobalSize(list), 65012U);
    EXPECT_TRUE(PEHandle_Add(list, 0, QByteArray(517, 'y'), 0));
    EXPECT_EQ(KvxGlobalSize(list), 65535U);
    EXPECT_FALSE(PEHandle_Add(list, 0, "", 0));
    EXPECT_EQ(PEHandle_GetCount(list), 2);
    PEHandle_Delete(list);
}

} // namespace kvx::test
