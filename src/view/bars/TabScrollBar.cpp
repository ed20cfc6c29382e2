/*
 * Lays out, paints and drives a row of arrows, page tabs and a splitter beside a real QScrollBar
 * child. Element rectangles are worked out on demand from the height, m_splitterX and
 * m_firstVisible, so hit testing and painting use the same geometry. A press records what is held
 * in m_held, moves update m_pointedAt, and the release or CancelPress ends it. A pressed tab
 * becomes current at once, but the notify window hears of it only on release; a release off the
 * tabs brings back the earlier tab, if there was one.
 */
#include "view/bars/TabScrollBar.h"

#include "platform/window/Messaging.h"
#include "res/Icons.h"
#include "view/frames/FrameMessages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace kvx {
namespace {

/// Neighbouring tabs overlap by this much, and a label keeps it free on either side.
constexpr int TabOverlap = 10;
// The limits hold for the measured text, before the 10 pixels that VisibleTabRects adds: texts of
// 5, 80 and 900 pixels give labels of 30, 90 and 510.
constexpr int NarrowestLabel = 20;
constexpr int WidestLabel = 500;
constexpr int SplitterWidth = 4;
/// Between the splitter and the scroll bar.
constexpr int SplitterGap = 4;
/// The splitter never leaves the scroll bar less than this many button widths.
constexpr int ScrollBarButtons = 3;
constexpr int RepeatDelayMs = 300;
/// Only tabs below this index report a click: the element codes of the bar's notifications start there.
constexpr int MostTabs = 999;

} // namespace

CTabScrollBar::CTabScrollBar(Style style, QWidget* parent)
    : QWidget(parent), m_style(style), m_scrollBar(new QScrollBar(Qt::Horizontal, this))
{
    // Moves must arrive with no button down too, or the cursor would not change over the splitter.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill everything left of the scroll
    // bar itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_repeat.setInterval(RepeatDelayMs);
    connect(&m_repeat, &QTimer::timeout, this, &CTabScrollBar::StepRun);
    RecalcLayout();
}

void CTabScrollBar::SetStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    CancelPress();
    RecalcLayout();
    update();
}

void CTabScrollBar::RemoveAllTabs()
{
    CancelPress();
    m_tabs.clear();
    // Comes after CancelPress, which may put an earlier tab back into m_current.
    m_current = -1;
    update();
}

void CTabScrollBar::AddTab(const QString& text)
{
    m_tabs.push_back(text);
    update();
}

void CTabScrollBar::SetCurrentTab(int index, bool makeFirst)
{
    if (index == m_current || index < 0 || index >= GetTabCount())
        return;
    m_current = index;
    if (makeFirst)
        m_firstVisible = index;
    update();
}

void CTabScrollBar::ScrollTabsBy(int count)
{
    if (m_tabs.empty())
        return;
    // With five tabs and the run at 3, a count of 4 gives 4, the last index. The check for no tabs
    // comes first because std::clamp needs a lower bound that is not above the upper one.
    const int first = std::clamp(m_firstVisible + count, 0, GetTabCount() - 1);
    if (first == m_firstVisible)
        return;
    m_firstVisible = first;
    update();
}

bool CTabScrollBar::HasSplitter() const
{
    // A splitter needs something on both sides: the scroll bar right of it, and arrows or tabs
    // left of it.
    return m_style.testFlag(TSB_SCROLLBAR) && (m_style & (TSB_PREVNEXT | TSB_TABS));
}

int CTabScrollBar::ButtonsWidth() const
{
    return m_style.testFlag(TSB_PREVNEXT) ? 2 * height() : 0;
}

QFont CTabScrollBar::CurrentTabFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize CTabScrollBar::sizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The labels need room, whatever the style's scroll bars do.
    const int label = QFontMetrics(CurrentTabFont()).height() + 4;
    return {16 * bar, std::max(bar, label)};
}

QRect CTabScrollBar::GetElementRect(Element element) const
{
    const int button = height();
    switch (element) {
    case Element::Previous:
        return m_style.testFlag(TSB_PREVNEXT) ? QRect(0, 0, button, height()) : QRect();
    case Element::Next:
        return m_style.testFlag(TSB_PREVNEXT) ? QRect(button, 0, button, height()) : QRect();
    case Element::Tab:
        // The room ends just before m_splitterX, whether or not there is a splitter; when that
        // equals ButtonsWidth the rectangle has no width and counts as empty.
        return m_style.testFlag(TSB_TABS) ? QRect(QPoint(ButtonsWidth(), 0), QPoint(m_splitterX - 1, height() - 1))
                                          : QRect();
    case Element::Splitter:
        return HasSplitter() ? QRect(m_splitterX, 0, SplitterWidth, height()) : QRect();
    case Element::None:
        break;
    }
    return {};
}

