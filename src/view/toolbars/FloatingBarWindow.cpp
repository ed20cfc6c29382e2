/*
 * Shows a toolbar's buttons in a tool window, wrapped into rows that fit its width. Plain actions
 * get a second button here, while control widgets are borrowed: they leave the bar in Fill and go
 * back in ReleaseControls. Arrange both measures and places the items, so the height asked for a
 * width agrees with the rows laid out. Moving, closing and double-clicking end in signals, and the
 * listener decides what becomes of the window.
 */
#include "view/toolbars/FloatingBarWindow.h"

#include "view/toolbars/ToolBar.h"

#include <QCloseEvent>
#include <QFrame>
#include <QToolButton>
#include <QWidgetAction>

namespace kvx {
namespace {

constexpr int RowGap = 3;
constexpr int Margin = 2;

} // namespace

CWrapLayout::~CWrapLayout()
{
    // The layout owns its items, but deleting a QWidgetItem leaves its widget alive.
    for (QLayoutItem* item : m_items)
        delete item;
}

QLayoutItem* CWrapLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* CWrapLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // Ownership passes to the caller, and the items behind move down one index.
    QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

void CWrapLayout::InsertWidget(int index, QWidget* widget)
{
    addChildWidget(widget);
    // The clamp turns a position past the end into an append.
    m_items.insert(m_items.begin() + std::clamp(index, 0, count()), new QWidgetItem(widget));
    invalidate();
}

QSize CWrapLayout::sizeHint() const
{
    int width = 2 * Margin;
    for (const QLayoutItem* item : m_items)
        width += item->sizeHint().width();
    // With the width of all items together nothing wraps, so the preferred shape is a single row.
    return {width, Arrange({0, 0, width, 0}, false)};
}

QSize CWrapLayout::minimumSize() const
{
    // Narrower than its widest item, a row could hold nothing.
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->sizeHint());
    return size + QSize(2 * Margin, 2 * Margin);
}

void CWrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int CWrapLayout::RowsFor(int width) const
{
    int rows = 0;
    Arrange({0, 0, width, 0}, false, &rows);
    return rows;
}

// Returns the height used, margins included; without place nothing moves. Three items of 40 by 20
// in a width of 100 have x from 2 to 98: two fit, the third would end at 122 and starts a row at y
// 25, giving a height of 47.
int CWrapLayout::Arrange(const QRect& rect, bool place, int* rows) const
{
    const int left = rect.x() + Margin;
    const int right = rect.x() + rect.width() - Margin;
    int x = left;
    int y = rect.y() + Margin;
    int rowHeight = 0;
    int rowCount = m_items.empty() ? 0 : 1;
    for (QLayoutItem* item : m_items) {
        const QSize size = item->sizeHint();
        // The first item of a row stays even when it is too wide, so no row is left empty.
        if (x > left && x + size.width() > right) {
            x = left;
            y += rowHeight + RowGap;
            rowHeight = 0;
            ++rowCount;
        }
        if (place)
            item->setGeometry({{x, y}, size});
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    if (rows)
        *rows = rowCount;
    return y + rowHeight + Margin - rect.y();
}

CFloatingBarWindow::CFloatingBarWindow(CStyleBar& bar, QWidget* frame)
    : QWidget(frame, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_bar(&bar),
      m_layout(new CWrapLayout(this))
{
    setWindowTitle(bar.windowTitle());
    Fill();
}

CFloatingBarWindow::~CFloatingBarWindow()
{
    ReleaseControls();
}

void CFloatingBarWindow::Fill()
{
    const QList<QAction*> actions = m_bar->actions();
    for (int position = 0; position < actions.size(); ++position) {
        QAction* action = actions[position];
        if (auto* control = qobject_cast<QWidgetAction*>(action); control && control->defaultWidget()) {
            // The position counts all the bar's actions, separators and controls included, and is
            // noted before any control is removed.
            m_controls.emplace_back(position, control);
            continue;
        }
        if (action->isSeparator()) {
            auto* gap = new QFrame(this);
            gap->setFrameShape(QFrame::VLine);
            gap->setFrameShadow(QFrame::Sunken);
            gap->setFixedSize(6, m_bar->GetButtonSize().height());
            m_layout->addWidget(gap);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(m_bar->iconSize());
        button->setToolButtonStyle(m_bar->toolButtonStyle());
        // As wide as on the bar, where caption bars have wider buttons.
        const QWidget* own = m_bar->widgetForAction(action);
        button->setMinimumSize(own ? own->minimumSize() : m_bar->GetButtonSize());
        button->installEventFilter(m_bar);
        m_layout->addWidget(button);
    }
    // The controls come here in their places, which the items before them already hold.
    for (const auto& [position, control] : m_controls) {
        // Ascending order matters: a control at 10 counts the one already inserted at 8.
        QWidget* widget = control->defaultWidget();
        m_bar->removeAction(control);
        widget->setParent(this);
        m_layout->InsertWidget(position, widget);
        // Changing the parent hides a widget, so it has to be shown again.
        widget->show();
    }
}

void CFloatingBarWindow::ReleaseControls()
{
    if (!m_bar)
        return;
    // Emptying the list first makes a second call harmless, such as the destructor's after an
    // explicit release.
    for (const auto& [position, control] : std::exchange(m_controls, {})) {
        if (!control)
            continue;
        if (QWidget* widget = control->defaultWidget()) {
            m_layout->removeWidget(widget);
            // No longer a child, the widget is not deleted with the window.
            widget->setParent(nullptr);
        }
        const QList<QAction*> actions = m_bar->actions();
        // Past the last action, value gives null and insertAction appends.
        m_bar->insertAction(actions.value(position), control);
    }
}

int CFloatingBarWindow::Rows() const
{
    return m_layout->RowsFor(width());
}

void CFloatingBarWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        emit Moved();
}

void CFloatingBarWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The height follows the rows that the width gives.
    const int wanted = m_layout->heightForWidth(width());
    if (wanted != height())
        resize(width(), wanted);
}

void CFloatingBarWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open until the listener acts.
    event->ignore();
    emit Closed();
}

void CFloatingBarWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit DockWanted();
}

} // namespace kvx
