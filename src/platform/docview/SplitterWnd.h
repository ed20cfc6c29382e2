#pragma once

#include <QSplitter>

#include <vector>

namespace kvx {

class CView;

/// A static splitter: a fixed number of rows, one above the other, each holding one view of the frame. It is one page
/// of the frame's view stack (CFrameWnd::AddSplitter), shown whenever one of its panes is the active view.
///
/// The rows take their ideal heights in order and the last row takes what is left, whenever the splitter changes its
/// size or RecalcLayout() is called; a drag by the user sets the ideal heights to what it leaves.
class CSplitterWnd : public QSplitter {
    Q_OBJECT

public:
    explicit CSplitterWnd(int rows);

    [[nodiscard]] int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    /// The view in that row; null before one is put there, and for a row that the splitter does not have.
    [[nodiscard]] CView* GetPane(int row) const;
    /// The row of `view`, or -1 when it is not one of the panes.
    [[nodiscard]] int RowOf(const CView& view) const;

    /// A row's ideal height and the height below which it is not shown at all, in Qt's pixels.
    void SetRowInfo(int row, int ideal, int minimum);
    [[nodiscard]] int GetRowIdeal(int row) const;
    /// Gives the rows their heights now.
    void RecalcLayout();

protected:
    friend class CFrameWnd;
    /// Puts `view` into the row; CFrameWnd::AddPaneView does it for the frame.
    void SetPane(int row, CView& view);

    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        int ideal = 0;
        int minimum = 0;
    };
    std::vector<Row> m_rows;
    bool m_laying = false;
};

} // namespace kvx
