#pragma once

#include "platform/memory/Bytes.h"

#include <QImage>

namespace kvx {

/// The picture in the bytes of a PCX file, of any width and with 2 to 256 colours or true colour.
/// Null when the bytes are damaged or end early.
[[nodiscard]] QImage DecodePcxPicture(ByteSpan bytes);

} // namespace kvx
