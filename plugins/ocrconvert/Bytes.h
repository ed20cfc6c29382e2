/*
 * Builds a file's bytes in memory: fields are appended in order, those whose value comes later are
 * overwritten in place, and the finished string is moved out at the end.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvxocrconvert {

/// Appends little-endian fields to the bytes of a file.
class ByteWriter {
public:
    void U8(std::uint32_t value) { m_bytes += static_cast<char>(value & 0xFF); }
    void U16(std::uint32_t value)
    {
        U8(value);
        // U8 masks to the low byte, so 0x1234 is stored as 34 12.
        U8(value >> 8);
    }
    void U32(std::uint32_t value)
    {
        U16(value);
        U16(value >> 16);
    }
    void Text(std::string_view text) { m_bytes += text; }
    void Zeros(std::size_t count) { m_bytes.append(count, '\0'); }
    /// Overwrites a 16- or 32-bit field written before.
    void Put16(std::size_t offset, std::uint32_t value)
    {
        // Indexing never grows the string, so both bytes must already have been appended.
        m_bytes[offset] = static_cast<char>(value & 0xFF);
        m_bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    }
    void Put32(std::size_t offset, std::uint32_t value)
    {
        Put16(offset, value);
        Put16(offset + 2, value >> 16);
    }
    [[nodiscard]] std::size_t Size() const { return m_bytes.size(); }
    // Call this last: the moved-from string's content is unspecified.
    [[nodiscard]] std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

} // namespace kvxocrconvert
