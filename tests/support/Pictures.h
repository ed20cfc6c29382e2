#pragma once

#include "platform/Geometry.h"
#include "platform/memory/Bytes.h"

#include <QImage>

namespace kvx {
class CBitmap;
}

namespace kvx::test {

/// A picture of one colour, at 100 dots an inch.
QImage PlainPicture(CSize size, QRgb color);
/// A picture in which neighbouring pixels differ, with exactly so many colours if it is large enough.
QImage MottledPicture(CSize size, int colorCount);

/// The bytes of a file in one of Qt's formats, such as "png".
Bytes PictureBytes(const QImage& image, const char* format = "png");
/// Writes a file in the format of its extension and returns its path. A relative path is in the scratch folder.
QString WritePicture(const QString& path, const QImage& image);

/// Whether both show the same colours, whatever their formats.
bool SameColors(const QImage& one, const QImage& other);
/// The least rectangle around the pixels of that colour.
CRect BoundsOfColor(const CBitmap& bitmap, QRgb color);

} // namespace kvx::test
