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

std::optional<ZoomCode> StepCloser(ZoomCode code, int clientWidth, int pageWidth, bool stackedRects)
{
    const int w = clientWidth;
    const int d = pageWidth;
    switch (code) {
    case ZoomCode::Full:
        return std::nullopt;
    case ZoomCode::Half:
        return d / 2 < w && w <= d ? ZoomCode::PageWidth : ZoomCode::Full;
    case ZoomCode::Quarter:
        return d / 4 < w && w <= d / 2 ? ZoomCode::PageWidth : ZoomCode::Half;
    case ZoomCode::WholePage:
        return w <= d / 4 ? ZoomCode::PageWidth : ZoomCode::Quarter;
    case ZoomCode::PageWidth:
        if (w < d / 4)
            return ZoomCode::Quarter;
        return w < d / 2 ? ZoomCode::Half : ZoomCode::Full;
    case ZoomCode::Rectangle:
        return stackedRects ? ZoomCode::Rectangle : ZoomCode::Full;
    }
    return std::nullopt;
}

std::optional<ZoomCode> StepOut(ZoomCode code, int clientWidth, int pageWidth)
{
    const int w = clientWidth;
    const int d = pageWidth;
    switch (code) {
    case ZoomCode::Full:
        return w < d / 2 ? ZoomCode::Half : ZoomCode::PageWidth;
    case ZoomCode::Half:
        return w < d / 4 ? ZoomCode::Quarter : ZoomCode::PageWidth;
    case ZoomCode::Quarter:
        return w < d / 4 ? ZoomCode::PageWidth : ZoomCode::WholePage;
    case ZoomCode::WholePage:
        return std::nullopt;
    case ZoomCode::PageWidth:
        return w > d / 4 ? ZoomCode::Quarter : ZoomCode::WholePage;
    case ZoomCode::Rectangle:
        return ZoomCode::PageWidth;
    }
    return std::nullopt;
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
