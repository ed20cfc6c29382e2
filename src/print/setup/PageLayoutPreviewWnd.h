#pragma once

#include "platform/window/Wnd.h"

namespace kvx {

/// The sheet preview of the page setup: the cells of a sheet, rows by columns, each a little page of grey text
/// lines, framed when borders are on. Its owner places it over the outline of the printer's paper.
class CPageLayoutPreviewWnd : public CWnd {
    Q_OBJECT

public:
    explicit CPageLayoutPreviewWnd(QWidget* parent = nullptr);

    /// Shown from the next Refresh or resize on.
    void SetGrid(int rows, int columns);
    /// Paints the whole preview anew, at once.
    void Refresh();

    /// Frame each cell; the owner sets it and then refreshes.
    bool m_borders = true;

protected:
    void OnPaint(CDC& dc) override;
    void OnSize(CSize) override { ComputeCellSize(); }

private:
    void ComputeCellSize();

    int m_rows = 1;
    int m_columns = 1;
    CSize m_cellSize;
};

} // namespace kvx
