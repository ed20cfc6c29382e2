#include "view/views/GreyReduction.h"

#include <gmock/gmock.h>

#include <vector>

namespace kvx {
namespace {

/// A white page of `width` by `lines` with the first `black` pixels of its top-left block, row by row, made black.
std::vector<std::uint8_t> PageWithBlackInFirstBlock(int width, int lines, int black, int side)
{
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(width / 8 * lines), 0xFF);
    for (int pixel = 0; pixel < black; ++pixel) {
        const int x = pixel % side;
        const int y = pixel / side;
        bits[static_cast<std::size_t>(y * (width / 8))] &= static_cast<std::uint8_t>(~(0x80 >> x));
    }
    return bits;
}

QRgb GreyOfFirstBlock(int black, int factor)
{
    const std::vector<std::uint8_t> page = PageWithBlackInFirstBlock(64, 8, black, factor);
    return ReduceToGrey(page, 64, 8, 8, factor).Pixel(0, 0);
}

TEST(GreyReduction, ABlockIsAsDarkAsItsShareOfBlack)
{
    for (const auto& [black, grey] : std::vector<std::pair<int, int>>{{0, 255}, {1, 239}, {13, 47}, {14, 0}, {16, 0}})
        EXPECT_EQ(GreyOfFirstBlock(black, 4), qRgb(grey, grey, grey)) << black << " of 16";
    for (const auto& [black, grey] : std::vector<std::pair<int, int>>{{0, 255}, {1, 191}, {2, 127}, {3, 0}, {4, 0}})
        EXPECT_EQ(GreyOfFirstBlock(black, 2), qRgb(grey, grey, grey)) << black << " of 4";
}

TEST(GreyReduction, BlocksKeepTheirPlaces)
{
    // One black pixel in the second block of the second block row, and one in the last column.
    std::vector<std::uint8_t> page(static_cast<std::size_t>(2 * 8), 0xFF);
    page[5 * 2 + 0] = 0xF7; // row 5, pixel 4
    page[0 * 2 + 1] = 0xFE; // row 0, pixel 15
    const CBitmap grey = ReduceToGrey(page, 16, 8, 2, 4);
    ASSERT_EQ(grey.Size(), CSize(4, 2));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb oneBlack = qRgb(239, 239, 239);
    EXPECT_EQ(grey.Pixel(1, 1), oneBlack);
    EXPECT_EQ(grey.Pixel(3, 0), oneBlack);
    for (const QPoint blank : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1)})
        EXPECT_EQ(grey.Pixel(blank.x(), blank.y()), white);
}

TEST(GreyReduction, AShortLastBandCountsAsWhiteBelowItsRows)
{
    const std::vector<std::uint8_t> page(8 * 3, 0x00);
    const CBitmap grey = ReduceToGrey(page, 64, 3, 8, 2);
    ASSERT_EQ(grey.Height(), 2);
    EXPECT_EQ(grey.Pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(grey.Pixel(0, 1), qRgb(127, 127, 127)) << "one black row of two";
}

TEST(GreyReduction, ThePixelsBeyondTheWidthDoNotCount)
{
    const std::vector<std::uint8_t> page(2 * 4, 0xF0); // The right half of each byte is black.
    const CBitmap grey = ReduceToGrey(page, 12, 4, 2, 4);
    ASSERT_EQ(grey.Width(), 3);
    EXPECT_EQ(grey.Pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(grey.Pixel(2, 0), qRgb(255, 255, 255)) << "pixels 8 to 11 are white";
}

TEST(GreyReduction, AnyPageWidthFits)
{
    // Wider than the fixed buffers of old could hold.
    const int width = 9600;
    const std::vector<std::uint8_t> page = PageWithBlackInFirstBlock(width, 96, 16, 4);
    const CBitmap grey = ReduceToGrey(page, width, 96, width / 8, 4);
    EXPECT_EQ(grey.Size(), CSize(2400, 24));
    EXPECT_EQ(grey.Pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(grey.Pixel(2399, 23), qRgb(255, 255, 255));
}

} // namespace
} // namespace kvx
