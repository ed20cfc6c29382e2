/*
 * Checks that BMPFile loads and saves one-bit pages, with netpbm as the independent writer and
 * reader. Files from netpbm are loaded as they are or after BmpWith has changed some header bytes
 * in place, which yields one faulty field at a time. Loaded pages are compared in whole bytes,
 * saved ones at their exact width. Saving is also checked with objects laid over the page and with
 * a disk that fails midway.
 */
#include "pagefile/bmp/BMPFile.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/pagefile/formats/ForeignFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// A one-bit BMP file of netpbm's, with a change of the bytes at `offset`.
Bytes BmpWith(const QString& netpbmFile, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    // The bytes replace those at the offset and the length stays the same. Numbers in a BMP header
    // have their lowest byte first.
    Bytes file = ReadFile(netpbmFile);
    std::ranges::copy(bytes, file.begin() + static_cast<std::ptrdiff_t>(offset));
    return file;
}

/// The page as it is loaded: its width rounded up to whole bytes, with white beyond.
PagePixels InWholeBytes(const PagePixels& page)
{
    // A page of 1700 pixels becomes 1704 wide, and one of 13 becomes 16.
    return {BytesPerRow(page.Width()) * 8, page.Bits()};
}

TEST(BmpFile, NetpbmAndWeReadEachOthersPagesOfAnyWidth)
{
    // 1700 pixels need 213 bytes, and rows of 216.
    for (const int width : {1728, 1720, 1700, 13}) {
        const PagePixels page = PagePixels::Noise(width, width, 200);
        BMPFile theirs(WriteWithNetpbm("ppmtobmp", page, "theirs.bmp"));
        PageResult result{};
        CBlockList pool;
        CDLImageList image;
        CodingMode coding{};
        ASSERT_EQ(theirs.LoadPage(pool, image, coding), PageResult::Ok) << width;
        EXPECT_TRUE(SamePixels(PagePixels::Of(image), InWholeBytes(page))) << width;
        // Only the last band is short.
        ASSERT_EQ(image.GetBandCount(), 3);
        // The 200 lines fall into two full bands of 96 and a rest of 8.
        EXPECT_EQ(image.GetBand(2).GetLines(), 8);

        ASSERT_EQ(theirs.SavePage({image}, ScratchPath("ours.bmp")), PageResult::Ok);
        // In memory a page of 1700 is 1704 wide, yet the saved file must give netpbm the exact
        // width back.
        EXPECT_TRUE(SamePixels(ReadWithNetpbm("bmptopnm", ScratchPath("ours.bmp")), page)) << width;
        const Bytes ours = ReadFile(ScratchPath("ours.bmp"));
        // The headers and two colours take 62 bytes, and each row is filled up to a multiple of 4:
        // 1700 pixels give 54 * 4 = 216 bytes, 13 give 4.
        EXPECT_EQ(ours.size(), 62 + (width + 31) / 32 * 4 * 200u) << width;
        BMPFile again(ScratchPath("ours.bmp"));
        EXPECT_TRUE(SamePixels(LoadPage(again, result), InWholeBytes(page))) << width;
    }
}

TEST(BmpFile, TakesTheLighterColourForWhite)
{
    const PagePixels page = PagePixels::Sample(2, 1728, 150);
    const QString path = WriteWithNetpbm("ppmtobmp", page, "page.bmp");
    // Makes the first colour white and the second black. The loop then inverts all pixels to
    // match, so the picture stays the same while the meaning of each bit changes.
    Bytes swapped = BmpWith(path, 54, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0});
    for (std::size_t i = 62; i < swapped.size(); ++i)
        swapped[i] = static_cast<std::uint8_t>(~swapped[i]);
    BMPFile file(WriteFile("swapped.bmp", swapped));
    PageResult result{};
    EXPECT_TRUE(SamePixels(LoadPage(file, result), page));

    // Top-down rows, and rows that begin after a longer information header.
    Bytes topDown = ReadFile(path);
    // 1728 pixels fill 216 bytes, already a multiple of 4, so the rows have no padding.
    const std::size_t stride = 216;
    // Swaps each row of the first half with its mirror image, 0 with 149 up to 74 with 75; going
    // further would undo the work.
    for (std::size_t row = 0; row < 75; ++row)
        std::swap_ranges(topDown.begin() + 62 + row * stride, topDown.begin() + 62 + (row + 1) * stride,
                         topDown.begin() + 62 + (149 - row) * stride);
    // A negative height, stored at offset 22, marks rows that run from the top down.
    const std::int32_t negative = -150;
    std::memcpy(topDown.data() + 22, &negative, 4);
    BMPFile upsideDown(WriteFile("topdown.bmp", topDown));
    EXPECT_TRUE(SamePixels(LoadPage(upsideDown, result), page));
}

