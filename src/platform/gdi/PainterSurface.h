#pragma once

#include "platform/gdi/Surface.h"

class QPainter;
class QPainterPath;

namespace kvx::gdi {

/// A printer or any other paint device. Shapes and text reach it as such, and bitmaps at their own resolution.
class PainterSurface final : public Surface {
public:
    explicit PainterSurface(QPainter& painter);

    [[nodiscard]] CSize Size() const override;
    [[nodiscard]] bool IsPrinter() const override { return true; }
    [[nodiscard]] CSize PixelsPerInch() const override;

    void FillRect(const Placement& place, const CRect& rect, const Ink& ink) override;
    void FillShape(const Placement& place, const Shape& shape, const Ink& ink) override;
    std::int64_t Hairline(const Placement& place, const QPolygonF& line, PenStyle style, const Ink& ink,
                          std::int64_t dashPhase) override;
    void Glyphs(const Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color) override;
    void Blit(const Placement& place, const Stretch& stretch, const CBitmap& source, RasterOp op) override;
    void Picture(const Placement& place, const Stretch& stretch, const QImage& image) override;
    [[nodiscard]] QImage Read(const CRect&) const override { return {}; }

    /// How far the dashes have run at the end of `line`, as Hairline tells it, for a device that stands in for this.
    [[nodiscard]] static std::int64_t PhaseAfter(const QPolygonF& line, std::int64_t dashPhase);

private:
    /// Runs `draw` with the painter clipped and shifted, and puts the painter's state back.
    template <typename Draw>
    void Paint(const Placement& place, const Draw& draw);
    void FillPath(const Placement& place, const QPainterPath& path, const Ink& ink);
    /// The size of a fax pixel, in device pixels. A printer's own dot is too fine for thin lines and hatches.
    [[nodiscard]] double DotSize() const;

    QPainter& m_painter;
};

} // namespace kvx::gdi
