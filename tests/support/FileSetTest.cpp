/*
 * Checks the packed list of typed names that lives in a global block, through the FSHandle
 * functions and through PathOrList, which must tell such a list from a plain string. Expected
 * bytes are written out by hand, so a change of layout shows even if writer and reader change
 * together. Each test releases the blocks it makes.
 */
#include "platform/memory/GlobalBlock.h"
#include "support/PathOrList.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {

TEST(FileSet, ItemsAreAppendedAndReadBackFromOne)
{
    const HGLOBAL list = FSHandleCreate("A", 14);
    ASSERT_TRUE(FSHandleAdd(list, "BC", 1));
    // The third and fourth byte hold the total, low byte first: 6 bytes of header, 5 for "A" and 6
    // for "BC" make 17, or 11 in hex. The count of 2 follows, then type, length and name for each
    // item, with no final zero.
    EXPECT_EQ(ToBytes(GlobalLock(list).Data()), Hex("54 09 11 00 02 00  0E 00 01 00 41  01 00 02 00 42 43"));
    ASSERT_TRUE(FSHandleAdd(list, "", 99));

    WORD type = 0;
    char name[KVX_MAX_PATH] = "";
    EXPECT_TRUE(FSHandleGetNth(list, 2, &type, name));
    EXPECT_EQ(type, 1);
    EXPECT_STREQ(name, "BC");
    EXPECT_TRUE(FSHandleGetNth(list, 3, &type, name));
    EXPECT_STREQ(name, "");
    // Items are numbered from 1, so 0 and 4 both lie outside this list of three.
    EXPECT_FALSE(FSHandleGetNth(list, 0, &type, name));
    EXPECT_FALSE(FSHandleGetNth(list, 4, &type, name));
    // Every call, failed ones included, must have given back its lock.
    EXPECT_EQ(KvxGlobalLockCount(list), 0U);
    FSHandleDelete(list);
}

TEST(FileSet, NamesAndListsStopAtTheirLimits)
{
    const QByteArray longest(259, 'n');
    EXPECT_EQ(FSHandleCreate(QByteArray(260, 'n'), 14), 0U);
    const HGLOBAL list = FSHandleCreate(longest, 14);
    EXPECT_FALSE(FSHandleAdd(list, QByteArray(260, 'n'), 14));
    while (FSHandleAdd(list, longest, 14)) {
    }
    // An item takes 4 bytes more than its name, here 263. With the header, 249 of them fill 6 +
    // 249 * 263 = 65493 bytes, and 42 remain of the 65535 that a 16-bit total can express. A name
    // of 38 fits exactly and one of 39 does not.
    EXPECT_EQ(FSHandleGetCount(list), 249);
    EXPECT_FALSE(FSHandleAdd(list, longest.left(39), 14));
    EXPECT_TRUE(FSHandleAdd(list, longest.left(38), 14));
    EXPECT_EQ(KvxGlobalSize(list), 65535U);
    FSHandleDelete(list);
}

TEST(FileSet, DamagedListsAreRefusedAndLeftAlone)
{
    // Apart from the bare tag, the short cases are a valid list of 11 bytes with one thing
    // changed. In the last case total and length agree (6 + 4 + 260 = 270), so only the limit on
    // names can refuse it.
    const std::pair<const char*, Bytes> cases[] = {
        {"no tag", Hex("54 20 0B00 0100 0E00 0100 41")},
        {"only the tag", Hex("54 09")},
        {"total beyond the block", Hex("54 09 0C00 0100 0E00 0100 41")},
        {"name beyond the total", Hex("54 09 0A00 0100 0E00 0100 41")},
        {"zero in the name", Hex("54 09 0B00 0100 0E00 0100 00")},
        {"name of 260 bytes", Hex("54 09 0E01 0100 0E00 0401" + QByteArray("41").repeated(260))},
    };
    for (const auto& [fault, bytes] : cases) {
        SCOPED_TRACE(fault);
        const HGLOBAL list = MakeGlobalBlock(bytes);
        WORD type = 0;
        char name[KVX_MAX_PATH];
        EXPECT_FALSE(FSHandleGetNth(list, 1, &type, name));
        EXPECT_FALSE(FSHandleAdd(list, "B", 14));
        EXPECT_EQ(ToBytes(GlobalLock(list).Data()), bytes);
        FSHandleDelete(list);
    }
}

TEST(PathOrList, AListIsNeverTakenForAString)
{
    const FileSet items{{FileSetType::Fax, "a.fxs"}, {FileSetType::Text13, "b.txt"}};
    const Bytes bytes = PackFileSet(items).value();
    HGLOBAL block = MakeGlobalBlock(bytes);

    EXPECT_EQ(PathOrList::FromBlock(block), PathOrList(items));
    EXPECT_EQ(KvxGlobalLockCount(block), 0U);
    EXPECT_EQ(PathOrList::FromPointer(AsChars(bytes).data()), PathOrList(items));
    // A list that lacks its last byte is refused, not read as text.
    EXPECT_FALSE(PathOrList::FromBytes(ByteSpan(bytes).first(bytes.size() - 1)));
    // The first byte is that of a list's tag, but the second is not, so this is a string and ends
    // at its zero.
    EXPECT_EQ(PathOrList::FromBytes(Hex("54 61 00 62")), PathOrList(QString("Ta")));
    EXPECT_EQ(PathOrList::FromPointer(nullptr), PathOrList());

    ReleaseGlobalBlock(block);
    EXPECT_FALSE(PathOrList::FromBlock(block));
}

} // namespace kvx::test
