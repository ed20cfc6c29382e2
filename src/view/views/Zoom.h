#pragma once

#include "platform/Geometry.h"
#include "support/ViewCodes.h"

#include <array>
#include <optional>

// The arithmetic of the zoom codes: how a code maps a page into the client area, and the steps between codes.
namespace kvx {

/// The window extents that show a page of `page` units at `code` in a viewport of `viewport` client pixels; the
/// viewport extents are the viewport itself. `zoomRect`, in page units, counts at ZoomCode::Rectangle only.
/// An empty page maps one to one.
[[nodiscard]] CSize CalculateExtents(ZoomCode code, CSize page, CSize viewport, const CRect& zoomRect);

/// The code one step closer than `code`: the next larger scale among 100%, 50%, 25%, the whole page and the page
/// width, as they come out for a page of `page` units in a client area of `client` pixels; nothing at the largest.
/// At a zoom rectangle with `stackedRects`, the step goes back to the rectangle before, and the code stays; without
/// them it is 100%.
[[nodiscard]] std::optional<ZoomCode> StepCloser(ZoomCode code, CSize page, CSize client, bool stackedRects);
/// The code one step further out: the next smaller scale among the same five; nothing at the smallest. From a zoom
/// rectangle it is the page width.
[[nodiscard]] std::optional<ZoomCode> StepOut(ZoomCode code, CSize page, CSize client);

/// The zoom rectangles that the zoom tool has left, most recent first. Beyond the deepest the oldest falls out.
class CZoomStack {
public:
    static constexpr int MaxDepth = 8;

    [[nodiscard]] int Depth() const { return m_depth; }
    void Push(const CRect& rect);
    /// The most recent rectangle, which leaves the stack. Empty when there is none.
    [[nodiscard]] CRect Pop();
    void Clear() { m_depth = 0; }

private:
    std::array<CRect, MaxDepth> m_rects{};
    int m_depth = 0;
};

} // namespace kvx
