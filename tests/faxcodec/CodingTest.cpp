/*
 * Checks the coding of fax pages against libtiff, Netpbm and fixed bytes. Small builders make
 * pages whose runs are hard to code, and the tests pass them through Encode and Decode, while
 * hand-made bytes test what a decoder must accept. A set bit in a page is white. The PCX test runs
 * ppmtopcx and pcxtoppm, so Netpbm must be installed.
 */
#include "tests/support/Coding.h"
#include "tests/support/Charts.h"
#include "tests/support/LibTiff.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <kvxview/LineCoding.h>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

using enum CodingMode;

PagePixels Chequered(int width, int height)
{
    PagePixels page(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = y % 2; x < width; x += 2)
            page.Set(x, y);
    return page;
}

/// White runs of every length from 0 to the width, each followed by the black run that is left.
PagePixels EveryRunLength(int width)
{
    PagePixels page(width, width + 1);
    for (int y = 0; y <= width; ++y)
        for (int x = y; x < width; ++x)
            page.Set(x, y);
    return page;
}

std::vector<PagePixels> HardPages()
{
    // A run of 2700 exceeds the largest make-up code, 2560. The widths 63, 64 and 65 lie around
    // the step from terminating codes alone to the first make-up code.
    std::vector pages{Chart(1), Chart(2), Chart(3), Chart(4), Chequered(1700, 5), EveryRunLength(2700)};
    for (const int width : {1, 7, 63, 64, 65, 1001, 2432})
        for (const int longestRun : {3, 40, 900})
            pages.push_back(RandomPage(width, 40, longestRun));
    pages.push_back(RandomPage(MaxPageWidth, 24, 9000));
    return pages;
}

TEST(Coding, AgreesWithLibtiffBitForBit)
{
    for (const PagePixels& page : HardPages()) {
        for (const CodingMode mode : {Group3, Group4, TiffRows}) {
            SCOPED_TRACE(testing::PrintToString(page) + " in mode " + std::to_string(static_cast<int>(mode)));
            const Bytes ours = Encode(page, mode);
            const Bytes theirs = ToBytes(TiffEncoder(page, mode).Encode());
            EXPECT_EQ(Decode(theirs, mode, page.Width()), page);
            EXPECT_EQ(Decode(ours, mode, page.Width()), page);
            EXPECT_EQ(TiffDecoder(ours, mode, page.Width(), page.Height()).Page(), page);

            // Our Group3 page ends with six EOLs of 12 bits, 72 bits in all, so it is nine bytes
            // longer at whatever bit the lines end. The EOLs begin with zeros, as does libtiff's
            // padding, so the shared last byte still matches.
            const std::size_t ending = mode == Group3 ? 9 : 0;
            ASSERT_EQ(ours.size(), theirs.size() + ending);
            EXPECT_TRUE(std::equal(theirs.begin(), theirs.end(), ours.begin()));
        }
    }
}

TEST(Coding, WhitePagesHaveTheirKnownBytes)
{
    EXPECT_EQ(Encode(PagePixels(1728, 1), Group3), Hex("00 28 9B 15 00 01 10 00 01 10 00 01 10"));
    // Each white row is one V0 bit, eight of them making FF; the other three bytes are two EOLs,
    // lowest bit first.
    EXPECT_EQ(Encode(PagePixels(1728, 8), Group4), Hex("FF 00 08 80"));
    EXPECT_EQ(Encode(PagePixels(1728, 1), TiffRows), Hex("4D 9A 80"));
    // A row of 216 white bytes takes three runs of 63 and one of 27, which is DB.
    EXPECT_EQ(Encode(PagePixels(1728, 1), Pcx), Hex("FF FF FF FF FF FF DB FF"));
}

