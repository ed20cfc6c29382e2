#include "view/views/Zoom.h"

#include <algorithm>

namespace kvx {

CSize CalculateExtents(ZoomCode code, CSize page, CSize viewport, const CRect& zoomRect)
{
    if (page.cx == 0 || page.cy == 0)
        return viewport;
    const int vx = std::max(viewport.cx, 1);
    const int vy = std::max(viewport.cy, 1);
    switch (code) {
    case ZoomCode::Rectangle: {
        // The rectangle's longer side decides the fit.
        const int w = zoomRect.Width();
        const int h = zoomRect.Height();
        if (h < w)
            return {w, vy * w / vx};
        return {vx * h / vy, h};
    }
    case ZoomCode::PageWidth:
        return {page.cx, vy * page.cx / vx};
    case ZoomCode::WholePage: {
        const float viewportAspect = static_cast<float>(vx) / static_cast<float>(vy);
        const float pageAspect = static_cast<float>(page.cx) / static_cast<float>(page.cy);
        if (pageAspect > viewportAspect)
            return {page.cx, static_cast<int>(static_cast<float>(page.cy) * pageAspect / viewportAspect)};
        return {static_cast<int>(static_cast<float>(page.cx) * viewportAspect / pageAspect), page.cy};
    }
    case ZoomCode::Half:
        return {2 * vx, 2 * vy};
    case ZoomCode::Quarter:
        return {4 * vx, 4 * vy};
    case ZoomCode::Full:
        break;
    }
    return {vx, vy};
}

namespace {

/// The codes that the step commands go between.
constexpr ZoomCode StepCodes[] = {ZoomCode::Full, ZoomCode::Half, ZoomCode::Quarter, ZoomCode::WholePage,
                                  ZoomCode::PageWidth};

/// The nearest of the step codes whose scale lies beyond that of `code`, larger when `closer`, smaller otherwise.
std::optional<ZoomCode> NextStep(ZoomCode code, CSize page, CSize client, bool closer)
{
    // Each of these codes maps the whole client width onto its window width, so the narrower that width, the larger
    // the page is shown. Codes of the same scale are one step.
    const auto windowWidth = [&](ZoomCode step) { return CalculateExtents(step, page, client, {}).cx; };
    const int from = windowWidth(code);
    std::optional<ZoomCode> next;
    int nextWidth = 0;
    for (const ZoomCode step : StepCodes) {
        const int width = windowWidth(step);
        const bool beyond = closer ? width < from : width > from;
        const bool nearer = !next || (closer ? width > nextWidth : width < nextWidth);
        if (beyond && nearer) {
            next = step;
            nextWidth = width;
        }
    }
    return next;
}

} // namespace

std::optional<ZoomCode> StepCloser(ZoomCode code, CSize page, CSize client, bool stackedRects)
{
    if (code == ZoomCode::Rectangle)
        return stackedRects ? ZoomCode::Rectangle : ZoomCode::Full;
    return NextStep(code, page, client, true);
}

std::optional<ZoomCode> StepOut(ZoomCode code, CSize page, CSize client)
{
    if (code == ZoomCode::Rectangle)
        return ZoomCode::PageWidth;
    return NextStep(code, page, client, false);
}

void CZoomStack::Push(const CRect& rect)
{
    std::shift_right(m_rects.begin(), m_rects.end(), 1);
    m_rects.front() = rect;
    m_depth = std::min(m_depth + 1, MaxDepth);
}

CRect CZoomStack::Pop()
{
    if (m_depth == 0)
        return {};
    const CRect rect = m_rects.front();
    std::shift_left(m_rects.begin(), m_rects.end(), 1);
    --m_depth;
    return rect;
}

} // namespace kvx
