/*
 * Calls the functions that a host program gets from kvxview/Cover.h on covers which CoverBuilder
 * makes and saves in the scratch folder. The tests pass a cover's path, then compare the returned
 * count, the first field's look or the data file written with what they expect, mostly byte for
 * byte through DataFileBytes. CoverFillInvisible returns 0 in all these cases, the failing ones
 * included, so its results are judged by the output file and the token flag.
 */
#include "annot/shapes/Group.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Cover.h>

#include <gtest/gtest.h>

#include <cstring>

namespace kvx::test {
namespace {

// Byte offsets into a saved cover, used to damage a copy of it. The two bytes at 126 and 127 are
// the last of the first 128.
constexpr std::size_t WidthAt = 18, CheckAt = 126;
// With its 40 characters this name is longer than the 31 that the first test expects back in the
// host's font structure.
const QByteArray LongFace = "Abcdefghij Klmnopqrst Uvwxyzabcd Efghijk";

// Gives the path in the file system's encoding. The same bytes are expected as the COVERFILE
// value, so a test must build its expectation from this result and not from the QString.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

/// Two fields, the first 14-point bold with the longest face, and a text box with a token.
class FilledCover : public testing::Test {
protected:
    // The cover is saved once here. A test that changes the layer afterwards must save again, and
    // use the new path, for the change to reach the functions under test.
    FilledCover()
    {
        CFillBox& a = cover.AddField("A", {100, 200, 700, 300}, "x");
        a.SetPtSize(14);
        a.SetBold(true);
        a.SetFaceName(LongFace);
        cover.AddField("B", {100, 400, 700, 500}, "y");
        cover.AddText({100, 600, 700, 700}, "To: @R");
        path = Native(cover.Save());
    }

    CoverBuilder cover;
    QByteArray path;
};

TEST_F(FilledCover, DescribesItsFieldsAndFirstFieldToTheHost)
{
    EXPECT_EQ(FillFieldsInCover(path), 2);

    KvxRect rect{};
    KvxLogFont font{};
    char text[16] = "unchanged";
    ASSERT_TRUE(GetFirstFillableFieldAttribs(path, &rect, &font, text));
    // The rectangle comes back moved to the origin: 700 - 100 = 600 wide and 300 - 200 = 100 high.
    EXPECT_EQ((CRect{rect.left, rect.top, rect.right, rect.bottom}), (CRect{0, 0, 600, 100}));
    // Negative, as a LOGFONT height is when it means the characters and not the cell. The size
    // agrees with 14 points at 196 lines an inch: 14 * 196 / 72 = 38.1.
    EXPECT_EQ(font.height, -38);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 0);
    EXPECT_STREQ(font.faceName, LongFace.first(31).constData());
    EXPECT_STREQ(text, "x");

