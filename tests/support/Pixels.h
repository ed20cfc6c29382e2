#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Color.h"

#include <string>
#include <vector>

namespace kvx::test {

/// A picture small enough to write out: a string for each row, '.' for white and '#' for any other colour.
using Sketch = std::vector<std::string>;

[[nodiscard]] Sketch SketchOf(const CBitmap& bitmap);

/// The smallest rectangle around the pixels that are not white.
[[nodiscard]] CRect InkBounds(const CBitmap& bitmap);

[[nodiscard]] int CountPixels(const CBitmap& bitmap, QRgb color);

} // namespace kvx::test