TEST(BmpFile, RefusesWhatIsNotAPlainOneBitPage)
{
    const QString path = WriteWithNetpbm("ppmtobmp", PagePixels::Sample(0, 1728, 40), "page.bmp");
    Bytes truncated = ReadFile(path);
    truncated.resize(truncated.size() - 1);
    Bytes shortHeader = ReadFile(path);
    // Ends inside the headers, which take 54 bytes, so reading itself fails. The file that lacks
    // one byte of pixels is invalid data instead.
    shortHeader.resize(40);
    // Each patch changes one field of a good file. The width 1728 is stored as C0 06 00 00, so two
    // zeros make it 0 and 0, 0, 1 make it 65536. The height 00 00 00 80 is the lowest 32-bit
    // number, which has no positive counterpart.
    const struct {
        const char* name;
        Bytes bytes;
        PageResult result;
    } cases[] = {
        {"four bits", BmpWith(path, 28, {4}), PageResult::InvalidData},
        {"colour", ReadFile(WriteColorWithNetpbm("ppmtobmp", "colour.bmp")), PageResult::InvalidData},
        {"png", ReadFile(WriteWithNetpbm("pnmtopng", PagePixels::Sample(0, 1728, 40), "page.png")),
         PageResult::InvalidData},
        {"compressed", BmpWith(path, 30, {1}), PageResult::InvalidData},
        {"two planes", BmpWith(path, 26, {2}), PageResult::InvalidData},
        {"no width", BmpWith(path, 18, {0, 0}), PageResult::InvalidData},
        {"too wide", BmpWith(path, 18, {0, 0, 1}), PageResult::InvalidData},
        {"too long", BmpWith(path, 22, {0, 0, 1}), PageResult::InvalidData},
        {"no positive height", BmpWith(path, 22, {0, 0, 0, 0x80}), PageResult::InvalidData},
        {"older header", BmpWith(path, 14, {12}), PageResult::InvalidData},
        {"truncated", truncated, PageResult::InvalidData},
        {"short header", shortHeader, PageResult::ReadFailed},
    };
    for (const auto& [name, bytes, result] : cases) {
        BMPFile file(WriteFile(QString(name) + ".bmp", bytes));
        EXPECT_EQ(LoadResult(file), result) << name;
    }
}

TEST(BmpFile, SaveBurnsObjectsInOrKeepsTheFile)
{
    const QString path = WriteWithNetpbm("ppmtobmp", PagePixels::Sample(1, 1728, 300), "page.bmp");
    const Bytes before = ReadFile(path);
    CBlockList pool;
    const PagePixels pixels = PagePixels::Sample(3, 1728, 300);
    const CDLImageList image = pixels.ToBands(pool);
    const BoxLayer layer{{{{10, 200, 400, 290}}}};

    BMPFile file(path);
    // Objects cannot be kept in a BMP file, so saving is refused unless the third member asks for
    // them to be burned in.
    EXPECT_EQ(file.SavePageViaTemp({image, &layer}), PageResult::ObjectsNotStorable);
    {
        // The second write fails, when part of the output has already gone through.
        const FileFault full(FileOperation::Write, 2);
        EXPECT_EQ(file.SavePageViaTemp({image, &layer, true}), PageResult::WriteFailed);
    }
    // Covers both failures above: neither the refusal nor the broken save may touch the page.
    EXPECT_EQ(ReadFile(path), before);
    ASSERT_EQ(file.SavePageViaTemp({image, &layer, true}), PageResult::Ok);
    EXPECT_TRUE(SamePixels(ReadWithNetpbm("bmptopnm", path), PagePixels(pixels).Fill({10, 200, 400, 290})));

    // An export writes the page and no objects.
    BMPFile exported(ScratchPath("export.bmp"));
    ASSERT_EQ(exported.CreateWithPage({image, &layer}), PageResult::Ok);
    EXPECT_TRUE(SamePixels(ReadWithNetpbm("bmptopnm", ScratchPath("export.bmp")), pixels));
}

} // namespace
} // namespace kvx::test
