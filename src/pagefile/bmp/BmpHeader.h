#pragma once

#include "platform/memory/Bytes.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace kvx {

/// The file header and the information header of a BMP file. The defaults are those of a page that the module writes.
struct BmpHeader {
    static constexpr std::uint16_t Signature = 0x4D42; ///< "BM"
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;
    /// Two colours, each as blue, green, red and a spare byte.
    static constexpr int ColorTableSize = 8;
    static constexpr int Size = FileHeaderSize + InfoHeaderSize + ColorTableSize;
    /// The largest information header that later versions of the format have.
    static constexpr int MaxInfoHeaderSize = 124;

    std::uint16_t signature = Signature;
    std::uint32_t rowsOffset = Size;
    std::uint32_t infoSize = InfoHeaderSize; ///< Later versions of the format add fields at the end.
    std::int32_t width = 0;
    std::int32_t height = 0; ///< Negative for rows stored from the top down.
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 1;
    std::uint32_t compression = 0;
    /// The colour table as 0xRRGGBB: black, then white.
    std::array<std::uint32_t, 2> colors{0x000000, 0xFFFFFF};

    /// The header that `bytes` begin with, unchecked: the file header, the information header and, under one of a
    /// known size, the first two colours. Nothing when they are too few.
    [[nodiscard]] static std::optional<BmpHeader> Parse(ByteSpan bytes);
    [[nodiscard]] bool HasKnownInfoSize() const { return infoSize >= InfoHeaderSize && infoSize <= MaxInfoHeaderSize; }
    /// The headers and the colour table of a page of this size.
    [[nodiscard]] Bytes ToBytes() const;

    /// Whether it describes plain one-bit rows of a size that a page can have.
    [[nodiscard]] bool IsPage() const;
    [[nodiscard]] std::int64_t GetColorTableOffset() const { return std::int64_t{FileHeaderSize} + infoSize; }
    /// Rows are padded to a multiple of four bytes.
    [[nodiscard]] std::int64_t GetStride() const { return (std::int64_t{width} + 31) / 32 * 4; }
    /// 0 for a height that has no positive counterpart.
    [[nodiscard]] int GetLines() const { return height == INT32_MIN ? 0 : std::abs(height); }
    /// Whether colour 0, and so a clear bit, is the lighter one: page bits are the other way round.
    [[nodiscard]] bool IsInverted() const;
};

} // namespace kvx
