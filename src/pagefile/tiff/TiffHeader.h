#pragma once

#include "platform/memory/Bytes.h"

#include <optional>

namespace kvx {

/// What stands before the rows in the one layout of TIFF that the module reads and writes: little-endian, a single
/// directory at offset 8, and a single strip of CCITT one-dimensional rows at offset 272.
struct TiffHeader {
    static constexpr int Size = 272;

    std::uint32_t width = 0;
    std::uint32_t lines = 0;
    std::uint32_t dataLength = 0;
    /// False for a TIFF file that is laid out or coded in any other way, or has more pages.
    bool supported = true;

    /// Takes the first 272 bytes of a file, or all of a shorter one. Nothing when they are not those of a little-endian
    /// TIFF file or end within its directory.
    [[nodiscard]] static std::optional<TiffHeader> Parse(ByteSpan bytes);
    [[nodiscard]] Bytes ToBytes() const;
};

} // namespace kvx
