#pragma once

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <span>

// The enhanced display of a reduced page: each block of page pixels becomes one grey pixel, as dark as the block's
// share of black. Page rows are one bit a pixel, leftmost pixel in the high bit, a set bit white.
namespace kvx {

/// The grey picture of `lines` rows of `stride` bytes of a page `width` pixels wide, reduced by `factor`, 4 or 2. A
/// block of 16 pixels shows 255 less 16 for each black one, and black from 14 on; a block of 4 shows white, 191, 127
/// and black from 3 on. A last block that the rows do not fill counts its missing rows as white, and the pixels of a
/// last byte that the width leaves out do not count. The picture is as large as the page needs.
[[nodiscard]] CBitmap ReduceToGrey(std::span<const std::uint8_t> bits, int width, int lines, int stride, int factor);

} // namespace kvx
