#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"

#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QGlyphRun;
class QPainter;
class QPolygonF;

namespace kvx {

namespace gdi {
class Surface;
struct Ink;
struct Placement;
struct Shape;
} // namespace gdi

/// How pens and brushes combine with what is there. Drawing twice with Xor restores the picture.
enum class MixMode { Copy, Xor };

/// Whether the gaps of styled lines and hatches, and the cell behind text, are painted in the background colour.
enum class BkMode { Opaque, Transparent };

/// How a bitmap combines with what is there. With And only its black shows.
enum class RasterOp { Copy, NotCopy, And };

// In a namespace of their own, so that their operator is found by argument lookup only and hides no other.
namespace text_format {

/// The formats of the DrawText that lays out lines, with the values that Windows gives them, so that a stored
/// alignment of 0, 1 or 2 is a format as it stands. The tab width in characters may stand in bits 8 to 15.
enum DrawTextFormat : std::uint32_t {
    DT_LEFT = 0x0000,
    DT_TOP = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_TABSTOP = 0x0080,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
};

[[nodiscard]] constexpr DrawTextFormat operator|(DrawTextFormat a, DrawTextFormat b)
{
    return static_cast<DrawTextFormat>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

} // namespace text_format

using text_format::DrawTextFormat;
using enum text_format::DrawTextFormat;

/// A device context: draws in logical units on a bitmap, a window's image or a printer, and needs no widget.
///
/// A rectangle's right and bottom edges and a line's end point are left out. Rectangles may be unnormalised.
/// A picture drawn band by band, by moving an origin, equals the picture drawn in one piece.
/// A context belongs to one thread at a time and must not outlive what it draws on.
class CDC {
public:
    /// Told of each area, in device pixels, that drawing has changed.
    using TouchHandler = std::function<void(const QRect&)>;

    /// A context that converts and measures, and draws nowhere.
    CDC();
    explicit CDC(CBitmap& bitmap);
    /// Draws on an image of 32 bits a pixel, within `clip`. Device pixels are the image's, whatever its pixel ratio.
    CDC(QImage& image, const QRegion& clip, TouchHandler onTouched = {});
    /// Draws through an active painter on a printer, a PDF writer or any other paint device, in the painter's
    /// coordinates. Such a device cannot be read: Xor drawing and inverting leave it as it is.
    explicit CDC(QPainter& painter);
    CDC(CDC&&) noexcept;
    CDC& operator=(CDC&&) noexcept;
    virtual ~CDC();

    /// For the layer's own devices, such as a printer's.
    explicit CDC(std::unique_ptr<gdi::Surface> surface);

    /// True for a context that draws through a painter.
    [[nodiscard]] bool IsPrinting() const;
    [[nodiscard]] CSize DeviceSize() const;
    /// The device's pixels per inch across and down (LOGPIXELSX, LOGPIXELSY): a page's 196 on a bitmap or an image.
    [[nodiscard]] CSize PixelsPerInch() const;

    // Mapping. An extent that is not positive is ignored.

    void SetWindowOrg(CPoint origin) { m_state.mapping.windowOrg = origin; }
    void SetViewportOrg(CPoint origin) { m_state.mapping.viewportOrg = origin; }
    void SetWindowExt(CSize extent);
    void SetViewportExt(CSize extent);
    [[nodiscard]] CSize GetWindowExt() const { return m_state.mapping.windowExt; }
    [[nodiscard]] CSize GetViewportExt() const { return m_state.mapping.viewportExt; }
    /// Back to one pixel a unit, with both origins at (0, 0).
    void ResetMapping() { m_state.mapping = {}; }
    /// From now on `source` is drawn where `target`, in the present logical units, lies. Ignored when either is empty.
    void MapRectTo(const CRect& source, const CRect& target);

    /// Logical to device. A size is only scaled; a rectangle keeps its orientation.
    [[nodiscard]] CPoint LPtoDP(CPoint point) const;
    [[nodiscard]] CSize LPtoDP(CSize size) const;
    [[nodiscard]] CRect LPtoDP(const CRect& rect) const;
    /// Device to logical.
    [[nodiscard]] CPoint DPtoLP(CPoint point) const;
    [[nodiscard]] CSize DPtoLP(CSize size) const;
    [[nodiscard]] CRect DPtoLP(const CRect& rect) const;

    // Clipping

    void IntersectClipRect(const CRect& rect);
    void ExcludeClipRect(const CRect& rect);
    /// Lets the whole device be drawn on again, as at the start.
    void ResetClip();
    /// A logical rectangle around everything that can show: exact at 1:1, a pixel larger all round when scaled.
    [[nodiscard]] CRect GetClipBox() const;

    // Tools. Each setter returns what it replaced.

    CPen SelectPen(const CPen& pen);
    CBrush SelectBrush(const CBrush& brush);
    CFont SelectFont(const CFont& font);
    MixMode SetMixMode(MixMode mode);
    BkMode SetBkMode(BkMode mode);
    QRgb SetBkColor(QRgb color);
    QRgb SetTextColor(QRgb color);
    [[nodiscard]] const CPen& GetPen() const { return m_state.pen; }
    [[nodiscard]] const CBrush& GetBrush() const { return m_state.brush; }

    // Lines and shapes: outlined with the pen, filled with the brush, combined by the mix mode.

    void MoveTo(CPoint point);
    /// The dashes of a styled pen run on from one line to the next, until MoveTo.
    void LineTo(CPoint point);
    void Polyline(std::span<const CPoint> points);
    /// Closed, and filled by the even-odd rule.
    void Polygon(std::span<const CPoint> points);
    void Rectangle(const CRect& rect);
    void Ellipse(const CRect& rect);
    /// Part of the ellipse in `rect`, counter-clockwise from the ray through `start` to the ray through `end`.
    void Arc(const CRect& rect, CPoint start, CPoint end);
    /// The same arc, closed by a straight line and filled.
    void Chord(const CRect& rect, CPoint start, CPoint end);

