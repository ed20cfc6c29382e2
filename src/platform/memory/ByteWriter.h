#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

#include <utility>

namespace kvx {

/// Builds a run of little-endian fields in memory.
class ByteWriter {
public:
    void U8(std::uint8_t value) { Number(value, sizeof value); }
    void U16(std::uint16_t value) { Number(value, sizeof value); }
    void U32(std::uint32_t value) { Number(value, sizeof value); }
    void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }

    void Write(ByteSpan bytes);
    void Zeros(std::size_t count);
    /// A field of exactly `width` bytes: as much of `bytes` as leaves room for a terminating zero, then zeros.
    void Field(ByteSpan bytes, std::size_t width);
    /// A Field() of Windows-1252 text.
    void Text(QStringView text, std::size_t width);

    /// Overwrites a field written earlier, such as a length that was not known then. Throws when there is none.
    void PatchU16(std::size_t position, std::uint16_t value) { Patch(position, value, sizeof value); }
    void PatchU32(std::size_t position, std::uint32_t value) { Patch(position, value, sizeof value); }

    std::size_t Size() const { return m_bytes.size(); }
    const Bytes& Data() const { return m_bytes; }
    /// Hands the bytes over and starts again.
    Bytes Take() { return std::exchange(m_bytes, {}); }

private:
    void Number(std::uint32_t value, std::size_t width);
    void Patch(std::size_t position, std::uint32_t value, std::size_t width);

    Bytes m_bytes;
};

} // namespace kvx
