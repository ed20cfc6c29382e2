#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Pen.h"
#include "support/AttributeCodes.h"

#include <QIcon>

#include <array>

namespace kvx {

class CDC;

/// The line styles that the user chooses from, in the order in which they are offered.
inline constexpr std::array OfferedLines{LineCode::Single, LineCode::Double, LineCode::Triple, LineCode::Quadruple,
                                         LineCode::Dashed, LineCode::Dotted, LineCode::DashDot};
/// The arrowhead choices, in the order in which they are offered.
inline constexpr std::array OfferedArrows{Arrow::None, Arrow::Beginning, Arrow::End, Arrow::Both};

/// The pen that pictures a line style: its dashes and its width in pixels, in `color`. Unknown codes give the single
/// solid line.
[[nodiscard]] CPen LineSamplePen(LineCode line, QRgb color);

/// A horizontal line of the style across the middle of `rect`, 2 pixels in from each end.
void DrawLineSample(CDC& dc, LineCode line, const CRect& rect, QRgb color);

/// A horizontal line of `width` pixels across the middle of `rect` with the heads of `arrow` at its ends: the
/// beginning on the left.
void DrawArrowSample(CDC& dc, Arrow arrow, const CRect& rect, int width, QRgb color);

/// Fills the heads of `arrow` with the selected brush: tips at `left` and `right` on the row `y`, `size` pixels long
/// and half as high.
void DrawSampleHeads(CDC& dc, Arrow arrow, int left, int right, int y, int size);

/// The two pictures as icons of `size` Qt pixels: black, and white for a highlighted item.
[[nodiscard]] QIcon LineSampleIcon(LineCode line, QSize size, qreal pixelRatio);
[[nodiscard]] QIcon ArrowSampleIcon(Arrow arrow, QSize size, qreal pixelRatio);

} // namespace kvx
