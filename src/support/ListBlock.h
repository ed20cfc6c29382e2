#pragma once

#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

#include <optional>

namespace kvx {

/// The blocks of file-set lists and record lists begin alike: 'T', a tab, then the total size of the list and the
/// number of its entries, 16 bits each, little-endian. The entries follow back to back. A list holds at most 65,535
/// bytes, since its size is a 16-bit field.
namespace ListBlock {

inline constexpr std::size_t HeaderSize = 6;
inline constexpr std::size_t MaxSize = UINT16_MAX;

bool HasTag(ByteSpan bytes);
/// The total size that the header gives, unchecked.
std::uint16_t TotalSize(ByteSpan bytes);
/// The number of entries that the header gives, unchecked.
std::uint16_t Count(ByteSpan bytes);

/// A reader of the entries that sees only what lies both within `bytes` and within the total size, so that a walk
/// over damaged entries fails instead of leaving the list. Nothing without the tag, or with a total that leaves no
/// room for the header.
std::optional<ByteReader> Entries(ByteSpan bytes);

/// A writer that holds the header of a list of `count` entries, to which the entries are added.
ByteWriter Begin(std::uint16_t count);
/// The list, with its total size filled in; nothing when it is too long.
[[nodiscard]] std::optional<Bytes> Finish(ByteWriter writer);

} // namespace ListBlock
} // namespace kvx
