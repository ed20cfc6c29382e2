#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

namespace kvx {

/// Reads little-endian fields from bytes that it does not own and does not trust.
///
/// A read past the end gives zero or nothing and fails the reader for good, so a run of fields needs one check of
/// Ok() at its end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : m_bytes(bytes) {}
    explicit ByteReader(Bytes&&) = delete;

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    /// The next `count` bytes, not copied.
    ByteSpan Take(std::size_t count);
    /// Fills `target` with the next bytes, or with zeros when there are too few.
    void Read(MutableByteSpan target);
    /// A field of `width` bytes that holds Windows-1252 text up to its first zero, if it has one.
    QString Text(std::size_t width);

    void Skip(std::size_t count) { Take(count); }
    void Seek(std::size_t position);
    /// For a caller that finds a field's value impossible.
    void Fail() { m_failed = true; }

    [[nodiscard]] bool Ok() const { return !m_failed; }
    std::size_t Position() const { return m_position; }
    /// 0 once the reader has failed.
    std::size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_position; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    std::uint32_t Number(std::size_t width);

    ByteSpan m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace kvx
