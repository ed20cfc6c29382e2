/*
 * Scrolls contents that are larger than the client area. The position kept here is what counts,
 * and the scroll bars only mirror it: wheel, bars and callers all end in OnScroll, which limits
 * the target, moves the contents through OnScrollBy and writes the result back to the bars. A
 * change of size goes through UpdateBars instead, which picks and places the bars before it pulls
 * the position back into range.
 */
#include "platform/docview/ScrollView.h"

#include "platform/gdi/DC.h"
#include "platform/window/Messaging.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <algorithm>

namespace kvx {
namespace {

constexpr std::array Axes{Qt::Horizontal, Qt::Vertical};
constexpr int LineLength = 20; // In Qt's pixels.

int Along(Qt::Orientation axis, CSize size)
{
    return axis == Qt::Horizontal ? size.cx : size.cy;
}

int Along(Qt::Orientation axis, CPoint point)
{
    return Along(axis, point - CPoint{});
}

} // namespace

void CScrollView::SetScrollSizes(CSize total)
{
    m_total = total;
    UpdateBars();
}

void CScrollView::ScrollToPosition(CPoint position)
{
    for (const Qt::Orientation axis : Axes) {
        if (Along(axis, position) != Along(axis, m_position))
            OnScroll(axis, ScrollCode::ThumbTrack, Along(axis, position));
    }
}

bool CScrollView::OnScroll(Qt::Orientation axis, ScrollCode code, int position)
{
    const int current = Along(axis, m_position);
    // A page is one line short of the client area, so that a line stays in sight, but never less
    // than a line: with lines of 20, a client height of 300 gives 280 and one of 30 gives 20.
    const int page = std::max(Along(axis, GetClientRect().Size()) - LineSize(), LineSize());
    switch (code) {
    case ScrollCode::LineUp:
        position = current - LineSize();
        break;
    case ScrollCode::LineDown:
        position = current + LineSize();
        break;
    case ScrollCode::PageUp:
        position = current - page;
        break;
    case ScrollCode::PageDown:
        position = current + page;
        break;
    case ScrollCode::Top:
        position = 0;
        break;
    case ScrollCode::Bottom:
        position = ScrollLimit(axis);
        break;
    case ScrollCode::ThumbTrack:
        break;
    }

    // With a limit of 200 and the position at 190, a line of 20 down aims at 210 and moves by 10.
    const int by = std::clamp(position, 0, ScrollLimit(axis)) - current;
    if (by != 0)
        OnScrollBy(axis == Qt::Horizontal ? CSize{by, 0} : CSize{0, by});
    // Needed even without a move, to bring back a bar whose value differs from the position.
    SyncBars();
    return by != 0;
}

void CScrollView::OnScrollBy(CSize by)
{
    m_position += by;
    ScrollWindow(-by);
}

void CScrollView::OnPrepareDC(CDC& dc)
{
    dc.SetViewportOrg({-m_position.x, -m_position.y});
}

void CScrollView::OnSize(CSize)
{
    UpdateBars();
}

bool CScrollView::ScrollsWithClient(const QWidget& child) const
{
    // The view's own bars stay at its edges while everything else moves.
    return std::ranges::find(m_bars, &child, &Bar::own) == m_bars.end();
}

void CScrollView::wheelEvent(QWheelEvent* event)
{
    if (!IsWindow(this))
        return;
    // With 3 lines per notch and lines of 20, a full step of 120 scrolls by 60.
    const qreal notch = QApplication::wheelScrollLines() * LineSize();
    QPointF by = QPointF(event->angleDelta()) * notch / QWheelEvent::DefaultDeltasPerStep;
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        by = by.transposed();

    // A touchpad comes in steps of less than a pixel.
    m_wheelRemainder += by;
    // Rounds to the nearest pixel and keeps the rest, which can be negative: two moves of 0.4 give
    // 0, then 1 with -0.2 carried over.
    const QPoint step = m_wheelRemainder.toPoint();
    m_wheelRemainder -= step;
    ScrollToPosition(m_position - CSize{step.x(), step.y()});
}

CScrollView::Bar& CScrollView::BarOf(Qt::Orientation axis)
{
    return m_bars[axis == Qt::Horizontal ? 0 : 1];
}

int CScrollView::ScrollLimit(Qt::Orientation axis) const
{
    return std::max(Along(axis, m_total - GetClientRect().Size()), 0);
}

int CScrollView::LineSize() const
{
    return ToDevice(LineLength);
}

void CScrollView::UpdateBars()
{
    // Showing a bar changes the client area, and OnSize may answer that with new scroll sizes.
    if (m_updatingBars)
        return;
    {
        const QScopedValueRollback updating(m_updatingBars, true);
        for (const Qt::Orientation axis : Axes)
            ConnectBar(axis);
        LayOutOwnBars();
    }

    // When the limit falls from 200 to 100, a position of 150 goes back by 50, through OnScrollBy
    // so that the contents follow.
    const CPoint inside{std::min(m_position.x, ScrollLimit(Qt::Horizontal)),
                        std::min(m_position.y, ScrollLimit(Qt::Vertical))};
    if (inside != m_position)
        OnScrollBy(inside - m_position);
    SyncBars();
}

void CScrollView::ConnectBar(Qt::Orientation axis)
{
    Bar& bar = BarOf(axis);
    QScrollBar* wanted = GetScrollBarCtrl(axis);
    if (!wanted && !bar.own) {
        bar.own = new QScrollBar(axis, this);
        bar.own->setCursor(Qt::ArrowCursor);
        bar.own->setAutoFillBackground(true);
        bar.own->setAttribute(Qt::WA_NoMousePropagation);
        bar.own->hide();
    }
    if (!wanted)
        wanted = bar.own;
    // A bar that is already driven keeps its connection; a second one would handle each change
    // twice.
    if (wanted == bar.driven)
        return;

    disconnect(bar.connection);
    bar.driven = wanted;
    bar.connection = connect(wanted, &QScrollBar::valueChanged, this, [this, axis](int value) {
        // SyncBars changes values too, and those changes must not come back as scrolling.
        if (!m_syncingBars && IsWindow(this))
            OnScroll(axis, ScrollCode::ThumbTrack, value);
    });
}

void CScrollView::LayOutOwnBars()
{
    const auto needed = [this](QSize margins) {
        const auto thickness = [&](Qt::Orientation axis) {
            const Bar& bar = BarOf(axis);
            // A bar supplied by GetScrollBarCtrl takes no room from the client area.
            if (bar.driven != bar.own || Along(axis, m_total - ClientSizeWith(margins)) <= 0)
                return 0;
            return axis == Qt::Horizontal ? bar.own->sizeHint().height() : bar.own->sizeHint().width();
        };
        return margins.expandedTo({thickness(Qt::Vertical), thickness(Qt::Horizontal)});
    };

    // One bar can make the other necessary. None is taken away again in the same go: a picture that is fitted to the
    // client area may need a bar just when it has none, and the two would chase each other for ever.
    QSize margins(0, 0);
    // If bars are 15 thick and contents of 400 by 310 meet a client area of 400 by 300, the first
    // pass adds the vertical bar; that leaves a width of 385, so the second adds the horizontal
    // one.
    do {
        margins = needed(margins);
        SetClientMargins(margins);
    } while (needed(margins) != margins);

    const QSize client = size() - margins;
    const auto place = [](QScrollBar* bar, const QRect& rect) {
        if (!bar)
            return;
        bar->setGeometry(rect);
        // A bar that is not needed has a margin of 0, hence an empty rectangle, and is hidden.
        bar->setVisible(!rect.isEmpty());
        bar->raise();
    };
    place(BarOf(Qt::Horizontal).own, {0, client.height(), client.width(), margins.height()});
    place(BarOf(Qt::Vertical).own, {client.width(), 0, margins.width(), client.height()});
}

void CScrollView::SyncBars()
{
    const QScopedValueRollback syncing(m_syncingBars, true);
    for (const Qt::Orientation axis : Axes) {
        QScrollBar* bar = BarOf(axis).driven;
        if (!bar)
            continue;
        // The range goes first, because Qt confines a value to the range in force when it is set.
        bar->setRange(0, ScrollLimit(axis));
        bar->setPageStep(Along(axis, GetClientRect().Size()));
        bar->setSingleStep(LineSize());
        bar->setValue(Along(axis, m_position));
        bar->setEnabled(ScrollLimit(axis) > 0);
    }
}

} // namespace kvx