    // Areas: neither the pen nor the mix mode plays a part.

    void FillRect(const CRect& rect, const CBrush& brush);
    void FillSolidRect(const CRect& rect, QRgb color) { FillRect(rect, CBrush::Solid(color)); }
    /// Fills the outermost pixels inside the rectangle.
    void FrameRect(const CRect& rect, const CBrush& brush);
    void FillRgn(const CRgn& area, const CBrush& brush);
    /// Fills what lies in `area` and not in `excluded`.
    void FillRgn(const CRgn& area, const CRgn& excluded, const CBrush& brush);
    void InvertRect(const CRect& rect);
    /// Inverts every other pixel of the rectangle's frame; a second call removes it.
    void DrawFocusRect(const CRect& rect);
    void SetPixel(CPoint point, QRgb color);

    // Text, in the text colour

    /// Draws one line in the selected font, with the top left corner of its cell at `point`.
    void TextOut(CPoint point, const QString& text);
    /// Draws one line aligned in a rectangle and clipped to it.
    void DrawText(const QString& text, const CRect& rect, Qt::Alignment alignment);
    /// Lays text out in `rect` as `format` says: lines end at CR LF, CR or LF and stand the font's height apart,
    /// DT_WORDBREAK breaks them at the width, and "&" prints as itself. DT_SINGLELINE shows line ends as blanks, and
    /// only such a line is placed down by DT_VCENTER or DT_BOTTOM. Tabs stop every 8 average letters with
    /// DT_EXPANDTABS; with DT_TABSTOP they stop as many letters apart as bits 8 to 15 say (8 when 0), and those bits
    /// then stand for no other format. A tab that is not expanded is a blank. Clipped to `rect` unless DT_NOCLIP.
    /// With DT_CALCRECT it draws nothing and sets `rect`'s right and bottom to what the text needs. Returns the
    /// text's height.
    int DrawText(const QString& text, CRect& rect, DrawTextFormat format);
    /// Draws glyphs laid out with CFont::ToQFont(), and their underline. `origin` is the layout's logical (0, 0).
    /// With `withinWidth`, glyphs that keep their shape never reach further across than the logical layout does.
    void DrawGlyphRun(QPointF origin, const QGlyphRun& run, bool withinWidth = false);
    /// Through a painter text keeps its shape when the two scales differ: it is as high as the vertical scale makes
    /// it, and as wide as the same factor makes it. Extents and metrics say so in logical units.
    [[nodiscard]] CSize GetTextExtent(const QString& text) const;
    [[nodiscard]] TextMetrics GetTextMetrics() const;
    /// The selected font; before one is selected, the device's own, which on a printer is ten points on paper under
    /// the present mapping.
    [[nodiscard]] CFont GetCurrentFont() const;

    // Bitmaps. Where one is reduced black wins, so no stroke is lost, and bands drawn edge to edge leave no seam.
    // On a one-bit bitmap every colour but white is copied as black. What lies outside the source is left as it is.

    /// Draws the bitmap from its pixel `from` on into `target`, one pixel to a logical unit.
    void BitBlt(const CRect& target, const CBitmap& source, CPoint from = {0, 0}, RasterOp op = RasterOp::Copy);
    void StretchBlt(const CRect& target, const CBitmap& source, const CRect& from, RasterOp op = RasterOp::Copy);
    /// Draws a picture of any format, with its transparency: averaged where reduced, dithered on a one-bit bitmap.
    void DrawImage(const CRect& target, const QImage& image);
    void DrawImage(const CRect& target, const QImage& image, const CRect& from);
    /// A copy of the device's pixels, whatever the clipping; `outside` where the rectangle passes the device's edge.
    [[nodiscard]] CBitmap Grab(const CRect& deviceRect, QRgb outside = Color::White) const;

private:
    friend class SavedDC;

    struct State {
        Mapping mapping;
        QRegion clip; ///< In device pixels.
        CPen pen;
        CBrush brush;
        std::optional<CFont> font; ///< None until one is selected: the device's own then.
        MixMode mixMode = MixMode::Copy;
        BkMode bkMode = BkMode::Opaque;
        QRgb bkColor = Color::White;
        QRgb textColor = Color::Black;
    };

    [[nodiscard]] bool CanDraw() const;
    [[nodiscard]] gdi::Placement Place() const;
    [[nodiscard]] std::optional<QRgb> GapColor() const;
    /// How many logical units across a unit of the font's width takes.
    [[nodiscard]] double TextAspect() const;
    [[nodiscard]] gdi::Ink BrushInk(const CBrush& brush, MixMode mode) const;
    /// These take scaled points. Stroke returns how far the dashes have run.
    std::int64_t Stroke(const QPolygonF& line, std::int64_t dashPhase = 0);
    void FillAndStroke(QPolygonF outline);
    void Fill(const gdi::Shape& shape, const CBrush& brush, MixMode mode);
    void FillFrame(const CRect& rect, const gdi::Ink& ink);

    std::unique_ptr<gdi::Surface> m_surface;
    State m_state;
    CPoint m_position{0, 0};
    std::int64_t m_dashPhase = 0;
};

/// Puts a context's mapping, clipping, tools, modes and colours back when it goes out of scope.
class SavedDC {
public:
    [[nodiscard]] explicit SavedDC(CDC& dc) : m_dc(dc), m_state(dc.m_state) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC() { m_dc.m_state = std::move(m_state); }

private:
    CDC& m_dc;
    CDC::State m_state;
};

} // namespace kvx
