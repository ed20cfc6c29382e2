#pragma once

#include "faxcodec/Bits.h"
#include "faxcodec/Row.h"

/// \file
/// One line in one-dimensional coding: white and black runs in turn, white first.

namespace kvx::codec {

/// Room for one line of `width` pixels in any of the CCITT codings, or for a page's ending.
constexpr std::size_t CodedLineCapacity(int width)
{
    return static_cast<std::size_t>(width) * 2 + 64;
}

/// Writes a line's runs after at most seven unflushed bits, and flushes them.
void WriteRunLine(BitWriter& writer, const Row& row);

/// Reads a line. False, with `row` unusable, when a code is bad or the runs do not add up to the row's width.
[[nodiscard]] bool ReadRunLine(BitReader& reader, Row& row);

} // namespace kvx::codec
