#pragma once

#include "platform/Geometry.h"
#include "support/AttributeCodes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The pieces that annotation objects, previews and page icons are drawn from, in the context's logical units.
// `sides` is a set of BorderSide bits.

namespace kvx {

class CBitmap;
class CDC;

/// A solid black shadow on two sides of a shape.
struct DropShadow {
    int depth = 0;
    ShadowDirection direction = ShadowDirection::BottomRight;
};

/// The look of a box.
struct ShadedBoxStyle {
    Shade shade = Shade::Transparent;
    Border border = Border::Square;
    LineCode line = LineCode::Single;
    std::uint8_t sides = BorderSide::All;
    std::optional<DropShadow> shadow = std::nullopt;
};

/// Draws the chosen sides with the selected pen, on the first and last rows and columns inside the rectangle.
void DrawSquareBorder(CDC& dc, const CRect& rect, std::uint8_t sides = BorderSide::AllSides);

/// Draws the chosen sides and the corners with the selected pen, on the rectangle's edges themselves.
void DrawRoundBorder(CDC& dc, const CRect& rect, std::uint8_t sides);

/// Fills the inside of a round border with the selected brush.
void FillRoundBox(CDC& dc, const CRect& rect, std::uint8_t sides);

/// What a shadow leaves of a normalised rectangle for the box itself.
[[nodiscard]] CRect WithoutShadow(CRect box, DropShadow shadow);

/// Draws fill, border and shadow, which together take up the rectangle. The context's tools are left as they were.
void DrawShadedBox(CDC& dc, const CRect& rect, const ShadedBoxStyle& style);

/// Draws the shadow outside a box whose border is drawn with `line`.
void DrawDropShadow(CDC& dc, const CRect& box, DropShadow shadow, bool rounded, LineCode line);

/// How far a shadow keeps off a shape's rectangle, to clear its outline.
[[nodiscard]] int ShadowLineAllowance(LineCode line);

/// How far a shadow is set back from the corners of a side of this length.
[[nodiscard]] int ShadowSetback(int length);

/// The length and width of an arrowhead.
inline constexpr int ArrowHeadSize = 12;

using ArrowHead = std::array<CPoint, 3>;

/// The heads of a line, each with its tip in the middle. Arrow::Beginning is the end further left, with its tip on
/// the end point; on a vertical line it is `to`, and the heads stand beyond the end points.
[[nodiscard]] std::vector<ArrowHead> ArrowHeads(CPoint from, CPoint to, Arrow arrow);

/// Draws those heads, filled black and outlined with the selected pen.
void DrawArrowHead(CDC& dc, CPoint from, CPoint to, Arrow arrow);

/// Draws a page icon with a frame and a shadow, centred at the top of `place`, on a context that maps 1:1.
/// The icon loses as many columns as `place` passes the device's right edge.
void DrawIconBitmap(CDC& dc, const CRect& place, const CBitmap& icon);

} // namespace kvx
