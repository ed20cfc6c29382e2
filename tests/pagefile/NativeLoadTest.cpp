#include "pagefile/native/FXFile.h"

#include "pagefile/coding/PageCoding.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

class NativeLoad : public testing::Test {
protected:
    PageResult Load(const QString& path, int page = 0)
    {
        FXFile file(path);
        file.SetCurrentPage(page);
        const PageResult result = file.LoadPage(pool, image, coding);
        EXPECT_FALSE(file.IsOpen());
        return result;
    }

    CBlockList pool;
    CDLImageList image;
    CodingMode coding = CodingMode::None;
};

TEST_F(NativeLoad, GivesEachPageInItsOwnCodingAndResolution)
{
    const std::vector<FaxPage> pages{
        {.pixels = PagePixels::Sample(0), .recordCount = 1, .records = Bytes(33), .icon = {2, Bytes(6)}},
        {.pixels = PagePixels::Noise(1, 1728, 192), .coding = CodingMode::Group4},
        {.pixels = PagePixels::Sample(2, 1728, 1100), .fine = false},
    };
    const QString path = WriteFax("three.fxs", pages);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Load(path, i), PageResult::Ok);
        EXPECT_EQ(coding, pages[i].coding);
        EXPECT_TRUE(SamePixels(PagePixels::Of(image), pages[i].fine ? pages[i].pixels : pages[i].pixels.Doubled()));
    }
    EXPECT_EQ(pool.GetCount(), 23);
    EXPECT_EQ(Load(path, 3), PageResult::ReadFailed);
}

TEST_F(NativeLoad, PadsAnOddWidthWithWhite)
{
    const PagePixels odd = PagePixels::Noise(1, 1701, 100);
    ASSERT_EQ(Load(WriteFax("odd.fxs", {{.pixels = odd}})), PageResult::Ok);
    EXPECT_TRUE(SamePixels(PagePixels::Of(image), PagePixels(1704, odd.Bits())));

    const CBlock* last = image.GetBand(1).GetAttachedBlock();
    const std::uint8_t* below = last->GetBits() + 4 * last->GetStride();
    EXPECT_EQ(std::count(below, below + 92 * last->GetStride(), WhiteByte), 92 * last->GetStride());
}

TEST_F(NativeLoad, ADamagedFileGivesItsResult)
{
    struct Damage {
        int offset;
        const char* bytes;
        int page;
        PageResult result;
    };
    const Damage damages[] = {
        {0, "00 14 83 32 00", 0, PageResult::EncodedBft},
        {0, "0A", 0, PageResult::InvalidData},
        {1, "24", 0, PageResult::NotNative},
        {3, "00 00", 0, PageResult::InvalidWidth},
        {3, "FF FF", 0, PageResult::InvalidWidth},
        {116, "00 00 00 00", 0, PageResult::NoData},
        {116, "FF FF FF FF", 0, PageResult::NoLines},
        {116, "FF FF FF FF", 1, PageResult::ReadFailed},
        {89, "00 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00", 1,
         PageResult::ReadFailed},
        {120, "00 00 00 00 00 00 00 00", 1, PageResult::Ok},
    };
    const FaxPage page{.pixels = PagePixels::Sample(0, 256, 100)};
    for (const Damage& damage : damages) {
        Bytes bytes = BuildFax({page, page});
        std::ranges::copy(Hex(damage.bytes), bytes.begin() + damage.offset);
        EXPECT_EQ(Load(WriteFile("damaged.fxs", bytes), damage.page), damage.result) << damage.offset;
        EXPECT_EQ(ReadFile(ScratchPath("damaged.fxs")), bytes);
    }
    EXPECT_EQ(Load(ScratchPath("missing.fxs")), PageResult::OpenFailed);
    EXPECT_EQ(Load(WriteFile("empty.fxs", {})), PageResult::ReadFailed);
}

TEST_F(NativeLoad, StopsAtTheLongestPageThatAHeaderCanCount)
{
    // Doubling the lines of a standard page must not take it past the limit either.
    for (const auto& [lines, fine] : {std::pair{70000, true}, {40000, false}}) {
        FXFile file(WriteFax("long.fxs", {{.pixels = PagePixels(64, lines), .fine = fine}}));
        ASSERT_EQ(file.LoadPage(pool, image, coding), PageResult::Ok);
        EXPECT_EQ(image.GetHeight(), MaxPageRows);
        EXPECT_EQ(file.GetLineCount(), MaxPageRows);
        ASSERT_EQ(file.SavePage({image}, file.GetFileName()), PageResult::Ok);
        EXPECT_EQ(ReadFax(file.GetFileName()).at(0).pixels, PagePixels(64, MaxPageRows));
    }
}

