#pragma once

#include "platform/window/Message.h"
#include "platform/window/Wnd.h"

#include <QPointer>

#include <cstdint>

namespace kvx {

/// From the pages-per-sheet picker to its owner: always 1, and the columns chosen in the low and the rows in the
/// high 16 bits. 0 × 0 comes when the picker opened with no choice and was closed without one; the owner then
/// leaves its layout as it is.
inline constexpr Message<int, std::uint32_t> WM_PAGESPERSHEETCHOSEN{WM_USER + 1001};

/// The pop-up grid of little pages that drops down under a button. The user drags over it to choose how many rows
/// and columns of pages go on a sheet; dragged past its right or bottom edge, it grows. Every click ends it: the
/// choice, or the one it opened with, goes to the owner, and the picker deletes itself.
class CPagesPerSheetPicker : public CWnd {
    Q_OBJECT

public:
    static constexpr int MaximumColumns = 10;
    static constexpr int MaximumRows = 8;

    CPagesPerSheetPicker();

    /// The choice to open with, from 1; 0 for none.
    void SetSelection(int rows, int columns);
    /// Opens the picker with its top left at `screenPoint`, in Qt's coordinates of the screen, showing `rows` and
    /// `columns` of pages (the maximum for 0). It keeps clear of the right edge of the screen under that point.
    [[nodiscard]] bool Popup(QPoint screenPoint, int rows, int columns);

    [[nodiscard]] int RowsShown() const { return m_rowsShown; }
    [[nodiscard]] int ColumnsShown() const { return m_columnsShown; }
    /// The area of one page of the grid, in client pixels.
    [[nodiscard]] CRect CellRect(int row, int column) const;

    /// Receives the choice; the opener sets it.
    QPointer<QWidget> m_owner;

protected:
    void OnPaint(CDC& dc) override;
    void OnSize(CSize) override { ComputeGeometry(); }
    void OnLButtonDown(MouseKeys, CPoint point) override;
    void OnMouseMove(MouseKeys, CPoint point) override;
    void OnLButtonUp(MouseKeys, CPoint point) override;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Tracking { Idle, OverCells, Elsewhere };
    // Hit test results besides a cell's index.
    static constexpr int NoCell = 100;
    static constexpr int Outside = -1;

    [[nodiscard]] QSize WindowSize() const;
    void ComputeGeometry();
    [[nodiscard]] int HitTest(CPoint point) const;
    void Choose(int cell);
    [[nodiscard]] bool Grow(CPoint point);
    void SendChoice();
    void DrawCell(CDC& dc, int row, int column) const;

    int m_columnChoice = 0;
    int m_rowChoice = 0;
    CSize m_cellSize;
    CRect m_grid;
    CRect m_caption;
    int m_chosenCell = Outside;
    Tracking m_tracking = Tracking::Idle;
    int m_columnsShown = 2;
    int m_rowsShown = 2;
    bool m_sent = false;
};

} // namespace kvx
