#pragma once

#include "platform/memory/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kvx {

/// The 128 bytes before the coded rows of a PCX image. The defaults are those of a page that the module writes.
struct PcxHeader {
    static constexpr std::size_t Size = 128;
    static constexpr std::uint8_t Manufacturer = 0x0A;
    static constexpr std::uint8_t RunLengthEncoding = 1;

    std::uint8_t manufacturer = Manufacturer;
    std::uint8_t version = 2;
    std::uint8_t encoding = RunLengthEncoding;
    std::uint8_t bitsPerPixel = 1; ///< In each plane.
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t right = 0; ///< The last column and row belong to the image.
    std::uint16_t bottom = 0;
    std::uint16_t horizontalResolution = 640;
    std::uint16_t verticalResolution = 200;
    std::array<std::uint8_t, 48> colorMap{}; ///< Red, green and blue of 16 colours.
    std::uint8_t reserved = 0;
    std::uint8_t planes = 1;
    std::uint16_t bytesPerLine = 0; ///< Of each plane.
    std::array<std::uint8_t, 60> filler{};

    /// The header that `bytes` begin with, unchecked; nothing when they are too few.
    [[nodiscard]] static std::optional<PcxHeader> Parse(ByteSpan bytes);
    [[nodiscard]] Bytes ToBytes() const;

    /// The size as the module reads it, from the right and bottom edges of the window alone.
    [[nodiscard]] int GetWidth() const { return right + 1; }
    [[nodiscard]] int GetLines() const { return bottom + 1; }
    /// The bytes that each coded row of a one-plane image takes. Writers may pad rows beyond the width, but a row is
    /// never shorter than the width needs, so a smaller bytes-per-line says nothing.
    [[nodiscard]] int GetRowBytes() const;
    /// The bytes of each row that the module codes: an even number, as readers of the format expect, with the bits
    /// beyond the width white.
    [[nodiscard]] static int RowBytesFor(int width);
    /// Each row is coded at RowBytesFor() the width, however wide the window.
    void SetWidth(int width);
    void SetLines(int lines) { bottom = static_cast<std::uint16_t>(lines - 1); }
};

} // namespace kvx
