#pragma once

#include "platform/gdi/PixelWriter.h"

namespace kvx::gdi {

/// Draws a bitmap. A reduced pixel is the darkest of those that it stands for, and every source pixel has one.
void WriteBitmap(PixelWriter& writer, const Stretch& stretch, const CBitmap& source, RasterOp op);

/// Lays a picture over what is there. A reduced pixel is the average of those that it stands for.
void WritePicture(PixelWriter& writer, const Stretch& stretch, const QImage& image);

} // namespace kvx::gdi
