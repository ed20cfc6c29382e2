#pragma once

#include "platform/gdi/Outlines.h"

#include <cstdint>
#include <functional>

// Which pixels a shape or a line covers. `visible` only saves work: it never changes the answer for a pixel.

namespace kvx::gdi {

using SpanSink = std::function<void(int y, int left, int right)>;
using PixelSink = std::function<void(CPoint pixel, std::int64_t step)>;

/// Reports the runs of pixels whose centres lie in the shape. Centres on a left or top edge are inside.
void ScanShape(const Shape& shape, const CRect& visible, const SpanSink& sink);

/// Reports an unbroken chain of pixels along the line, without its last point. They are numbered from `firstStep`;
/// the result is the number that the next would have.
std::int64_t TraceLine(const QPolygonF& line, const CRect& visible, std::int64_t firstStep, const PixelSink& sink);

} // namespace kvx::gdi
