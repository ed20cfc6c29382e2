#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <span>

// The enhanced display of a reduced page: each block of page pixels becomes one grey pixel, as dark as the block's
// share of black. Page rows are one bit a pixel, leftmost pixel in the high bit, a set bit white.
namespace kvx {

/// Four rows of `rowBytes` bytes each, one after the other, into `rowBytes` bytes of two 4-bit pixels each, the left
/// one in the high half: the number of black pixels of each 4 by 4 block, 16 counted as 15.
void ReduceBandTo16Grey(std::span<std::uint8_t> out, std::span<const std::uint8_t> rows, int rowBytes);
/// Two rows into 2 × `rowBytes` bytes of two 4-bit pixels each: the number of black pixels of each 2 by 2 block.
void ReduceBandTo4Grey(std::span<std::uint8_t> out, std::span<const std::uint8_t> rows, int rowBytes);

/// The greys of the counts of the two reductions.
[[nodiscard]] const std::array<QRgb, 16>& Grey16Palette();
[[nodiscard]] const std::array<QRgb, 16>& Grey4Palette();

/// The grey picture of `lines` rows of `stride` bytes of a page `width` pixels wide, reduced by `factor`, 4 or 2. A
/// last block that the rows do not fill counts its missing rows as white, and the pixels of a last byte that the
/// width leaves out do not count. The picture is as large as the page needs.
[[nodiscard]] QImage ReduceToGrey(std::span<const std::uint8_t> bits, int width, int lines, int stride, int factor);

} // namespace kvx
