/*
 * Fills print headers through the PrintHeader calls and checks what comes out on both sides: the
 * raw bytes that a host shares, and the values that ReadPrintHeader makes of them. Face name,
 * point size and title lie in the struct itself, while the groups lie in a record list in the
 * global block behind hRecords, with their count in nRecords.
 */
#include "print/host/PrintHeader.h"
#include "platform/memory/GlobalBlock.h"
#include "support/RecordList.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace kvx::test {
namespace {

// A header goes back through PrintHeader_Delete, the partner of the call that made it, and not
// through plain delete.
struct DeleteHeader {
    void operator()(PrintHeader* header) const { PrintHeader_Delete(header); }
};
using HeaderPtr = std::unique_ptr<PrintHeader, DeleteHeader>;

HeaderPtr NewHeader()
{
    HeaderPtr header(PrintHeader_New());
    // The ASSERT macros of GoogleTest need a function returning void, so a null is only recorded
    // here.
    EXPECT_NE(header, nullptr);
    return header;
}

Bytes BytesOf(const PrintHeader& header)
{
    return ToBytes({reinterpret_cast<const std::uint8_t*>(&header), sizeof header});
}

} // namespace

TEST(PrintHeader, FieldsLieWhereTheHostExpectsThem)
{
    EXPECT_EQ(offsetof(PrintHeader, szFaceName), 0U);
    EXPECT_EQ(offsetof(PrintHeader, nPointSize), 80U);
    EXPECT_EQ(offsetof(PrintHeader, szTitle), 82U);
    EXPECT_EQ(offsetof(PrintHeader, nRecords), 338U);
    // The last field ends at 342 + 4 = 346 with no gap before it, so whole headers can be compared
    // byte by byte.
    EXPECT_EQ(offsetof(PrintHeader, hRecords), 342U);

    const HeaderPtr header = NewHeader();
    Bytes expected(346);
    // The 13 letters are copied without a terminator; the zeros of the fresh buffer supply it.
    std::memcpy(expected.data(), "MS Sans Serif", 13);
    expected[80] = 8;
    EXPECT_EQ(BytesOf(*header), expected);
}

TEST(PrintHeader, EachTextMakesTheNextGroupAndTitlesStandApart)
{
    const HeaderPtr header = NewHeader();
    // The 9 is stored in the record but does not choose its place: this text is read back below as
    // group 0.
    ASSERT_TRUE(PrintHeader_SetItem(header.get(), 9, 2, 3, "To:\nAnn & Co", nullptr));
    // The size 18 00 is 24: 6 bytes of list header, 6 of record header and 12 of text, which has
    // no closing zero.
    EXPECT_EQ(ToBytes(GlobalLock(header->hRecords).Data()),
              Hex("54 09 18 00 01 00  09 00 02 03 0C 00 54 6F 3A 0A 41 6E 6E 20 26 20 43 6F"));

    // A title alone is taken and adds no group; with neither, nothing changes.
    ASSERT_TRUE(PrintHeader_SetItem(header.get(), 1, 1, 1, nullptr, "Faxes"));
    ASSERT_TRUE(PrintHeader_SetItem(header.get(), 0, 4, 0, "To:\nBob", nullptr));
    const Bytes before = BytesOf(*header);
    EXPECT_FALSE(PrintHeader_SetItem(header.get(), 1, 1, 1, nullptr, nullptr));
    EXPECT_EQ(BytesOf(*header), before);
    EXPECT_EQ(header->nRecords, 2U);

    const HostPrintHeader read = ReadPrintHeader(header.get()).value();
    EXPECT_EQ(read.faceName, "MS Sans Serif");
    EXPECT_EQ(read.pointSize, 8);
    EXPECT_EQ(read.title, "Faxes");
    EXPECT_EQ(read.groups, (std::vector<HeaderGroup>{{"To:\nAnn & Co", 2, 3}, {"To:\nBob", 4, 0}}));
    EXPECT_FALSE(read.Group(2));
    EXPECT_FALSE(ReadPrintHeader(nullptr));
}

TEST(PrintHeader, ATextThatCannotBeStoredIsRefusedAndTheTitleStillTaken)
{
    const HeaderPtr header = NewHeader();
    // With 12 bytes of headers the list is now 65012 long. Another 6 + 600 would make 65618, more
    // than its two-byte size can hold, while "fits" needs only 10.
    ASSERT_TRUE(PrintHeader_SetItem(header.get(), 0, 1, 1, QByteArray(65000, 'x'), nullptr));
    const Bytes list = ToBytes(GlobalLock(header->hRecords).Data());

    EXPECT_FALSE(PrintHeader_SetItem(header.get(), 1, 1, 1, QByteArray(600, 'y'), "Later"));
    EXPECT_STREQ(header->szTitle, "Later");
    EXPECT_EQ(header->nRecords, 1U);
    EXPECT_EQ(ToBytes(GlobalLock(header->hRecords).Data()), list);
    EXPECT_TRUE(PrintHeader_SetItem(header.get(), 1, 1, 1, "fits", nullptr));

    // A handle that names no record list stores nothing, and reads as no groups.
    const HeaderPtr stray = NewHeader();
    // The size 0E agrees with the 14 bytes given; the block differs from a list made above in its
    // second byte, 20 in place of 09.
    stray->hRecords = MakeGlobalBlock(Hex("54 20 0E 00 01 00  07 00 02 03 02 00 41 42"));
    EXPECT_FALSE(PrintHeader_SetItem(stray.get(), 0, 1, 1, "To:", nullptr));
    EXPECT_EQ(stray->nRecords, 0U);
    EXPECT_TRUE(ReadPrintHeader(stray.get()).value().groups.empty());
}

TEST(PrintHeader, TextsAreWindows1252AndKeptWithinTheirFields)
{
    const HeaderPtr header = NewHeader();
    ASSERT_TRUE(PrintHeader_SetFont(header.get(), QByteArray(100, 'F'), 12));
    EXPECT_EQ(std::strlen(header->szFaceName), 79U);
    ASSERT_TRUE(PrintHeader_SetItem(header.get(), 0, 1, 1, "An \x93\x80\x94", QByteArray(300, 'T')));
    EXPECT_EQ(std::strlen(header->szTitle), 255U);

    // A host may fill the fields itself, without their zeros.
    std::memset(header->szFaceName, 0xE9, sizeof header->szFaceName);
    std::memset(header->szTitle, 'T', sizeof header->szTitle);
    header->nPointSize = -3;
    // Neither text has a zero left, so reading must stop by field size, at 79 and 255 characters.
    const HostPrintHeader read = ReadPrintHeader(header.get()).value();
    EXPECT_EQ(read.faceName, QString(79, QChar(0xE9)));
    EXPECT_EQ(read.title, QString(255, 'T'));
    EXPECT_EQ(read.pointSize, -3);
    EXPECT_EQ(read.Group(0).value().text, QString("An \u201C\u20AC\u201D"));
    EXPECT_FALSE(PrintHeader_SetFont(nullptr, "Arial", 8));
    // A unique_ptr skips its deleter when it is empty, so null has to be passed by hand.
    PrintHeader_Delete(nullptr);
}

} // namespace kvx::test
