/*
 * Cuts the sheet of paper out of a picture of a print preview and measures how much of a picture
 * is dark. SheetInSight walks out from the centre until it meets the background, then trims edges
 * that hold no white. DarkShare can then be applied to the result, or to any other image.
 */
#include "tests/support/PreviewSheets.h"

#include <QPrintPreviewWidget>

#include <cmath>
#include <cstdlib>

namespace kvx::test {
namespace {

// Greys from 230 up count as white and those below 96 as dark; what lies between is neither.
constexpr int DarkestLight = 230;
constexpr int LightestDark = 96;

/// Anything but the widget's background, which is the colour of its top left corner.
bool IsPaper(QRgb pixel, QRgb background)
{
    // One channel is enough to differ: against a background of 240, a value of 237 is still
    // background and 236 is paper.
    constexpr int Tolerance = 3;
    return std::abs(qRed(pixel) - qRed(background)) > Tolerance ||
           std::abs(qGreen(pixel) - qGreen(background)) > Tolerance ||
           std::abs(qBlue(pixel) - qBlue(background)) > Tolerance;
}

} // namespace

QImage SheetInSight(QPrintPreviewWidget& preview)
{
    const QImage shot = preview.grab().toImage();
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    if (shot.isNull())
        return {};
    const QRgb background = shot.pixel(2, 2);
    const auto IsPaper = [background](QRgb pixel) { return kvx::test::IsPaper(pixel, background); };
    // No sheet lies under the centre, so there is nothing to walk out from.
    if (!IsPaper(shot.pixel(centre)))
        return {};
    int left = centre.x();
    int right = centre.x();
    int top = centre.y();
    int bottom = centre.y();
    // Each walk follows a single row or column through the centre and stops before the first
    // background pixel or at the picture's edge.
    while (left > 0 && IsPaper(shot.pixel(left - 1, centre.y())))
        --left;
    while (right + 1 < shot.width() && IsPaper(shot.pixel(right + 1, centre.y())))
        ++right;
    while (top > 0 && IsPaper(shot.pixel(centre.x(), top - 1)))
        --top;
    while (bottom + 1 < shot.height() && IsPaper(shot.pixel(centre.x(), bottom + 1)))
        ++bottom;
    // The paper's shadow is dark too, but has no white in it.
    const auto whiteIn = [&shot](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (qGray(shot.pixel(x, y)) >= DarkestLight)
                    return true;
            }
        }
        return false;
    };
    // Trimming goes edge by edge and stops at the first line with a white pixel, or when one
    // column or row is left.
    while (right > left && !whiteIn(right, top, right, bottom))
        --right;
    while (left < right && !whiteIn(left, top, left, bottom))
        ++left;
    while (bottom > top && !whiteIn(left, bottom, right, bottom))
        --bottom;
    while (top < bottom && !whiteIn(left, top, right, top))
        ++top;
    // A QRect made from two points includes both, so the last column and row are kept.
    return shot.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

double DarkShare(const QImage& image, double left, double right)
{
    // Shares become whole columns, the last one excluded: 0.25 to 0.75 of 200 columns covers 50 to
    // 149.
    const int first = static_cast<int>(std::lround(left * image.width()));
    const int last = static_cast<int>(std::lround(right * image.width()));
    long long dark = 0;
    long long all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = first; x < last; ++x) {
            ++all;
            if (qGray(image.pixel(x, y)) < LightestDark)
                ++dark;
        }
    }
    // A range without pixels gives 0 instead of dividing by zero.
    return all == 0 ? 0 : static_cast<double>(dark) / static_cast<double>(all);
}

} // namespace kvx::test
