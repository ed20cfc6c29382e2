/*
 * Reads a bitmap pixel by pixel, to draw it as text, find the bounds of its ink or count a colour.
 */
#include "tests/support/Pixels.h"

namespace kvx::test {

Sketch SketchOf(const CBitmap& bitmap)
{
    // One empty string a row, which the loop fills from left to right.
    Sketch rows(bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x)
            rows[y] += bitmap.Pixel(x, y) == Color::White ? '.' : '#';
    }
    return rows;
}

CRect InkBounds(const CBitmap& bitmap)
{
    CRect bounds;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Right and bottom lie one past the pixel: the pixel at 3, 4 adds the rectangle 3, 4,
            // 4, 5.
            if (bitmap.Pixel(x, y) != Color::White)
                bounds = bounds.United({x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

int CountPixels(const CBitmap& bitmap, QRgb color)
{
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x)
            count += bitmap.Pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

} // namespace kvx::test
