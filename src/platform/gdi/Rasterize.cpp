#include "platform/gdi/Rasterize.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kvx::gdi {
namespace {

/// A side of a polygon, and the visible rows that it crosses.
struct Edge {
    QPointF top;
    QPointF run;
    int firstRow = 0;
    int endRow = 0;
    int winding = 0;
    bool ofHole = false;
    double x = 0; ///< Where it crosses the row being scanned.
};

int CeilWithin(double value, int low, int high)
{
    return static_cast<int>(std::clamp<double>(std::ceil(value), low, high));
}

int Nearest(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

void AddEdges(std::vector<Edge>& edges, const QPolygonF& outline, bool ofHole, const CRect& visible)
{
    for (qsizetype i = 0; i < outline.size(); ++i) {
        QPointF top = outline[i];
        QPointF bottom = outline[(i + 1) % outline.size()];
        const bool rises = bottom.y() < top.y();
        if (rises)
            std::swap(top, bottom);
        const int firstRow = CeilWithin(top.y(), visible.top, visible.bottom);
        const int endRow = CeilWithin(bottom.y(), visible.top, visible.bottom);
        if (firstRow < endRow)
            edges.push_back({top, bottom - top, firstRow, endRow, rises ? -1 : 1, ofHole});
    }
}

/// Takes the exact ends of a stretch of a row that lies in the shape.
using RunSink = std::function<void(int y, double start, double end)>;

/// `crossings` are the edges that cross row `y`, from left to right.
void ScanRow(Qt::FillRule rule, const std::vector<Edge>& crossings, int y, const RunSink& sink)
{
    int winding = 0;
    bool inHole = false;
    std::optional<double> start;
    for (const Edge& edge : crossings) {
        if (edge.ofHole)
            inHole = !inHole;
        else
            winding += edge.winding;
        const bool inside = !inHole && (rule == Qt::WindingFill ? winding != 0 : winding % 2 != 0);
        if (inside && !start)
            start = edge.x;
        else if (!inside && start)
            sink(y, *std::exchange(start, std::nullopt), edge.x);
    }
}

void ScanRows(const Shape& shape, const CRect& visible, const RunSink& sink)
{
    std::vector<Edge> edges;
    for (const QPolygonF& outline : shape.outlines)
        AddEdges(edges, outline, false, visible);
    AddEdges(edges, shape.hole, true, visible);
    std::ranges::sort(edges, {}, &Edge::firstRow);

    std::vector<Edge> crossings;
    auto next = edges.begin();
    for (int y = 0; next != edges.end() || !crossings.empty(); ++y) {
        if (crossings.empty())
            y = next->firstRow;
        for (; next != edges.end() && next->firstRow == y; ++next)
            crossings.push_back(*next);
        for (Edge& edge : crossings)
            edge.x = edge.top.x() + (y - edge.top.y()) * edge.run.x() / edge.run.y();
        // Ties are broken by winding, so that the order does not depend on the row at which the scan began.
        std::ranges::sort(crossings, {}, [](const Edge& edge) { return std::pair(edge.x, edge.winding); });
        ScanRow(shape.rule, crossings, y, sink);
        std::erase_if(crossings, [y](const Edge& edge) { return edge.endRow == y + 1; });
    }
}

/// For a stretch that passes between two pixels' centres, the nearer of them.
std::optional<int> MissedPixel(double start, double end, int low, int high)
{
    const double middle = (start + end) / 2;
    if (start == end || std::ceil(start) != std::ceil(end) || middle < low - 1 || middle > high)
        return std::nullopt;
    return Nearest(middle);
}

Shape Transposed(Shape shape)
{
    for (QPolygonF& outline : shape.outlines)
        std::ranges::transform(outline, outline.begin(), &QPointF::transposed);
    std::ranges::transform(shape.hole, shape.hole.begin(), &QPointF::transposed);
    return shape;
}

/// Traces a stretch that runs at least as far along x as along y. Returns its number of pixels.
template <typename Sink>
int TraceAlongX(QPointF from, QPointF to, int visibleBegin, int visibleEnd, const Sink& sink)
{
    const CPoint first{Nearest(from.x()), Nearest(from.y())};
    const CPoint last{Nearest(to.x()), Nearest(to.y())};
    const int count = std::abs(last.x - first.x);
    const int direction = last.x < first.x ? -1 : 1;
    const int begin = std::max(0, direction > 0 ? visibleBegin - first.x : first.x - visibleEnd + 1);
    const int end = std::min(count, direction > 0 ? visibleEnd - first.x : first.x - visibleBegin + 1);
    for (int step = begin; step < end; ++step) {
        const int x = first.x + direction * step;
        int y = Nearest(from.y() + (x - from.x()) * (to.y() - from.y()) / (to.x() - from.x()));
        // Ends between pixels must not tear the chain: each pixel stays within reach of both.
        y = std::clamp(y, last.y - (count - step), last.y + (count - step));
        y = std::clamp(y, first.y - step, first.y + step);
        sink(x, y, step);
    }
    return count;
}

} // namespace

void ScanShape(const Shape& shape, const CRect& visible, const SpanSink& sink)
{
    ScanRows(shape, visible, [&](int y, double start, double end) {
        if (const auto x = MissedPixel(start, end, visible.left, visible.right); x && shape.keepThin)
            sink(y, *x, *x + 1);
        else
            sink(y, CeilWithin(start, visible.left, visible.right), CeilWithin(end, visible.left, visible.right));
    });
    if (!shape.keepThin)
        return;
    // A thin level stroke passes between two rows, so only a scan down the columns meets it.
    const CRect columns{visible.top, visible.left, visible.bottom, visible.right};
    ScanRows(Transposed(shape), columns, [&](int x, double start, double end) {
        if (const auto y = MissedPixel(start, end, visible.top, visible.bottom))
            sink(*y, x, x + 1);
    });
}

std::int64_t TraceLine(const QPolygonF& line, const CRect& visible, std::int64_t firstStep, const PixelSink& sink)
{
    std::int64_t done = firstStep;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF from = line[i - 1];
        const QPointF to = line[i];
        if (std::abs(Nearest(to.x()) - Nearest(from.x())) >= std::abs(Nearest(to.y()) - Nearest(from.y())))
            done += TraceAlongX(from, to, visible.left, visible.right, [&](int x, int y, int step) {
                sink({x, y}, done + step);
            });
        else
            done += TraceAlongX(from.transposed(), to.transposed(), visible.top, visible.bottom,
                                [&](int y, int x, int step) {
                                    sink({x, y}, done + step);
                                });
    }
    return done;
}

} // namespace kvx::gdi
