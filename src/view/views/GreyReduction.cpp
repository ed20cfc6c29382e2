#include "view/views/GreyReduction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace kvx {
namespace {

std::array<QRgb, 16> MakePalette(std::initializer_list<int> greys)
{
    std::array<QRgb, 16> palette{};
    palette.fill(qRgb(0, 0, 0));
    int entry = 0;
    for (int grey : greys)
        palette[entry++] = qRgb(grey, grey, grey);
    return palette;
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

} // namespace

CBitmap ReduceToGrey(std::span<const std::uint8_t> bits, int width, int lines, int stride, int factor)
{
    const int rowBytes = (width + 7) / 8;
    const int outWidth = width / factor;
    const int outRows = (lines + factor - 1) / factor;
    // A colour bitmap, which is drawn as it is: greys need no averaging on the way to the screen.
    CBitmap picture = CBitmap::Colored({outWidth, outRows});
    const auto& palette = factor == 4 ? Grey16Palette() : Grey4Palette();
    const int pixelsPerByte = 8 / factor;

    // The black pixels of each group of `factor` bits of a byte, for every byte value.
    std::array<std::array<std::uint8_t, 4>, 256> blackOf{};
    for (int value = 0; value < 256; ++value) {
        for (int group = 0; group < pixelsPerByte; ++group) {
            const int shift = 8 - factor * (group + 1);
            const int groupBits = (value >> shift) & ((1 << factor) - 1);
            blackOf[static_cast<std::size_t>(value)][static_cast<std::size_t>(group)] =
                static_cast<std::uint8_t>(factor - std::popcount(static_cast<unsigned>(groupBits)));
        }
    }
    // Past the page's right edge all is white.
    const int spare = rowBytes * 8 - width;
    const std::uint8_t lastByteMask = spare > 0 ? static_cast<std::uint8_t>((1 << spare) - 1) : 0;

    std::vector<int> counts(static_cast<std::size_t>(rowBytes * pixelsPerByte));
    for (int outRow = 0; outRow < outRows; ++outRow) {
        std::ranges::fill(counts, 0);
        const int first = outRow * factor;
        const int count = std::min(factor, lines - first);
        for (int row = 0; row < count; ++row) {
            const std::uint8_t* line = bits.data() + static_cast<std::ptrdiff_t>(first + row) * stride;
            for (int column = 0; column < rowBytes; ++column) {
                std::uint8_t value = line[column];
                if (column == rowBytes - 1)
                    value |= lastByteMask;
                if (value == 0xFF)
                    continue;
                const auto& black = blackOf[value];
                for (int group = 0; group < pixelsPerByte; ++group)
                    counts[static_cast<std::size_t>(column * pixelsPerByte + group)] +=
                        black[static_cast<std::size_t>(group)];
            }
        }
        auto* out = reinterpret_cast<QRgb*>(picture.Row(outRow));
        for (int x = 0; x < outWidth; ++x)
            out[x] = palette[static_cast<std::size_t>(std::min(counts[static_cast<std::size_t>(x)], 15))];
    }
    return picture;
}

} // namespace kvx
