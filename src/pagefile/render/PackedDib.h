#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/memory/Bytes.h"

#include <kvxview/Types.h>

namespace kvx {

/// The bitmap as a packed DIB: a header of 40 bytes, the colour table, and the rows from the bottom up, each filled to
/// a multiple of four bytes. One bit a pixel with the table {black, white}, or else 24. Empty for a null bitmap.
[[nodiscard]] Bytes PackDib(const CBitmap& bitmap);

/// The same in a new block of global memory, which the caller frees; 0 on failure.
[[nodiscard]] HGLOBAL DDBToDIB(const CBitmap& bitmap);

} // namespace kvx
