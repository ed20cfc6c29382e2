#pragma once

#include "platform/docview/SplitterWnd.h"

namespace kvx {

/// The viewer frame's splitter of two rows: the page view above, the text view below. Its bar can be dragged only
/// while the gap between the rows is wider than one pixel; a one-pixel gap is a plain line.
class CMySplitterWnd : public CSplitterWnd {
    Q_OBJECT

public:
    CMySplitterWnd();

    /// The gap between panes, across and down, in Qt's pixels. The rows lie one above the other, so `cy` is the one
    /// that shows.
    void SetSplitterGap(int cx, int cy);
    /// Whether the user can drag the bar between the rows.
    [[nodiscard]] bool CanDrag() const { return handleWidth() > 1; }
    /// Whether every change of size gives the top row a third of the height again, whatever the user dragged.
    void SetTopThird(bool on) { m_topThird = on; }

protected:
    [[nodiscard]] QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_topThird = false;
};

} // namespace kvx