TEST_F(NativeLoad, ShowsAPageUpToItsDamage)
{
    Bytes bytes = BuildFax({{.coding = CodingMode::Group4}});
    std::fill_n(bytes.begin() + std::ssize(bytes) / 2, 16, 0x80);
    ASSERT_EQ(Load(WriteFile("torn.fxs", bytes)), PageResult::Ok);
    EXPECT_GT(image.GetHeight(), 900);
    EXPECT_LT(image.GetHeight(), 1300);
}

TEST_F(NativeLoad, APageTooLargeForThePoolIsNotShownInPart)
{
    CBlockList exhausted([] { return 0; });
    EXPECT_EQ(FXFile(WriteSampleFax("a.fxs")).LoadPage(exhausted, image, coding), PageResult::NoLines);
    EXPECT_TRUE(image.IsEmpty());
}

TEST_F(NativeLoad, ConvertsTheOlderFormEvenWhenShorterThanAHeader)
{
    for (const PagePixels& pixels : {PagePixels::Sample(), PagePixels(1728, 2)}) {
        Bytes older = ToBytes(AsBytes("KELVOX"));
        older.resize(80);
        std::ranges::copy(Encode(pixels, CodingMode::Group3), std::back_inserter(older));
        const QString path = WriteFile("older.fxr", older);

        ASSERT_EQ(Load(path), PageResult::Ok);
        EXPECT_TRUE(SamePixels(PagePixels::Of(image), pixels));
        EXPECT_EQ(GetFileKind(path), FileKind::Native);
    }
}

TEST_F(NativeLoad, CountsAndLengthsAreHeldToTheFilesSize)
{
    Bytes bytes = BuildFax({{.pixels = PagePixels(64, 8), .recordCount = 1, .records = Bytes(10)}});
    std::fill_n(bytes.begin() + 9, 80, 'x');
    std::ranges::copy(Hex("FF FF 01 00 FF FF FF 7F"), bytes.begin() + 101);

    FXFile file(WriteFile("boastful.fxs", bytes));
    EXPECT_EQ(file.GetPageCount(), 1);
    EXPECT_EQ(file.GetAnnotationLength(), 10);
    EXPECT_EQ(file.GetFileDescription(), QString(79, 'x'));
}

TEST_F(NativeLoad, BandsStreamThroughEveryCodingMode)
{
    const PagePixels pixels = PagePixels::Noise(3, 1728, 200);
    const CDLImageList source = pixels.ToBands(pool);
    using enum CodingMode;
    for (const CodingMode mode : {Group4, Group3, TiffRows, BmpRows, RawRows, Pcx}) {
        SCOPED_TRACE(static_cast<int>(mode));
        CFile file;
        ASSERT_TRUE(file.Open(ScratchPath("coded"), FileMode::Create));
        ASSERT_EQ(EncodePage({.image = source, .codingMode = mode}, file), PageResult::Ok);
        EXPECT_EQ(ReadFile(ScratchPath("coded")), Encode(pixels, mode));

        ASSERT_TRUE(file.Seek(0));
        EXPECT_EQ(CCodecStream().CountLines(file, {mode, 1728}, file.GetLength()), 200);
        ASSERT_TRUE(file.Seek(0));
        ASSERT_EQ(DecodePage(file, {mode, 1728}, file.GetLength(), pool, image), PageResult::Ok);
        EXPECT_TRUE(SamePixels(PagePixels::Of(image), pixels));
    }
}

TEST_F(NativeLoad, TranscodesAPageWithItsRowsDoubled)
{
    const PagePixels pixels = PagePixels::Sample(0, 1728, 300);
    FXFile file(WriteFax("a.fxs", {{.pixels = pixels, .coding = CodingMode::Group4, .fine = false}}));
    CFile out;
    ASSERT_TRUE(file.Open() && file.ReadPageHeader() && out.Open(ScratchPath("pcx"), FileMode::Create));
    EXPECT_EQ(file.TranscodePageTo(out, CodingMode::Pcx, true), 600);
    EXPECT_EQ(ReadFile(ScratchPath("pcx")), Encode(pixels.Doubled(), CodingMode::Pcx));
}

} // namespace
} // namespace kvx::test
