#pragma once

#include "platform/memory/Bytes.h"

namespace kvx {

/// CRC-16/ARC, the check value of page headers, cover headers and annotation records.
[[nodiscard]] std::uint16_t ComputeCRC16(ByteSpan data);

} // namespace kvx
