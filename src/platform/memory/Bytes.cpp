/*
 * Cuts a span at its first zero without copying it.
 */
#include "platform/memory/Bytes.h"

#include <algorithm>

namespace kvx {

ByteSpan UpToZero(ByteSpan bytes)
{
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

} // namespace kvx
