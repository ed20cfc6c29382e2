#pragma once

#include "platform/memory/Bytes.h"

#include <array>

/// \file
/// Page bits: one bit a pixel, the leftmost pixel in the high bit of its byte, a set bit white, rows without a gap.

namespace kvx {

inline constexpr int FaxWidth = 1728;
/// The rows of a band. Only a page's last band has fewer.
inline constexpr int BandLines = 96;
inline constexpr std::uint8_t WhiteByte = 0xFF;
inline constexpr std::uint8_t BlackByte = 0x00;

/// The widest image: whole bytes, and a width that a page header can hold.
inline constexpr int MaxImageWidth = 65528;

[[nodiscard]] constexpr int BytesPerRow(int width)
{
    return (width + 7) / 8;
}

/// A run of pixels in a row, cut into whole bytes and the bits on either side of them.
struct RowSpan {
    int firstByte = 0; ///< The first whole byte.
    int lastByte = 0;  ///< One past the last whole byte; less than `firstByte` for a run inside one byte.
    int headBits = 0;  ///< The low bits of the byte before `firstByte`.
    int tailBits = 0;  ///< The high bits of `lastByte`.

    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

/// The pixels from `x0` up to, and without, `x1`.
[[nodiscard]] constexpr RowSpan GetRowByteSpan(int x0, int x1)
{
    return {BytesPerRow(x0), x1 / 8, (8 - x0 % 8) % 8, x1 % 8};
}

/// Writes the bytes of `source` to `target` last first, each with its bits reversed: rows turned by 180 degrees.
void ReverseBandBytes(ByteSpan source, std::uint8_t* target);

/// Copies `count` pixels from pixel `sourceX` of one row to pixel `targetX` of another.
void CopyRowBits(const std::uint8_t* source, int sourceX, std::uint8_t* target, int targetX, int count);

/// The number of black pixels in each byte value.
extern const std::array<std::uint8_t, 256> g_abZeroBitCount;

} // namespace kvx
