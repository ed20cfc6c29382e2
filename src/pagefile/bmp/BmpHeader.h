#pragma once

#include "platform/memory/Bytes.h"

namespace kvx {

/// The file header and the information header of a BMP file. The defaults are those of a page that the module writes.
struct BmpHeader {
    static constexpr std::uint16_t Signature = 0x4D42; ///< "BM"
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;
    /// Two colours, each as blue, green, red and a spare byte.
    static constexpr int ColorTableSize = 8;
    static constexpr int Size = FileHeaderSize + InfoHeaderSize + ColorTableSize;

    std::uint16_t signature = Signature;
    std::uint32_t rowsOffset = Size;
    std::uint32_t infoSize = InfoHeaderSize; ///< Later versions of the format add fields at the end.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 1;
    std::uint32_t compression = 0;

    /// The header that `bytes` hold, unchecked.
    [[nodiscard]] static BmpHeader Parse(std::span<const std::uint8_t, Size> bytes);
    /// The headers and the colour table, black then white, of a page of this size.
    [[nodiscard]] Bytes ToBytes() const;

    /// Whether it describes plain one-bit rows of a size that a page can have.
    [[nodiscard]] bool IsPage() const;
    [[nodiscard]] std::int64_t GetColorTableOffset() const { return std::int64_t{FileHeaderSize} + infoSize; }
    /// Rows are padded to a multiple of four bytes.
    [[nodiscard]] std::int64_t GetStride() const { return (std::int64_t{width} + 31) / 32 * 4; }
};

} // namespace kvx
