#include "pagefile/cover/CVPFile.h"

#include "platform/files/Paths.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <kvxview/PageFiles.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace kvx::test {
namespace {

constexpr std::size_t DescriptionAt = 34, CheckAt = 126;

Bytes HeaderBytes(const CCoverFileHeader& header)
{
    return {header.GetBytes().begin(), header.GetBytes().end()};
}

/// A cover saved with a layer of one black box at the top left, whose records are 5 bytes.
QString SaveCover(CSize page = {1728, 2175}, const QString& name = "a.cvp")
{
    CCVPFile cover(ScratchPath(name));
    CCoverFileHeader header;
    header.SetWidth(page.cx);
    header.SetHeight(page.cy);
    header.SetDescription(u"Plain");
    EXPECT_EQ(cover.Save(header, BoxLayer({BoxLayer::Box{{0, 0, 64, 64}}})), PageResult::Ok);
    return cover.GetFileName();
}

TEST(CoverFile, ANewHeaderHoldsOnlyMagicVersionAndSize)
{
    Bytes expected(CCoverFileHeader::Size, 0);
    std::ranges::copy(Hex("0c bd 03"), expected.begin());
    std::ranges::copy(Hex("c0 06 7f 08"), expected.begin() + 18);
    EXPECT_EQ(HeaderBytes(CCoverFileHeader()), expected);
}

TEST(CoverFile, HoldsHeaderRecordsAndAnIconAfterThem)
{
    const Bytes file = ReadFile(SaveCover());
    ASSERT_EQ(file.size(), 128 + 5 + 14 * 135);
    CCVPFile cover(ScratchPath("a.cvp"));
    ASSERT_TRUE(cover.ReadValidHeader());
    const CCoverFileHeader& header = cover.GetHeader();
    EXPECT_EQ(header.GetVersion(), 3);
    EXPECT_EQ(header.GetObjectCount(), 1);
    EXPECT_EQ(header.GetIconOffset(), 133);
    EXPECT_EQ(header.GetIconWidth(), 14);
    EXPECT_EQ(header.GetIconHeight(), 135);
    EXPECT_EQ(cover.GetAnnotationLength(), 5);
    EXPECT_EQ(Bytes(file.begin() + 128, file.begin() + 133), Bytes(5, 'R'));

    // The box shows in its 4 by 4 cells, and the rest of the icon is white.
    const PageIcon icon = cover.ReadCoverIcon();
    ASSERT_EQ(icon.Rows(), 135);
    EXPECT_EQ(Bytes(icon.bits.begin(), icon.bits.begin() + 2), Hex("0f ff"));
    for (int row = 1; row < 4; ++row) {
        EXPECT_NE(icon.bits[14 * row] & 0xf0, 0xf0) << row;
        EXPECT_EQ(icon.bits[14 * row] & 0x0f, 0x0f) << row;
    }
    EXPECT_TRUE(std::all_of(icon.bits.begin() + 14 * 5, icon.bits.end(), [](std::uint8_t b) { return b == 0xff; }));
    EXPECT_EQ(get_cover_icon_size(PathToNative(cover.GetFileName()).constData(), FALSE), 135u << 16 | 112);
}

TEST(CoverFile, WithoutObjectsHasAWhiteIconAndTooWideHasNone)
{
    CCVPFile empty(ScratchPath("empty.cvp"));
    ASSERT_EQ(empty.Save({}, BoxLayer()), PageResult::Ok);
    const PageIcon icon = empty.ReadCoverIcon();
    EXPECT_EQ(icon.Rows(), 135);
    EXPECT_TRUE(std::ranges::all_of(icon.bits, [](std::uint8_t b) { return b == 0xff; }));

    const QString wide = SaveCover({3472, 100}, "wide.cvp");
    CCVPFile cover(wide);
    ASSERT_TRUE(cover.ReadValidHeader());
    EXPECT_FALSE(cover.GetHeader().HasIcon());
    EXPECT_EQ(ReadFile(wide).size(), 128 + 5);
    EXPECT_EQ(cover.ReadCoverIcon(), PageIcon{});
}

TEST(CoverFile, ADescriptionChangesOnlyItsFieldAndTheCheckValue)
{
    // A file of another version keeps it: its records are still of that version's layout.
    Bytes before = ReadFile(SaveCover());
    before[2] = 2;
    before[CheckAt] = before[CheckAt + 1] = 0;
    const QString path = WriteFile("a.cvp", before);
    const QByteArray native = PathToNative(path);

    ASSERT_TRUE(SetCVPDescription(native.constData(), QByteArray(70, 'd').constData()));
    const Bytes after = ReadFile(path);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t at = 0; at < after.size(); ++at) {
        if (at < DescriptionAt || (at >= DescriptionAt + 60 && at < CheckAt) || at >= CheckAt + 2) {
            EXPECT_EQ(after[at], before[at]) << at;
        }
    }
    char description[KVX_COVER_DESCRIPTION_SIZE] = {};
    ASSERT_TRUE(GetCoverDescription(native.constData(), description));
    EXPECT_EQ(std::string(description), std::string(59, 'd'));
    CCVPFile cover(path);
    ASSERT_TRUE(cover.ReadValidHeader());
    EXPECT_EQ(cover.GetVersionByte(), 2);

