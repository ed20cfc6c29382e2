#include "platform/docview/SplitterWnd.h"

#include "platform/docview/View.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kvx {

CSplitterWnd::CSplitterWnd(int rows) : QSplitter(Qt::Vertical), m_rows(static_cast<std::size_t>(std::max(rows, 1)))
{
    setChildrenCollapsible(true);
    setOpaqueResize(true);
    // What the user leaves by dragging is what the rows keep.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        if (m_laying)
            return;
        const QList<int> heights = sizes();
        for (int row = 0; row < std::min<int>(GetRowCount(), static_cast<int>(heights.size())); ++row)
            m_rows[static_cast<std::size_t>(row)].ideal = heights[row];
    });
}

CView* CSplitterWnd::GetPane(int row) const
{
    if (row < 0 || row >= GetRowCount() || row >= count())
        return nullptr;
    return qobject_cast<CView*>(widget(row));
}

int CSplitterWnd::RowOf(const CView& view) const
{
    const int row = indexOf(const_cast<CView*>(&view));
    return row < GetRowCount() ? row : -1;
}

void CSplitterWnd::SetPane(int row, CView& view)
{
    if (row < 0 || row >= GetRowCount())
        return;
    if (GetPane(row) == &view)
        return;
    insertWidget(std::min(row, count()), &view);
    // A pane may be as low as the row's minimum, even 0, whatever its contents would like.
    view.setMinimumSize(0, 0);
    setCollapsible(indexOf(&view), true);
    view.show();
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_rows[static_cast<std::size_t>(row)] = {std::max(ideal, 0), std::max(minimum, 0)};
}

int CSplitterWnd::GetRowIdeal(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<std::size_t>(row)].ideal : 0;
}

void CSplitterWnd::RecalcLayout()
{
    const QScopedValueRollback laying(m_laying, true);
    const int panes = std::min(GetRowCount(), count());
    if (panes == 0)
        return;
    const int total = std::max(0, height() - handleWidth() * (panes - 1));
    int left = total;
    QList<int> heights;
    for (int row = 0; row < panes; ++row) {
        const Row& info = m_rows[static_cast<std::size_t>(row)];
        int share = row + 1 == panes ? left : std::min(info.ideal, left);
        // A row lower than its minimum is not shown at all.
        if (share < info.minimum)
            share = 0;
        heights.append(share);
        left -= share;
    }
    setSizes(heights);
    // A row that is not shown takes neither the focus nor the mouse, so Tab cannot lead into it.
    for (int row = 0; row < panes; ++row) {
        if (CView* pane = GetPane(row))
            pane->setEnabled(heights[row] > 0 || total == 0);
    }
}

void CSplitterWnd::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    RecalcLayout();
}

} // namespace kvx
