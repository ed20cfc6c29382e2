#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Outlines.h"
#include "platform/gdi/Pen.h"

#include <QRegion>

#include <cstdint>
#include <optional>
#include <span>

class QGlyphRun;

namespace kvx {
enum class RasterOp;
}

/// The inside of CDC. Its coordinates are scaled but not yet shifted (see Mapping), so nothing that is worked out
/// here depends on the band or the scroll position. A pixel's centre lies on its whole coordinates.
namespace kvx::gdi {

/// Where scaled coordinates lie on the device, and which device pixels may change.
struct Placement {
    CSize shift;
    const QRegion& clip;

    /// The clip's bounds in scaled coordinates.
    [[nodiscard]] CRect Visible() const;
};

enum class Pattern {
    Plain,    ///< On one bit: black, unless the colour is white.
    Dithered, ///< On one bit: as many white pixels as the colour is light.
    Diagonal,
    DiagonalCross,
    Alternate,
};

/// What a drawing operation does to the pixels that it covers.
struct Ink {
    QRgb color = Color::Black;
    Pattern pattern = Pattern::Plain;
    bool exclusiveOr = false;
    std::optional<QRgb> gap = std::nullopt; ///< For what the pattern or the dashes leave out.
};

/// The pixels `from` of a picture, spread over a logical rectangle. Both are normalised.
struct Stretch {
    const Mapping& mapping;
    CRect target;
    CRect from;

    [[nodiscard]] bool IsEmpty() const { return target.IsEmpty() || from.IsEmpty(); }
};

/// The lengths of a style's dashes and gaps in turn; none for a solid line.
[[nodiscard]] std::span<const int> DashLengths(PenStyle style);

/// What a device context draws on.
class Surface {
public:
    virtual ~Surface() = default;

    [[nodiscard]] virtual CSize Size() const = 0;
    [[nodiscard]] virtual bool IsPrinter() const = 0;
    /// Across and down.
    [[nodiscard]] virtual CSize PixelsPerInch() const = 0;

    virtual void FillRect(const Placement& place, const CRect& rect, const Ink& ink) = 0;
    virtual void FillShape(const Placement& place, const Shape& shape, const Ink& ink) = 0;
    /// Draws the thinnest line, `dashPhase` pixels into its dashes, and returns the phase at its end.
    virtual std::int64_t Hairline(const Placement& place, const QPolygonF& line, PenStyle style, const Ink& ink,
                                  std::int64_t dashPhase) = 0;
    virtual void Glyphs(const Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color) = 0;
    virtual void Blit(const Placement& place, const Stretch& stretch, const CBitmap& source, RasterOp op) = 0;
    virtual void Picture(const Placement& place, const Stretch& stretch, const QImage& image) = 0;
    /// The device's pixels inside the rectangle; null if they cannot be read.
    [[nodiscard]] virtual QImage Read(const CRect& deviceRect) const = 0;
};

} // namespace kvx::gdi