    // Writing the header itself marks the current version.
    ASSERT_TRUE(cover.WritePageHeader());
    EXPECT_EQ(ReadFile(path)[2], 3);
}

TEST(CoverFile, AHeaderWithAWrongCheckValueIsNotTrusted)
{
    Bytes bytes = ReadFile(SaveCover());
    bytes[DescriptionAt] ^= 1;
    const QString path = WriteFile("a.cvp", bytes);
    const QByteArray native = PathToNative(path);

    char description[KVX_COVER_DESCRIPTION_SIZE] = "untouched";
    int attributes = -1, fields = -1, status = -1;
    EXPECT_FALSE(GetCoverDescription(native.constData(), description));
    EXPECT_FALSE(GetCoverAttribs(native.constData(), description, &attributes, &fields));
    EXPECT_FALSE(GetCVPOleStatus(native.constData(), &status));
    EXPECT_FALSE(SetCVPDescription(native.constData(), "new"));
    EXPECT_EQ(get_cover_icon_size(native.constData(), FALSE), 0u);
    EXPECT_EQ(std::string(description), "untouched");
    EXPECT_EQ(ReadFile(path), bytes);

    bytes[CheckAt] = bytes[CheckAt + 1] = 0;
    bytes[96] = 7;
    bytes[32] = 5;
    WriteFile("a.cvp", bytes);
    ASSERT_TRUE(GetCoverAttribs(native.constData(), description, &attributes, &fields));
    EXPECT_EQ(std::string(description), "Qlain");
    EXPECT_EQ(attributes, 7);
    EXPECT_EQ(fields, 1);
    ASSERT_TRUE(GetCVPOleStatus(native.constData(), &status));
    EXPECT_EQ(status, 5);
}

TEST(CoverFile, AFailedSaveLeavesFileAndHeaderAsTheyWere)
{
    const QString path = SaveCover();
    const Bytes before = ReadFile(path);
    CCVPFile cover(path);
    ASSERT_TRUE(cover.ReadValidHeader());
    const Bytes header = HeaderBytes(cover.GetHeader());

    BoxLayer refusing({BoxLayer::Box{{0, 0, 10, 10}}, BoxLayer::Box{{20, 20, 30, 30}}});
    refusing.refuseToSave = true;
    EXPECT_EQ(cover.Save(cover.GetHeader(), refusing), PageResult::WriteFailed);
    {
        const FileFault diskFull(FileOperation::Write);
        EXPECT_NE(cover.Save(cover.GetHeader(), BoxLayer()), PageResult::Ok);
    }
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(HeaderBytes(cover.GetHeader()), header);
}

TEST(CoverFile, IconsOfFilesThatAreNoCoversAreNotDrawn)
{
    const QByteArray missing = PathToNative(ScratchPath("missing.cvp"));
    EXPECT_EQ(get_cover_icon_size(missing.constData(), TRUE), 0u);
    EXPECT_EQ(make_file_icon(missing.constData()), TRUE);
    char description[KVX_COVER_DESCRIPTION_SIZE] = {};
    EXPECT_FALSE(GetCoverDescription(missing.constData(), description));
    const QByteArray shortFile = PathToNative(WriteFile("short.cvp", Hex("0c bd 03")));
    EXPECT_FALSE(GetCoverDescription(shortFile.constData(), description));
}

} // namespace
} // namespace kvx::test
