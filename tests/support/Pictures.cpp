/*
 * Makes test pictures in memory or as files, and compares or measures the colours of the results.
 */
#include "tests/support/Pictures.h"

#include "platform/gdi/Bitmap.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kvx::test {

QImage PlainPicture(CSize size, QRgb color)
{
    // 3937 dots a metre times 0.0254 is 100 an inch.
    constexpr int DotsPerMeter = 3937;
    // Only a colour that is not opaque needs a format with alpha.
    QImage image(size.cx, size.cy, qAlpha(color) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QImage MottledPicture(CSize size, int colorCount)
{
    QImage image = PlainPicture(size, qRgb(0, 0, 0));
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const int color = (x + y * size.cx + x / 5) % colorCount;
            // qRgb keeps the low 8 bits of each part. Red and blue therefore repeat after 256
            // colours, and green tells them apart: colour 0 has 10 and colour 256 has 60.
            image.setPixel(x, y, qRgb(color * 37 + 200, color / 256 * 50 + 10, color * 11 + 30));
        }
    }
    return image;
}

Bytes PictureBytes(const QImage& image, const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return ToBytes(AsBytes(buffer.data()));
}

QString WritePicture(const QString& path, const QImage& image)
{
    return WriteFile(path, PictureBytes(image, qPrintable(QFileInfo(path).suffix())));
}

bool SameColors(const QImage& one, const QImage& other)
{
    // Two null images do not count as the same. Converting to RGB32 leaves alpha out of the
    // comparison.
    return !one.isNull() && one.convertToFormat(QImage::Format_RGB32) == other.convertToFormat(QImage::Format_RGB32);
}

CRect BoundsOfColor(const CBitmap& bitmap, QRgb color)
{
    CRect bounds;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // If no pixel matches, the rectangle stays as default constructed.
            if (bitmap.Pixel(x, y) == color)
                bounds = bounds.United(CRect::FromSize({x, y}, {1, 1}));
        }
    }
    return bounds;
}

} // namespace kvx::test
