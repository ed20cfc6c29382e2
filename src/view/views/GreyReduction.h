#pragma once

#include <array>
#include <cstdint>

// The enhanced display shows a reduced page in greys, so that a thin stroke stays visible as a lighter one. Rows are
// page bits, the leftmost pixel in the high bit and a set bit white; each output pixel is one byte.
namespace kvx {

/// The grey shown for 0 to 15 black pixels of a 4 by 4 block: 16 lighter for each, and black from 14 on.
[[nodiscard]] const std::array<std::uint8_t, 16>& Grey16Levels();
/// The grey shown for 0 to 4 black pixels of a 2 by 2 block: black from 3 on.
[[nodiscard]] const std::array<std::uint8_t, 5>& Grey4Levels();

/// Four rows of `bytes` bytes each, `stride` apart, into `2 * bytes` greys, one for each 4 by 4 block.
void ReduceRowsTo16Grey(const std::uint8_t* rows, int stride, int bytes, std::uint8_t* out);
/// Two rows into `4 * bytes` greys, one for each 2 by 2 block.
void ReduceRowsTo4Grey(const std::uint8_t* rows, int stride, int bytes, std::uint8_t* out);

} // namespace kvx
