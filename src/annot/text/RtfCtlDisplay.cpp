#include "annot/text/RtfCtl.h"

#include "annot/AnnotView.h"
#include "platform/QtGeometry.h"
#include "platform/gdi/DC.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>
#include <utility>

namespace kvx {
namespace {

/// The smallest rectangle that holds `rect` scaled: from widget points to pixels, or back.
QRect ScaledOutward(const QRect& rect, qreal factor)
{
    return QRectF(QPointF(rect.topLeft()) * factor, QSizeF(rect.size()) * factor).toAlignedRect();
}

/// How far to scroll, along one axis, to bring a caret at `position` well into a window of `length`.
int ScrollDistance(int position, int length)
{
    const int jump = 2 * length / 3;
    if (position < 0)
        return position - jump;
    return position > length ? position - length + jump : 0;
}

} // namespace

void CRtfCtl::SetZoomExtents(const CRect& extents)
{
    if (std::exchange(m_zoomExtents, extents) != extents)
        update();
}

void CRtfCtl::MoveWindow(const CRect& clientRect)
{
    if (std::exchange(m_clientRect, clientRect) != clientRect)
        update();
    const QRect pixels(ToQt(clientRect.TopLeft()), ToQt(clientRect.Size()).expandedTo({1, 1}));
    setGeometry(ScaledOutward(pixels, 1 / devicePixelRatio()));
}

void CRtfCtl::MapToLayout(CDC& dc, CPoint corner) const
{
    dc.SetWindowExt({m_zoomExtents.left, m_zoomExtents.top});
    dc.SetViewportExt({m_zoomExtents.right, m_zoomExtents.bottom});
    dc.SetWindowOrg({0, m_scrollTop});
    dc.SetViewportOrg(corner);
}

CPoint CRtfCtl::GetTextCorner() const
{
    return CPoint{} + (m_clientRect.TopLeft() - FromQt(pos() * devicePixelRatio()));
}

CRect CRtfCtl::GetCaretPixels() const
{
    CDC dc;
    MapToLayout(dc);
    CRect caret = dc.LPtoDP(m_layout.GetCaretRect(m_buffer.GetCaret()));
    const int thickness = std::max(1, qRound(devicePixelRatio()));
    caret.left = std::max(0, std::min(caret.left, m_clientRect.Width() - thickness));
    caret.right = caret.left + thickness;
    return caret;
}

QRect CRtfCtl::GetCaretWidgetRect() const
{
    return ScaledOutward(ToQt(GetCaretPixels()).translated(ToQt(GetTextCorner())), 1 / devicePixelRatio());
}

void CRtfCtl::ScrollToCaret()
{
    if (isHidden())
        return;
    // In a box lower than a line, the top of the line shows.
    const CRect caret = m_layout.GetCaretRect(m_buffer.GetCaret());
    m_scrollTop = std::min(std::max(m_scrollTop, caret.bottom - m_formatSize.cy), caret.top);
}

void CRtfCtl::KeepCaretInSight()
{
    const CPoint caret = m_clientRect.TopLeft() + (GetCaretPixels().TopLeft() - CPoint{});
    // Two lines' worth at the bottom, so that the line being typed shows and not only its top.
    const QSize window = (parentWidget()->size() - QSize(0, 2 * fontMetrics().height())) * devicePixelRatio();
    const CSize distance{ScrollDistance(caret.x, window.width()), ScrollDistance(caret.y, window.height())};
    if (distance == CSize{})
        return;
    m_view.ScrollPageBy(distance);
    Q_EMIT ViewScrolled();
}

void CRtfCtl::RestartBlinking()
{
    m_caretShown = hasFocus();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (m_caretShown && flashTime > 1)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
    update(GetCaretWidgetRect());
}

void CRtfCtl::focusInEvent(QFocusEvent*)
{
    RestartBlinking();
}

void CRtfCtl::focusOutEvent(QFocusEvent*)
{
    RestartBlinking();
}

void CRtfCtl::hideEvent(QHideEvent*)
{
    // The box shows its text from the top, and the next click on it must find the same.
    if (isHidden())
        m_scrollTop = 0;
}

void CRtfCtl::timerEvent(QTimerEvent*)
{
    m_caretShown = !m_caretShown;
    update(GetCaretWidgetRect());
}

void CRtfCtl::paintEvent(QPaintEvent* event)
{
    // On a dense screen the window may be a pixel larger than the text, and there the box's border shows through.
    const QRect textArea = ToQt(CRect::FromSize(GetTextCorner(), m_clientRect.Size()));
    const QRect pixels = ScaledOutward(event->rect(), devicePixelRatio()) & textArea;
    if (pixels.isEmpty())
        return;

    // Drawn in device pixels by the same means as the page, so the text looks no different while it is edited.
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(HasStyle(TextStyle::WhiteText) ? Color::Black : Color::White);
    {
        const CPoint corner = GetTextCorner() - CSize{pixels.left(), pixels.top()};
        CDC dc(image, image.rect());
        MapToLayout(dc, corner);
        DrawContents(dc);
        if (m_caretShown) {
            dc.ResetMapping();
            dc.InvertRect(GetCaretPixels() + (corner - CPoint{}));
        }
    }
    image.setDevicePixelRatio(devicePixelRatio());
    QPainter(this).drawImage(QPointF(pixels.topLeft()) / devicePixelRatio(), image);
}

void CRtfCtl::DrawContents(CDC& dc) const
{
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(TextColorToRGB(m_format.color));
    m_layout.Draw(dc, {});

    // The selection stays marked without the focus, for the font lists and the speller.
    const CRect visible = dc.GetClipBox();
    dc.SetTextColor(palette().color(QPalette::Active, QPalette::HighlightedText).rgb());
    for (const CRect& rect : m_layout.GetRangeRects(GetSel())) {
        if (!rect.Intersects(visible))
            continue;
        const SavedDC saved(dc);
        dc.IntersectClipRect(rect);
        dc.FillSolidRect(rect, palette().color(QPalette::Active, QPalette::Highlight).rgb());
        m_layout.Draw(dc, {});
    }
}

} // namespace kvx
