#pragma once

#include "platform/memory/Bytes.h"

namespace kvx {

/// Packs the bytes as pairs of a count, from 1 to 255, and the value that is repeated.
[[nodiscard]] Bytes RunLengthEncode(ByteSpan source);

/// Unpacks as much as fits into `target` and returns the number of bytes written.
std::size_t RunLengthDecode(ByteSpan packed, MutableByteSpan target);

} // namespace kvx
