/*
 * Packs runs of equal bytes into pairs of count and value, and unpacks them into a buffer of fixed
 * size.
 */
#include "support/RunLength.h"

#include <algorithm>

namespace kvx {

Bytes RunLengthEncode(ByteSpan source)
{
    Bytes packed;
    while (!source.empty()) {
        const std::uint8_t value = source.front();
        // The count must fit one byte, so 300 equal bytes become two pairs, of 255 and 45.
        const std::size_t longest = std::min<std::size_t>(source.size(), UINT8_MAX);
        std::size_t count = 1;
        while (count < longest && source[count] == value)
            ++count;
        packed.push_back(static_cast<std::uint8_t>(count));
        packed.push_back(value);
        source = source.subspan(count);
    }
    return packed;
}

std::size_t RunLengthDecode(ByteSpan packed, MutableByteSpan target)
{
    std::size_t written = 0;
    // A last byte without a partner is ignored.
    for (std::size_t i = 0; i + 1 < packed.size(); i += 2) {
        // Once the target is full this is 0, and later pairs write nothing.
        const std::size_t count = std::min<std::size_t>(packed[i], target.size() - written);
        std::ranges::fill(target.subspan(written, count), packed[i + 1]);
        written += count;
    }
    return written;
}

} // namespace kvx
