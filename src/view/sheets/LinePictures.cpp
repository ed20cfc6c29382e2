/*
 * Draws the small sample pictures of line styles and arrowheads and wraps them as icons.
 * LineSampleIcon and ArrowSampleIcon each hand a drawing function to SampleIcon, which runs it
 * once in black and once in white on a transparent image. DrawLineSample and DrawArrowSample put
 * back the pen and brush they replace, while DrawSampleHeads relies on those its caller has
 * selected.
 */
#include "view/sheets/LinePictures.h"

#include "platform/QtGeometry.h"
#include "platform/gdi/DC.h"

#include <QPixmap>

#include <functional>

namespace kvx {
namespace {

/// The margin of a line's ends, which leaves room for the heads.
[[nodiscard]] int EndMargin(int width)
{
    // A width of 3 gives 6 pixels; widths of 0 and 1 give 3.
    return width <= 1 ? 3 : 2 * width;
}

[[nodiscard]] QIcon SampleIcon(QSize size, qreal pixelRatio, const std::function<void(CDC&, const CRect&, QRgb)>& draw)
{
    QIcon icon;
    for (const auto& [mode, color] :
         {std::pair{QIcon::Normal, Color::Black}, std::pair{QIcon::Selected, Color::White}}) {
        // The image is sized in device pixels: 70 by 16 at a ratio of 1.5 becomes 105 by 24. The
        // ratio is attached only after drawing, so the drawing works in these pixels.
        QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the device context before the image is turned into a pixmap.
            CDC dc(image, image.rect());
            draw(dc, FromQt(image.rect()), color);
        }
        image.setDevicePixelRatio(pixelRatio);
        icon.addPixmap(QPixmap::fromImage(image), mode);
    }
    return icon;
}

} // namespace

CPen LineSamplePen(LineCode line, QRgb color)
{
    switch (line) {
    case LineCode::Double:
        return {PenStyle::Solid, 2, color};
    case LineCode::Triple:
        return {PenStyle::Solid, 3, color};
    case LineCode::Quadruple:
        return {PenStyle::Solid, 4, color};
    case LineCode::Dashed:
        return {PenStyle::Dash, 0, color};
    case LineCode::Dotted:
        return {PenStyle::Dot, 0, color};
    case LineCode::DashDot:
        return {PenStyle::DashDot, 0, color};
    default:
        return {PenStyle::Solid, 0, color};
    }
}

void DrawLineSample(CDC& dc, LineCode line, const CRect& rect, QRgb color)
{
    const CPen old = dc.SelectPen(LineSamplePen(line, color));
    const int y = rect.top + rect.Height() / 2;
    dc.MoveTo({rect.left + 2, y});
    dc.LineTo({rect.right - 2, y});
    dc.SelectPen(old);
}

void DrawArrowSample(CDC& dc, Arrow arrow, const CRect& rect, int width, QRgb color)
{
    const CPen oldPen = dc.SelectPen({PenStyle::Solid, width <= 1 ? 0 : width, color});
    const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(color));
    const int y = rect.top + rect.Height() / 2;
    const int m = EndMargin(width);
    const int x1 = rect.left + m;
    const int x2 = rect.right - m;
    dc.MoveTo({x1, y});
    dc.LineTo({x2, y});
    // The line may be thick, but the outline of the heads must not be, or it would enlarge them.
    dc.SelectPen({PenStyle::Solid, 0, color});
    DrawSampleHeads(dc, arrow, x1, x2, y, m);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void DrawSampleHeads(CDC& dc, Arrow arrow, int left, int right, int y, int size)
{
    if (arrow == Arrow::Beginning || arrow == Arrow::Both) {
        // With left 5, y 8 and size 3 the corners are (8, 5), (5, 8) and (8, 11).
        const std::array head{CPoint{left + size, y - size}, CPoint{left, y}, CPoint{left + size, y + size}};
        dc.Polygon(head);
    }
    if (arrow == Arrow::End || arrow == Arrow::Both) {
        const std::array head{CPoint{right - size, y - size}, CPoint{right, y}, CPoint{right - size, y + size}};
        dc.Polygon(head);
    }
}

QIcon LineSampleIcon(LineCode line, QSize size, qreal pixelRatio)
{
    return SampleIcon(size, pixelRatio,
                      [line](CDC& dc, const CRect& rect, QRgb color) { DrawLineSample(dc, line, rect, color); });
}

QIcon ArrowSampleIcon(Arrow arrow, QSize size, qreal pixelRatio)
{
    return SampleIcon(size, pixelRatio, [arrow](CDC& dc, const CRect& rect, QRgb color) {
        DrawArrowSample(dc, arrow, rect + CSize{2, 0}, 1, color);
    });
}

} // namespace kvx