TEST(Coding, Group3MayHaveAnyFill)
{
    const PagePixels page = Chart(1).Rows(400, 200);
    EXPECT_EQ(Decode(TiffEncoder(page, Group3, true).Encode(), Group3, page.Width()), page);

    // The added zero bytes only lengthen the zeros before an EOL's one bit: with two, the first
    // line has 27 instead of 11.
    for (int fill = 0; fill < 20; ++fill) {
        Bytes coded;
        for (int line = 0; line < 3; ++line) {
            coded.insert(coded.end(), fill, 0);
            std::ranges::copy(Hex("00 28 9B 15"), std::back_inserter(coded));
        }
        EXPECT_EQ(Decode(coded, Group3, 1728), PagePixels(1728, 3)) << fill;
    }
}

// The first V0 must find the change at pixel 4. A change kept at 2 for the empty black run would
// draw it there.
TEST(Coding, EmptyRunsLeaveNoChangeBehind)
{
    // White 2, black 0, white 2, black 4 in horizontal mode; then the same line by two V0 codes.
    EXPECT_EQ(Decode(Hex("74 D8 E9 1E 00 01 10"), Group4, 8).Bits(), Hex("F0 F0"));
}

TEST(Coding, PcxAgreesWithNetpbm)
{
    const PagePixels page = Chart(2).Rows(500, 300);
    QByteArray pbm = "P4 1728 300\n";
    for (const std::uint8_t byte : page.Bits())
        pbm += static_cast<char>(~byte);
    const QString palette = WriteTextFile("palette.ppm", "P3 2 1 255 0 0 0 255 255 255\n");
    const QByteArray theirs = RunTool("ppmtopcx", {"-palette", palette}, pbm).output;

    // Encode gives rows without a file header, so ours borrows the one from ppmtopcx.
    constexpr int HeaderSize = 128;
    const QByteArray ours = theirs.first(HeaderSize) + AsChars(Encode(page, Pcx)).toByteArray();
    EXPECT_TRUE(RunTool("pcxtoppm", {}, ours).output == RunTool("pcxtoppm", {}, theirs).output);
    EXPECT_EQ(Decode(AsBytes(theirs).subspan(HeaderSize), Pcx, page.Width()), page);
}

TEST(Coding, PcxRunsMayBeEmptyOrCrossRowsAndRowsMayBePadded)
{
    EngineBlock block = BlockFor(Pcx, RawRows, 20);
    block.inputBytesPerRow = 4;
    // The input unpacks to 12 C3 00 00 and 00 00 00 34: C0 repeats 99 no times, and C5 puts two
    // zeros in the first row and three in the second. Each fourth byte is padding, and the four
    // bits past pixel 20 come out white.
    EXPECT_EQ(RunEngine(std::move(block), Hex("12 C0 99 C1 C3 C5 00 34")).bytes, Hex("12 C3 0F 00 00 0F"));
}

TEST(ConvertBitmap, WritesAnEolOneLineAndItsZeros)
{
    const auto convert = [](const Bytes& row) {
        Bytes output(1000, 0xAA);
        int length = 0;
        EXPECT_EQ(convert_bitmap(row.data(), static_cast<int>(row.size()), output.data(), &length), 0);
        // One zero is written past the reported length, and the byte after it stays untouched.
        EXPECT_EQ(output[length], 0);
        EXPECT_EQ(output[length + 1], 0xAA);
        output.resize(length);
        return output;
    };
    EXPECT_EQ(convert(Bytes(216, 0xFF)), Hex("00 28 9B 15 00 00"));
    EXPECT_EQ(convert(Hex("00")), Hex("00 C8 8A 02 00 00"));

    // Each of the 864 pixel pairs takes nine bits, 972 bytes in all, before the EOL and closing
    // zeros. Those zeros become fill when the two lines are joined.
    const PagePixels densest = Chequered(1728, 2);
    Bytes lines = convert(densest.Rows(0, 1).Bits());
    EXPECT_LT(lines.size(), 980U);
    std::ranges::copy(convert(densest.Rows(1, 1).Bits()), std::back_inserter(lines));
    EXPECT_EQ(Decode(lines, Group3, 1728), densest);
}

} // namespace
} // namespace kvx::test
