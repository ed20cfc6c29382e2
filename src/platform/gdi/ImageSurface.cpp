/*
 * Draws fills, hairlines, text and bitmaps into a QImage that the surface refers to but does not
 * own. Apart from smooth text, drawing goes through Write: a PixelWriter is set up for the
 * placement, rasterizing or resampling helpers feed it spans and rows in scaled coordinates, and
 * the device rectangle it touched goes to the handler. Glyphs paints colour text with a QPainter
 * over the same bits, so it has to report an estimated rectangle itself.
 */
#include "platform/gdi/ImageSurface.h"

#include "platform/QtGeometry.h"
#include "platform/gdi/Rasterize.h"
#include "platform/gdi/Resample.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <cmath>
#include <numeric>

namespace kvx::gdi {
namespace {

// Reduces `step` to one period, then walks the lengths, which alternate between dash and gap. With
// lengths {3, 1}, step 7 becomes 3, passes the dash of 3 and stops at index 1, a gap. An empty
// pattern has a period of 0 and counts as one endless dash.
bool IsInDash(std::span<const int> lengths, std::int64_t step)
{
    const int period = std::accumulate(lengths.begin(), lengths.end(), 0);
    if (period <= 0)
        return true;
    step %= period;
    std::size_t index = 0;
    for (; step >= lengths[index]; ++index)
        step -= lengths[index];
    return index % 2 == 0;
}

/// The part of `visible` that the run's ink may reach.
CRect InkBounds(const QGlyphRun& run, const QTransform& toScaled, const CRect& visible)
{
    // The positions are only the glyphs' origins, so the box grows by two font sizes to hold the
    // letters around them. This happens before scaling, in the run's own units; the one pixel
    // added afterwards leaves room for smoothed edges.
    const double margin = 2 * run.rawFont().pixelSize();
    const QRectF origins = QPolygonF(run.positions()).boundingRect();
    const QRectF ink = toScaled.mapRect(origins.adjusted(-margin, -margin, margin, margin)).adjusted(-1, -1, 1, 1);
    return FromQt(ink.intersected(ToQt(visible)).toAlignedRect());
}

/// Each glyph starts on a pixel's corner, so that a letter looks the same wherever it stands.
Shape GlyphShape(const QGlyphRun& run, const QTransform& toScaled)
{
    // Qt flattens curves to half a unit, too coarse for small letters unless they are enlarged for it.
    constexpr double Fineness = 8;
    const QTransform enlarge = QTransform::fromScale(toScaled.m11() * Fineness, toScaled.m22() * Fineness);
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();

    Shape shape{.rule = Qt::WindingFill, .keepThin = true};
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF origin = toScaled.map(positions[i]);
        // Pixel centres have whole coordinates, so corners lie at halves: an origin at x = 10.3
        // rounds to 10, and the glyph starts at 9.5, the left edge of pixel 10.
        const QPointF corner(std::round(origin.x()) - 0.5, std::round(origin.y()) - 0.5);
        for (QPolygonF& outline : font.pathForGlyph(glyphs[i]).toSubpathPolygons(enlarge)) {
            for (QPointF& point : outline)
                point = corner + point / Fineness;
            shape.outlines.push_back(std::move(outline));
        }
    }
    return shape;
}

} // namespace

ImageSurface::ImageSurface(QImage& image, CDC::TouchHandler onTouched)
    : m_image(image), m_onTouched(std::move(onTouched))
{
}

template <typename Draw>
void ImageSurface::Write(const Placement& place, const Draw& draw)
{
    PixelWriter writer(m_image, place);
    draw(writer);
    Touch(writer.Touched());
}

void ImageSurface::Touch(const CRect& deviceRect) const
{
    if (m_onTouched && !deviceRect.IsEmpty())
        m_onTouched(ToQt(deviceRect));
}

void ImageSurface::FillRect(const Placement& place, const CRect& rect, const Ink& ink)
{
    Write(place, [&](PixelWriter& writer) {
        // Cutting to the visible area first keeps the loop short for a huge rectangle. FillSpan
        // still clips each row to the region.
        const CRect area = rect.Intersected(writer.Visible());
        for (int y = area.top; y < area.bottom; ++y)
            writer.FillSpan(y, area.left, area.right, ink);
    });
}

void ImageSurface::FillShape(const Placement& place, const Shape& shape, const Ink& ink)
{
    Write(place, [&](PixelWriter& writer) {
        ScanShape(shape, writer.Visible(), [&](int y, int left, int right) { writer.FillSpan(y, left, right, ink); });
    });
}

std::int64_t ImageSurface::Hairline(const Placement& place, const QPolygonF& line, PenStyle style, const Ink& ink,
                                    std::int64_t dashPhase)
{
    const std::span<const int> dashes = DashLengths(style);
    Write(place, [&](PixelWriter& writer) {
        // TraceLine counts clipped pixels too, so the phase handed back lets the next line carry
        // on the dashes as if nothing had been cut off.
        dashPhase = TraceLine(line, writer.Visible(), dashPhase, [&](CPoint pixel, std::int64_t step) {
            // Xor with black changes nothing: a black dotted outline shows by its gaps.
            if (const std::optional<QRgb> color = IsInDash(dashes, step) ? ink.color : ink.gap)
                writer.FillSpan(pixel.y, pixel.x, pixel.x + 1, {*color, Pattern::Plain, ink.exclusiveOr});
        });
    });
    return dashPhase;
}

void ImageSurface::Glyphs(const Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color)
{
    const CRect bounds = InkBounds(run, toScaled, place.Visible());
    if (bounds.IsEmpty() || m_image.isNull())
        return;
    if (m_image.depth() == 1) {
        FillShape(place, GlyphShape(run, toScaled), {color});
        return;
    }

    // A second image over the same pixels has no pixel ratio, and no painter open on it.
    QImage pixels(m_image.bits(), m_image.width(), m_image.height(), m_image.bytesPerLine(), m_image.format());
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip is set before the transform, while the painter still takes device pixels.
    painter.setClipRegion(place.clip);
    // The left factor applies first: the run is scaled, then moved by whole pixels.
    painter.setTransform(toScaled * QTransform::fromTranslate(place.shift.cx, place.shift.cy));
    painter.setPen(QColor(color));
    painter.drawGlyphRun({}, run);
    Touch(bounds + place.shift);
}

void ImageSurface::Blit(const Placement& place, const Stretch& stretch, const CBitmap& source, RasterOp op)
{
    Write(place, [&](PixelWriter& writer) { WriteBitmap(writer, stretch, source, op); });
}

void ImageSurface::Picture(const Placement& place, const Stretch& stretch, const QImage& image)
{
    // Dithering would fray the strokes of line art.
    if (m_image.depth() == 1 && CBitmap::IsBlackAndWhite(image))
        Blit(place, stretch, CBitmap::FromImage(image), RasterOp::Copy);
    else
        Write(place, [&](PixelWriter& writer) { WritePicture(writer, stretch, image); });
}

QImage ImageSurface::Read(const CRect& deviceRect) const
{
    return m_image.copy(ToQt(deviceRect));
}

} // namespace kvx::gdi
