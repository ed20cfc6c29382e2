/*
 * Keeps a picture of the client area in device pixels and copies it to the widget whenever Qt
 * asks. Invalidation gathers a region and asks Qt for an update; UpdateWindow takes that region
 * and lets OnPaint redraw it, from a posted call where possible and otherwise from paintEvent.
 * FitImage replaces the picture when the client size has changed, and HandleResize reports a new
 * size to the subclass once. m_painting guards the picture while OnPaint draws on it.
 */
#include "platform/window/Wnd.h"

#include "platform/QtGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/window/Messaging.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>
#include <QtMath>

#include <cstring>
#include <utility>

namespace kvx {
namespace {

/// Moves the pixels of a 32-bit image within itself. What is uncovered keeps its old pixels.
void ShiftPixels(QImage& image, QPoint by)
{
    // The part whose new pixels come from inside the image: 100 wide moved by 10 gives columns 10
    // to 99, read from 0 to 89. A move beyond the image leaves it empty.
    const QRect target = image.rect().translated(by) & image.rect();
    const auto pixelAt = [&image](int x, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)) + x; };
    for (int row = 0; row < target.height(); ++row) {
        // Against the direction of the move, so that no row is overwritten before it is read.
        const int y = by.y() > 0 ? target.bottom() - row : target.top() + row;
        std::memmove(pixelAt(target.left(), y), pixelAt(target.left() - by.x(), y - by.y()),
                     static_cast<std::size_t>(target.width()) * sizeof(QRgb));
    }
}

QRectF Scaled(const QRect& rect, qreal factor)
{
    return {QPointF(rect.topLeft()) * factor, QSizeF(rect.size()) * factor};
}

} // namespace

CWnd::CWnd(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CRect CWnd::GetClientRect() const
{
    return CRect::FromSize({}, ClientSizeWith(m_margins));
}

CSize CWnd::ClientSizeWith(QSize margins) const
{
    // Margins are in Qt's pixels, so they come off before scaling; rounding up keeps a partly
    // covered device pixel, so 101 at ratio 1.5 gives 152.
    const QSize client = (size() - margins).expandedTo({0, 0});
    return {qCeil(client.width() * devicePixelRatio()), qCeil(client.height() * devicePixelRatio())};
}

int CWnd::ToDevice(int length) const
{
    return qRound(length * devicePixelRatio());
}

QRect CWnd::ToWidget(const CRect& rect) const
{
    return Scaled(ToQt(rect.Normalized()), 1 / devicePixelRatio()).toAlignedRect();
}

QPoint CWnd::ClientToScreen(CPoint point) const
{
    return mapToGlobal(ToQt(point) / devicePixelRatio());
}

void CWnd::Invalidate()
{
    InvalidateRect(GetClientRect());
}

void CWnd::InvalidateRect(const CRect& rect)
{
    const QRect area = ToQt(rect.Normalized().Intersected(GetClientRect()));
    if (area.isEmpty())
        return;
    m_invalid += area;
    ShowArea(area);

    // Paint ahead of Qt's paint event where possible: drawing may report an error, and no box may open in there.
    const QWindow* handle = window()->windowHandle();
    // The flag comes last, so it is set only when a call is really posted; further invalidations
    // share that call.
    if (isVisible() && handle && handle->isExposed() && !std::exchange(m_paintPosted, true)) {
        PostCall(this, [this] {
            m_paintPosted = false;
            UpdateWindow();
        });
    }
}

void CWnd::UpdateWindow()
{
    if (m_painting || !IsWindow(this))
        return;
    HandleResize();
    QImage& image = FitImage();
    // Emptied before OnPaint, so that what it invalidates stays for the next round.
    const QRegion region = std::exchange(m_invalid, {}) & ToQt(GetClientRect());
    if (region.isEmpty())
        return;

    const QScopedValueRollback painting(m_painting, true);
    CDC dc(image, region);
    dc.FillSolidRect(FromQt(region.boundingRect()), Color::White);
    OnPaint(dc);
}

void CWnd::ScrollWindow(CSize by)
{
    const QRect client = ToQt(GetClientRect());
    const QPoint shift(by.cx, by.cy);
    ShiftPixels(FitImage(), shift);
    // Areas not yet repainted move along with their old pixels.
    m_invalid = m_invalid.translated(shift) & client;
    for (const QRect& uncovered : QRegion(client) - client.translated(shift))
        InvalidateRect(FromQt(uncovered));
    ShowArea(client);
    ScrollChildren(shift);
}

void CWnd::ScrollChildren(QPoint by)
{
    // Widgets sit on Qt's coarser pixels; what does not make a whole one is carried over, or they would drift.
    m_childScrollRemainder += QPointF(by) / devicePixelRatio();
    const QPoint step = m_childScrollRemainder.toPoint();
    // At ratio 1.5, three scrolls by 10 move the children by 7, 6 and 7, which is 30 / 1.5
    // exactly.
    m_childScrollRemainder -= step;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && ScrollsWithClient(*child))
            child->move(child->pos() + step);
    }
}

const QImage& CWnd::GetImage()
{
    return FitImage();
}

QImage& CWnd::FitImage()
{
    // An empty QImage cannot be painted on, hence at least one pixel.
    const QSize size = ToQt(GetClientRect().Size()).expandedTo({1, 1});
    // While OnPaint runs, its context draws on this image, so it is not replaced.
    if (m_image.size() != size && !m_painting) {
        m_image = QImage(size, QImage::Format_RGB32);
        m_image.fill(Color::White);
        m_invalid = m_image.rect();
    }
    return m_image;
}

void CWnd::ShowArea(const QRect& area)
{
    update(ToWidget(FromQt(area)));
}

void CWnd::SetClientMargins(QSize margins)
{
    m_margins = margins;
    HandleResize();
}

void CWnd::HandleResize()
{
    const CSize size = GetClientRect().Size();
    // Stored before OnSize runs, so that a nested UpdateWindow does not report it again.
    if (std::exchange(m_reportedSize, size) == size)
        return;
    Invalidate();
    OnSize(size);
}

void CWnd::paintEvent(QPaintEvent* event)
{
    UpdateWindow();

    QPainter painter(this);
    for (const QRect& margin : event->region() - QRect(QPoint(), size() - m_margins))
        painter.fillRect(margin, palette().window());
    // Undoes Qt's scaling, so one image pixel lands on one device pixel.
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    const QRect area = Scaled(event->rect(), devicePixelRatio()).toAlignedRect() & m_image.rect();
    if (!area.isEmpty())
        painter.drawImage(area.topLeft(), m_image, area);
}

} // namespace kvx
