#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kvx {
namespace {

/// In scaled coordinates, and at least a pixel thick at any scale.
gdi::Shape Underline(const QGlyphRun& run, const QTransform& toScaled)
{
    const QRawFont font = run.rawFont();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = font.advancesForGlyphIndexes(run.glyphIndexes());
    const double top = positions.first().y() + font.underlinePosition();
    QRectF line;
    for (qsizetype i = 0; i < positions.size(); ++i)
        line |= QRectF(positions[i].x(), top, advances[i].x(), font.lineThickness());
    line = toScaled.mapRect(line);
    line.setHeight(std::max(1.0, std::round(line.height())));
    return {{QPolygonF(line.translated(-0.5, -0.5))}};
}

} // namespace

void CDC::TextOut(CPoint point, const QString& text)
{
    if (!CanDraw() || text.isEmpty())
        return;
    if (m_state.bkMode == BkMode::Opaque)
        FillSolidRect(CRect::FromSize(point, GetTextExtent(text)), m_state.bkColor);

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text, m_state.font.ToQFont());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QPointF origin(point.x, static_cast<double>(point.y) + GetTextMetrics().ascent - line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns())
        DrawGlyphRun(origin, run);
}

void CDC::DrawText(const QString& text, const CRect& rect, Qt::Alignment alignment)
{
    const CRect box = rect.Normalized();
    const CSize spare = box.Size() - GetTextExtent(text);
    const auto share = [alignment](int length, Qt::AlignmentFlag middle, Qt::AlignmentFlag end) {
        return alignment.testFlag(middle) ? length / 2 : alignment.testFlag(end) ? length : 0;
    };
    const SavedDC saved(*this);
    IntersectClipRect(box);
    TextOut(box.TopLeft() + CSize{share(spare.cx, Qt::AlignHCenter, Qt::AlignRight),
                                  share(spare.cy, Qt::AlignVCenter, Qt::AlignBottom)},
            text);
}

void CDC::DrawGlyphRun(QPointF origin, const QGlyphRun& run)
{
    if (!CanDraw() || run.isEmpty() || !run.rawFont().isValid())
        return;
    const QTransform toScaled =
        QTransform::fromScale(m_state.mapping.ScaleX(), m_state.mapping.ScaleY()).translate(origin.x(), origin.y());
    QGlyphRun plain = run;
    plain.setUnderline(false);
    m_surface->Glyphs(Place(), toScaled, plain, m_state.textColor);
    if (run.underline())
        m_surface->FillShape(Place(), Underline(run, toScaled), {m_state.textColor});
}

} // namespace kvx
