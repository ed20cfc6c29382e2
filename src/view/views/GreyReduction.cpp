#include "view/views/GreyReduction.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace kvx {
namespace {

/// Black pixels are the clear bits.
int BlackIn(std::uint8_t bits)
{
    return 8 - std::popcount(bits);
}

std::array<QRgb, 16> MakePalette(std::initializer_list<int> greys)
{
    std::array<QRgb, 16> palette{};
    palette.fill(qRgb(0, 0, 0));
    int entry = 0;
    for (int grey : greys)
        palette[entry++] = qRgb(grey, grey, grey);
    return palette;
}

} // namespace

void ReduceBandTo16Grey(std::span<std::uint8_t> out, std::span<const std::uint8_t> rows, int rowBytes)
{
    for (int column = 0; column < rowBytes; ++column) {
        int left = 0;
        int right = 0;
        for (int row = 0; row < 4; ++row) {
            const std::uint8_t bits = rows[row * rowBytes + column];
            if (bits == 0xFF)
                continue;
            left += BlackIn(bits | 0x0F);
            right += BlackIn(bits | 0xF0);
        }
        out[column] = static_cast<std::uint8_t>(16 * std::min(left, 15) + std::min(right, 15));
    }
}

void ReduceBandTo4Grey(std::span<std::uint8_t> out, std::span<const std::uint8_t> rows, int rowBytes)
{
    constexpr std::array<std::uint8_t, 4> OtherBits{0x3F, 0xCF, 0xF3, 0xFC};
    for (int column = 0; column < rowBytes; ++column) {
        std::array<int, 4> pairs{};
        for (int row = 0; row < 2; ++row) {
            const std::uint8_t bits = rows[row * rowBytes + column];
            for (std::size_t pair = 0; pair < pairs.size(); ++pair)
                pairs[pair] += BlackIn(bits | OtherBits[pair]);
        }
        out[2 * column] = static_cast<std::uint8_t>(16 * pairs[0] + pairs[1]);
        out[2 * column + 1] = static_cast<std::uint8_t>(16 * pairs[2] + pairs[3]);
    }
}

const std::array<QRgb, 16>& Grey16Palette()
{
    // 255 less 16 for each black pixel of the block, and black from 14 pixels on.
    static const std::array<QRgb, 16> palette =
        MakePalette({255, 239, 223, 207, 191, 175, 159, 143, 127, 111, 95, 79, 63, 47});
    return palette;
}

const std::array<QRgb, 16>& Grey4Palette()
{
    static const std::array<QRgb, 16> palette = MakePalette({255, 191, 127});
    return palette;
}

QImage ReduceToGrey(std::span<const std::uint8_t> bits, int width, int lines, int stride, int factor)
{
    const int rowBytes = (width + 7) / 8;
    const int outWidth = width / factor;
    const int outRows = (lines + factor - 1) / factor;
    QImage picture(outWidth, outRows, QImage::Format_Indexed8);
    const auto& palette = factor == 4 ? Grey16Palette() : Grey4Palette();
    picture.setColorTable(QList<QRgb>(palette.begin(), palette.end()));

    // One block row of page rows at a time, padded with white below the last.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(factor * rowBytes));
    std::vector<std::uint8_t> reduced(static_cast<std::size_t>(factor == 4 ? rowBytes : 2 * rowBytes));
    for (int outRow = 0; outRow < outRows; ++outRow) {
        std::ranges::fill(block, 0xFF);
        const int first = outRow * factor;
        const int count = std::min(factor, lines - first);
        for (int row = 0; row < count; ++row)
            std::copy_n(bits.begin() + (first + row) * stride, rowBytes, block.begin() + row * rowBytes);
        // Past the page's right edge all is white.
        if (const int spare = rowBytes * 8 - width; spare > 0) {
            for (int row = 0; row < factor; ++row)
                block[static_cast<std::size_t>(row * rowBytes + rowBytes - 1)] |=
                    static_cast<std::uint8_t>((1 << spare) - 1);
        }
        if (factor == 4)
            ReduceBandTo16Grey(reduced, block, rowBytes);
        else
            ReduceBandTo4Grey(reduced, block, rowBytes);
        std::uint8_t* line = picture.scanLine(outRow);
        for (int x = 0; x < outWidth; ++x) {
            const std::uint8_t pixels = reduced[static_cast<std::size_t>(x / 2)];
            line[x] = x % 2 == 0 ? pixels >> 4 : pixels & 0x0F;
        }
    }
    return picture;
}

} // namespace kvx