std::vector<QRect> CTabScrollBar::VisibleTabRects() const
{
    // Each tab owns a slice of its label's width and one overlap; its drawn shape reaches an overlap into each
    // neighbour.
    std::vector<QRect> rects;
    const QRect area = GetElementRect(Element::Tab);
    if (area.isEmpty())
        return rects;
    // Labels are all measured in the bold font of the current tab, so no tab changes its width
    // when the choice moves.
    const QFontMetrics metrics(CurrentTabFont());
    int x = area.left() + TabOverlap;
    for (int index = m_firstVisible; index < GetTabCount() && x - TabOverlap <= area.right(); ++index) {
        // With the area starting at 32 and a text of 50 pixels, the label is 60 and the rectangle
        // spans 32 to 111; x goes from 42 to 112, so the next rectangle starts at 102.
        const int label = std::clamp(metrics.horizontalAdvance(m_tabs[index]), NarrowestLabel, WidestLabel) + 10;
        rects.emplace_back(x - TabOverlap, 0, label + 2 * TabOverlap, height());
        x += label + TabOverlap;
    }
    return rects;
}

QRect CTabScrollBar::GetTabRect(int index) const
{
    const std::vector<QRect> rects = VisibleTabRects();
    const int slot = index - m_firstVisible;
    return slot >= 0 && slot < static_cast<int>(rects.size()) ? rects[slot] : QRect();
}

CTabScrollBar::Hit CTabScrollBar::HitTest(QPoint point) const
{
    if (GetElementRect(Element::Splitter).contains(point))
        return {Element::Splitter};
    for (Element arrow : {Element::Previous, Element::Next}) {
        if (GetElementRect(arrow).contains(point))
            return {arrow};
    }
    if (!GetElementRect(Element::Tab).contains(point))
        return {};
    // The slices of the tabs meet where their shapes overlap by half.
    int index = m_firstVisible;
    for (const QRect& rect : VisibleTabRects()) {
        // For a rectangle from 32 to 111 the slice ends before 102: x = 101 hits this tab and 102
        // its right neighbour. A point beyond the last slice hits nothing.
        if (point.x() < rect.right() + 1 - TabOverlap)
            return {Element::Tab, index};
        ++index;
    }
    return {};
}

// Mirrors the limits in ScrollTabsBy. Next stays enabled until the last tab leads the run, even
// when all tabs already fit.
bool CTabScrollBar::CanScroll(Element arrow) const
{
    if (arrow == Element::Previous)
        return m_firstVisible > 0;
    return !m_tabs.empty() && m_firstVisible < GetTabCount() - 1;
}

void CTabScrollBar::RecalcLayout()
{
    const int button = height();
    const int left = ButtonsWidth();
    if (HasSplitter()) {
        // A new size always puts the splitter back in the middle.
        m_splitterX = std::max(width() / 2, left + 4 * button);
        // At 800 by 16 the middle, 400, stands. At 100 by 16 with arrows the line above asks for
        // 96, four buttons beyond them, but the scroll bar's need wins and gives 48; the splitter
        // still never covers the arrows.
        m_splitterX = std::min(m_splitterX, std::max(left, width() - SplitterGap - ScrollBarButtons * button));
        m_scrollBar->setGeometry(m_splitterX + SplitterWidth + SplitterGap, 0,
                                 std::max(0, width() - m_splitterX - SplitterWidth - SplitterGap), height());
    } else if (m_style.testFlag(TSB_SCROLLBAR)) {
        m_splitterX = 0;
        m_scrollBar->setGeometry(rect());
    } else {
        // Without a scroll bar, m_splitterX only marks where the tabs end: at the right edge.
        m_splitterX = width();
    }
    m_scrollBar->setVisible(m_style.testFlag(TSB_SCROLLBAR));
}