    // A field without text leaves the host's buffer as it was.
    dynamic_cast<CFillBox&>(cover.layer.GetAt(0)).SetText({});
    char untouched[16] = "unchanged";
    ASSERT_TRUE(GetFirstFillableFieldAttribs(Native(cover.Save("empty.cvp")), &rect, &font, untouched));
    EXPECT_STREQ(untouched, "unchanged");
}

TEST_F(FilledCover, FillsInWithNoWindowAndTheDataFileFillsInAgainAlike)
{
    const QByteArray out = Native(ScratchPath("out.cvr"));
    BOOL hasTokens = FALSE;
    EXPECT_EQ(CoverFillInvisible(path, "", out, &hasTokens, nullptr, "Dear Bo,\r\nsay \"hi\""), 0);
    // Neither field holds a token; the @R stands in the text box, so the flag must take in the
    // plain texts too.
    EXPECT_TRUE(hasTokens);
    const Bytes expected = DataFileBytes({{"COVERFILE", path}, {"A", "Dear Bo,\r\nsay \"hi\""}, {"B", "y"}});
    EXPECT_EQ(ReadFile(out), expected);

    const QByteArray again = Native(ScratchPath("again.cvr"));
    // Here the first result is the data file and no first text is given. Equal output shows that
    // the line break and the quotes in A's value survive being written and read back.
    EXPECT_EQ(CoverFillInvisible(path, out, again, &hasTokens, nullptr, nullptr), 0);
    EXPECT_EQ(ReadFile(again), expected);
}

TEST_F(FilledCover, AFieldTakesATokensValueWithItsAtSignsDoubled)
{
    cover.layer.RemoveAll();
    cover.AddField("A", {100, 200, 700, 300}, "@R");
    path = Native(cover.Save("token.cvp"));
    // The table is passed without a count; an entry left all zero follows the one that is filled.
    KvxTokenEntry table[2]{};
    std::strcpy(table[0].name, "@R");
    std::strcpy(table[0].value, "j@x.org");

    const QByteArray out = Native(ScratchPath("out.cvr"));
    BOOL hasTokens = FALSE;
    EXPECT_EQ(CoverFillInvisible(path, "", out, &hasTokens, table, nullptr), 0);
    EXPECT_EQ(ReadFile(out), DataFileBytes({{"COVERFILE", path}, {"A", "j@@x.org"}}));
    // The flag tells of the cover's own texts, before the table fills them.
    EXPECT_TRUE(hasTokens);
}

TEST_F(FilledCover, ADataFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    // The old file must be written before the fault is set up, as the fault makes writing fail
    // while it is in scope.
    const QString out = WriteTextFile("out.cvr", "old");
    const FileFault fault(FileOperation::Write);
    ExpectMessageBox("Cannot create the data file.");
    BOOL hasTokens = FALSE;
    EXPECT_EQ(CoverFillInvisible(path, "", Native(out), &hasTokens, nullptr, "new"), 0);
    // Without this check the old content could also be there because no write was tried.
    EXPECT_TRUE(fault.Triggered());
    EXPECT_EQ(ReadTextFile(out), "old");
}

TEST(CoverServices, ACoverWithNoFirstFieldDropsTheFirstFieldsText)
{
    const char* const firstText = "dropped";
    CoverBuilder numbered;
    numbered.AddField("ZZ", {0, 0, 10, 10}, "z");
    CoverBuilder grouped;
    CAnnotList members;
    members.Emplace<CFillBox>(CRect{0, 0, 10, 10}).SetFieldName("A");
    grouped.layer.Emplace<CGroup>(CRect{0, 0, 10, 10}, &grouped.document).SetMembers(members);

    // Pointers, because a CoverBuilder cannot be copied. Both covers still count one field, though
    // neither has a first field to describe.
    for (const auto& [what, builder, count] :
         {std::tuple{"numbered 255 and up", &numbered, 1}, std::tuple{"all in groups", &grouped, 1}}) {
        SCOPED_TRACE(what);
        const QByteArray path = Native(builder->Save());
        EXPECT_EQ(FillFieldsInCover(path), count);
        KvxRect rect{};
        KvxLogFont font{};
        EXPECT_FALSE(GetFirstFillableFieldAttribs(path, &rect, &font, nullptr));
        const QByteArray out = Native(ScratchPath("out.cvr"));
        // Starts as TRUE, so that the FALSE expected below must have been written by the call.
        BOOL hasTokens = TRUE;
        EXPECT_EQ(CoverFillInvisible(path, "", out, &hasTokens, nullptr, firstText), 0);
        EXPECT_FALSE(ReadTextFile(out).contains(firstText));
        EXPECT_FALSE(hasTokens);
    }
}

TEST(CoverServices, WhatIsNoCoverHeaderIsACoverThatCannotBeRead)
{
    CoverBuilder builder;
    builder.AddField("A", {0, 0, 10, 10}, "@T");
    const Bytes good = ReadFile(builder.Save());
    Bytes wrongCheck = good;
    // XOR with a value other than 0 changes the byte whatever it was, so the check cannot match by
    // chance.
    wrongCheck[CheckAt] ^= 0x5A;
    Bytes noWidth = good;
    noWidth[WidthAt] = noWidth[WidthAt + 1] = 0;
    noWidth[CheckAt] = noWidth[CheckAt + 1] = 0;
    Bytes foreign(good.size(), 0x41);

    for (const auto& [what, bytes] : {std::pair{"a wrong check value", wrongCheck}, std::pair{"a width of 0", noWidth},
                                      std::pair{"any 128 bytes", foreign}}) {
        SCOPED_TRACE(what);
        const QByteArray path = Native(WriteFile("bad.cvp", bytes));
        EXPECT_EQ(FillFieldsInCover(path), 0);
        KvxRect rect{};
        KvxLogFont font{};
        EXPECT_FALSE(GetFirstFillableFieldAttribs(path, &rect, &font, nullptr));
        const QByteArray out = Native(ScratchPath("out.cvr"));
        BOOL hasTokens = TRUE;
        EXPECT_EQ(CoverFillInvisible(path, "", out, &hasTokens, nullptr, "text"), 0);
        // The data file is still written, but with the cover's entry alone: neither field A nor
        // the text given for it appears.
        EXPECT_EQ(ReadFile(out), DataFileBytes({{"COVERFILE", path}}));
        EXPECT_FALSE(hasTokens);
    }
    EXPECT_EQ(FillFieldsInCover(nullptr), 0);
    EXPECT_EQ(FillFieldsInCover(Native(ScratchPath("missing.cvp"))), 0);
}

} // namespace
} // namespace kvx::test
