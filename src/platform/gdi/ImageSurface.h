#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

namespace kvx::gdi {

/// A one-bit or 32-bit image, drawn on pixel by pixel. QPainter's own lines, scaling and one-bit colours are not
/// what a fax needs, so it is used only for smooth text in colour.
class ImageSurface final : public Surface {
public:
    explicit ImageSurface(QImage& image, CDC::TouchHandler onTouched = {});

    [[nodiscard]] CSize Size() const override { return {m_image.width(), m_image.height()}; }
    [[nodiscard]] bool IsPrinter() const override { return false; }
    [[nodiscard]] CSize PixelsPerInch() const override { return {PagePixelsPerInch, PagePixelsPerInch}; }

    void FillRect(const Placement& place, const CRect& rect, const Ink& ink) override;
    void FillShape(const Placement& place, const Shape& shape, const Ink& ink) override;
    std::int64_t Hairline(const Placement& place, const QPolygonF& line, PenStyle style, const Ink& ink,
                          std::int64_t dashPhase) override;
    void Glyphs(const Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color) override;
    void Blit(const Placement& place, const Stretch& stretch, const CBitmap& source, RasterOp op) override;
    void Picture(const Placement& place, const Stretch& stretch, const QImage& image) override;
    [[nodiscard]] QImage Read(const CRect& deviceRect) const override;

private:
    /// Runs `draw` with a PixelWriter and reports what it touched.
    template <typename Draw>
    void Write(const Placement& place, const Draw& draw);
    void Touch(const CRect& deviceRect) const;

    QImage& m_image;
    CDC::TouchHandler m_onTouched;
};

} // namespace kvx::gdi