// Sets the geometry itself, because RecalcLayout would put the splitter back in the middle.
void CTabScrollBar::MoveSplitter(int x)
{
    const int button = height();
    x = std::min(x, width() - SplitterWidth - SplitterGap - ScrollBarButtons * button);
    // The left limit is applied last and so wins in a narrow bar. At 800 by 16 with arrows, x runs
    // from 32 to 744, which leaves the scroll bar at least 48 pixels, three buttons.
    x = std::max(x, ButtonsWidth());
    if (x == m_splitterX)
        return;
    m_splitterX = x;
    m_scrollBar->setGeometry(x + SplitterWidth + SplitterGap, 0, std::max(0, width() - x - SplitterWidth - SplitterGap),
                             height());
    update();
}

void CTabScrollBar::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

void CTabScrollBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

// The mouse

void CTabScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const Hit hit = HitTest(point);
    // Set before the switch, since StepRun moves only when m_pointedAt and m_held name the same
    // arrow.
    m_pointedAt = hit;
    switch (hit.element) {
    case Element::Splitter:
        m_held = Element::Splitter;
        m_splitterGrip = point.x() - m_splitterX;
        break;
    case Element::Previous:
    case Element::Next:
        m_held = hit.element;
        // The first step comes at once, the next ones every 300 ms from the timer.
        StepRun();
        m_repeat.start();
        break;
    case Element::Tab:
        PressTab(hit.tab);
        break;
    case Element::None:
        break;
    }
    update();
}

void CTabScrollBar::PressTab(int index)
{
    m_held = Element::Tab;
    m_tabBeforePress = m_current;
    const QRect area = GetElementRect(Element::Tab);
    // A tab whose slice reaches or passes the right end of the room pulls the run along by one: if
    // the room ends at 399, a rectangle ending at 409 scrolls and one ending at 408 does not.
    if (GetTabRect(index).right() + 1 - TabOverlap >= area.right() + 1)
        ScrollTabsBy(1);
    SetCurrentTab(index, false);
}

// m_held stays None here, so the release that follows reports nothing.
void CTabScrollBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a quick pair: the first one has already moved the run or chosen the tab.
    event->accept();
}

void CTabScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_held == Element::Splitter) {
        MoveSplitter(point.x() - m_splitterGrip);
        return;
    }
    const Hit hit = HitTest(point);
    setCursor(hit.element == Element::Splitter && m_held == Element::None ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (m_held != Element::None)
        PointAt(hit);
}

void CTabScrollBar::PointAt(Hit hit)
{
    if (hit == m_pointedAt)
        return;
    m_pointedAt = hit;
    // Only the arrows are drawn differently by what is pointed at, so the tabs need no repaint.
    update(QRect(0, 0, ButtonsWidth(), height()));
}

void CTabScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_held == Element::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The press is fully cleared before SendMessage, so a receiver that calls back into the bar,
    // say to refill it, finds no press to cancel.
    const Element held = std::exchange(m_held, Element::None);
    // The click is judged by the element last pointed at, not by the position of the release. So a
    // tab that PressTab has scrolled away under a still pointer counts as clicked.
    const Hit released = std::exchange(m_pointedAt, Hit{});
    const int before = std::exchange(m_tabBeforePress, -1);
    m_repeat.stop();
    update();
    if (held != Element::Tab)
        return;

    // Over any tab the click counts for the one that was pressed, which is current now. Anywhere else it does not
    // count, and a tab must not stay current while its page is not shown.
    if (released.element == Element::Tab && m_current >= 0 && m_current < MostTabs) {
        QWidget* receiver = m_notifyWindow ? m_notifyWindow.data() : parentWidget();
        SendMessage(receiver, WM_TABSCROLLBARMSG, TSBN_TABCLICKED, m_current);
    } else if (before >= 0) {
        // Reached also for tabs from 999 on, whose choice is thus undone without a notice.
        SetCurrentTab(before, false);
    }
}

void CTabScrollBar::leaveEvent(QEvent* event)
{
    if (m_held == Element::None)
        unsetCursor();
    QWidget::leaveEvent(event);
}

void CTabScrollBar::StepRun()
{
    // The held arrow repeats only while the pointer is on it, as a scroll bar's arrows do.
    if (m_pointedAt.element != m_held)
        return;
    if (m_held == Element::Previous)
        ScrollTabsBy(-1);
    else if (m_held == Element::Next)
        ScrollTabsBy(1);
}

