#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

namespace kvx {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

/// The same bytes, seen as a span.
inline ByteSpan AsBytes(QByteArrayView text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::size_t>(text.size())};
}

/// The same bytes, seen as characters.
inline QByteArrayView AsChars(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

inline Bytes ToBytes(ByteSpan bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// The bytes before the first zero; all of them when there is none.
ByteSpan UpToZero(ByteSpan bytes);

} // namespace kvx