// Ends a press with no click: m_held is None afterwards, so the release still to come is passed
// on. It does not repaint; SetStyle and RemoveAllTabs do that.
void CTabScrollBar::CancelPress()
{
    m_repeat.stop();
    if (m_held == Element::Tab && m_tabBeforePress >= 0)
        m_current = m_tabBeforePress;
    m_held = Element::None;
    m_pointedAt = {};
    m_tabBeforePress = -1;
}

// Painting

void CTabScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int right = m_style.testFlag(TSB_SCROLLBAR) ? m_scrollBar->x() : width();
    painter.fillRect(QRect(0, 0, right, height()), palette().window());
    if (m_style.testFlag(TSB_PREVNEXT)) {
        DrawArrow(painter, Element::Previous);
        DrawArrow(painter, Element::Next);
    }
    const QRect area = GetElementRect(Element::Tab);
    if (!area.isEmpty()) {
        painter.save();
        // A tab at the right end may reach past the room; the clip keeps it off the splitter, and
        // restore lifts it before DrawSplitter.
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::Antialiasing);
        const std::vector<QRect> rects = VisibleTabRects();
        // From right to left, so that each tab lies over its right neighbour; the current one over both.
        for (int slot = static_cast<int>(rects.size()) - 1; slot >= 0; --slot) {
            if (m_firstVisible + slot != m_current)
                DrawTab(painter, m_firstVisible + slot, rects[slot]);
        }
        if (m_current >= m_firstVisible && m_current - m_firstVisible < static_cast<int>(rects.size()))
            DrawTab(painter, m_current, rects[m_current - m_firstVisible]);
        painter.restore();
    }
    if (HasSplitter())
        DrawSplitter(painter);
}

void CTabScrollBar::DrawArrow(QPainter& painter, Element arrow) const
{
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.rect = GetElementRect(arrow);
    const bool enabled = isEnabled() && CanScroll(arrow);
    const bool pressed = m_held == arrow && m_pointedAt.element == arrow;
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.state.setFlag(QStyle::State_Sunken, pressed && enabled);
    option.state.setFlag(QStyle::State_Raised, !pressed);
    option.state.setFlag(QStyle::State_AutoRaise, false);
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);

    const QIcon icon = LoadIcon(arrow == Element::Previous ? "kvx-tabs-previous" : "kvx-tabs-next");
    const int side = std::max(8, option.rect.height() - 6);
    const QRect target(option.rect.center() - QPoint(side / 2 - 1, side / 2 - 1), QSize(side, side));
    icon.paint(&painter, target, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
}

void CTabScrollBar::DrawTab(QPainter& painter, int index, const QRect& rect) const
{
    const bool current = index == m_current;
    const qreal top = current ? 0 : 0.5;
    const qreal bottom = rect.bottom() - 1.5;
    // The slant never exceeds half the height: it is 7 pixels at a height of 20, but 5 at a height
    // of 10.
    const qreal slant = std::min<qreal>(7, rect.height() / 2.0);
    QPainterPath shape;
    shape.moveTo(rect.left() + 1.5, top);
    shape.lineTo(rect.right() - 0.5, top);
    shape.lineTo(rect.right() - slant, bottom);
    shape.lineTo(rect.left() + 1 + slant, bottom);
    shape.closeSubpath();

    const QPalette& colours = palette();
    painter.fillPath(shape, current ? colours.base() : colours.button());
    painter.setPen(QPen(colours.color(QPalette::Mid), 1));
    painter.drawPath(shape);
    if (current) {
        // The current tab joins the page above it.
        painter.setPen(QPen(colours.color(QPalette::Base), 1.5));
        painter.drawLine(QPointF(rect.left() + 2, top), QPointF(rect.right() - 1, top));
    }

    painter.setFont(current ? CurrentTabFont() : font());
    painter.setPen(colours.color(current ? QPalette::Text : QPalette::ButtonText));
    // The overlap stays free on both sides, which leaves exactly the label width counted in
    // VisibleTabRects: 60 of 80 pixels.
    painter.drawText(QRect(rect.left() + TabOverlap, 0, rect.width() - 2 * TabOverlap, rect.height() - 1),
                     Qt::AlignCenter | Qt::TextSingleLine, m_tabs[index]);
}

void CTabScrollBar::DrawSplitter(QPainter& painter) const
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = GetElementRect(Element::Splitter).adjusted(0, 1, 0, -1);
    option.state.setFlag(QStyle::State_Horizontal);
    painter.fillRect(option.rect, palette().button());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter.drawLine(option.rect.topRight(), option.rect.bottomRight());
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

} // namespace kvx
