/*
 * Shows a pop-up grid of pages and turns a press, drag and release into a number of rows and
 * columns. Popup fixes the shown grid, numbers the opening choice and places the window;
 * ComputeGeometry then splits the client area into cells and a caption, which hit testing and
 * painting both use. Mouse positions go through HitTest to Choose or Grow, and a release or a
 * close ends in SendChoice, which reports once. The cell index depends on the number of columns
 * shown, so the two must change together. A picker serves one opening, because the sent flag is
 * never cleared.
 */
#include "print/setup/PagesPerSheetPicker.h"

#include "platform/gdi/DC.h"
#include "platform/window/Messaging.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

#include <algorithm>

namespace kvx {
namespace {

// In Qt's device-independent pixels, so that the pages keep their size on a high-density screen.
constexpr int Frame = 4;
constexpr int Icon = 32;
constexpr int ScreenMargin = 6;
// A page of the grid: its sunken edge, its paper and its text lines lie this far inside its cell.
constexpr int EdgeInset = 2;
constexpr int PaperInset = 3;
constexpr int LinesInset = 5;
constexpr int LineSpacing = 4;
// Dragging past the grid shows this many more rows or columns at a time.
constexpr int GrowthStep = 2;
constexpr int CaptionPoints = 9;

// Zero, a negative number or one above the maximum gives the maximum, not the nearest bound:
// Clamped(0, 8) and Clamped(12, 8) are both 8.
int Clamped(int shown, int maximum)
{
    return shown <= 0 || shown > maximum ? maximum : shown;
}

/// Two lines of `topLeft` along the top and left of `rect`, and two of `bottomRight` along the others.
void Draw3dRect(CDC& dc, const CRect& rect, int width, QRgb topLeft, QRgb bottomRight)
{
    dc.FillSolidRect({rect.left, rect.top, rect.right, rect.top + width}, topLeft);
    dc.FillSolidRect({rect.left, rect.top, rect.left + width, rect.bottom}, topLeft);
    // These come second, so the top right and bottom left corners get the bottom right colour.
    dc.FillSolidRect({rect.left, rect.bottom - width, rect.right, rect.bottom}, bottomRight);
    dc.FillSolidRect({rect.right - width, rect.top, rect.right, rect.bottom}, bottomRight);
}

} // namespace

CPagesPerSheetPicker::CPagesPerSheetPicker() : CWnd(nullptr)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // Qt deletes the window once a close is accepted, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CPagesPerSheetPicker::SetSelection(int rows, int columns)
{
    m_rowChoice = rows;
    m_columnChoice = columns;
}

// The extra row holds the caption: 2 by 2 pages need 2 * 32 + 8 = 72 across and 3 * 32 + 8 = 104
// down.
QSize CPagesPerSheetPicker::WindowSize() const
{
    return {m_columnsShown * Icon + 2 * Frame, (m_rowsShown + 1) * Icon + 2 * Frame};
}

bool CPagesPerSheetPicker::Popup(QPoint screenPoint, int rows, int columns)
{
    m_chosenCell = Outside;
    m_tracking = Tracking::Idle;
    m_rowsShown = Clamped(rows, MaximumRows);
    m_columnsShown = Clamped(columns, MaximumColumns);
    // The shown size must be settled first, since the choice may not lie outside the grid and its
    // index counts in shown columns: row 2, column 3 of 3 is (2 - 1) * 3 + 3 - 1 = 5.
    m_columnChoice = std::min(m_columnChoice, m_columnsShown);
    m_rowChoice = std::min(m_rowChoice, m_rowsShown);
    if (m_columnChoice > 0 && m_rowChoice > 0)
        m_chosenCell = (m_rowChoice - 1) * m_columnsShown + m_columnChoice - 1;

    const QSize size = WindowSize();
    QPoint at = screenPoint;
    QScreen* screen = QGuiApplication::screenAt(screenPoint);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const int screenRight = screen->geometry().x() + screen->geometry().width();
        // A window 72 wide asked for at 1900 on a screen ending at 1920 moves to 1920 - 6 - 72 =
        // 1842.
        if (at.x() + size.width() > screenRight - ScreenMargin)
            at.setX(screenRight - ScreenMargin - size.width());
    }
    setGeometry(QRect(at, size));
    show();
    SetCapture();
    ComputeGeometry();
    Invalidate();
    return isVisible();
}

void CPagesPerSheetPicker::ComputeGeometry()
{
    const int frame = ToDevice(Frame);
    m_grid = GetClientRect().Inflated(-frame, -frame);
    m_cellSize = {m_grid.Width() / m_columnsShown, m_grid.Height() / (m_rowsShown + 1)};
    // The cell height is taken before this cut, while the grid still includes the caption's row.
    m_grid.bottom -= m_cellSize.cy;
    m_caption = {m_grid.left, m_grid.bottom, m_grid.right, m_grid.bottom + m_cellSize.cy};
}

CRect CPagesPerSheetPicker::CellRect(int row, int column) const
{
    return CRect::FromSize({m_grid.left + column * m_cellSize.cx, m_grid.top + row * m_cellSize.cy}, m_cellSize);
}

// Cell indices run from 0 to at most 79, for 8 rows of 10, so they cannot collide with NoCell,
// 100.
int CPagesPerSheetPicker::HitTest(CPoint point) const
{
    if (!GetClientRect().Contains(point))
        return Outside;
    if (!m_grid.Contains(point) || m_cellSize.cx <= 0 || m_cellSize.cy <= 0)
        return NoCell;
    const int column = (point.x - m_grid.left) / m_cellSize.cx;
    const int row = (point.y - m_grid.top) / m_cellSize.cy;
    // When the area does not divide evenly, spare pixels remain at the right and bottom, and they
    // would count as one column or row too many.
    if (column >= m_columnsShown || row >= m_rowsShown)
        return NoCell;
    return row * m_columnsShown + column;
}

// Undoes the row by row numbering: with 3 columns, cell 5 gives column 5 % 3 + 1 = 3 and row 5 / 3
// + 1 = 2.
void CPagesPerSheetPicker::Choose(int cell)
{
    m_chosenCell = cell;
    m_columnChoice = cell % m_columnsShown + 1;
    m_rowChoice = cell / m_columnsShown + 1;
    InvalidateRect(m_grid.United(m_caption));
}

// Only a side that was passed grows, and the choice stays until the pointer reaches a cell. The
// caption lies below the grid, so dragging onto it adds rows too. At the maximum nothing changes,
// which saves a resize and a repaint on each further move.
bool CPagesPerSheetPicker::Grow(CPoint point)
{
    const int columns =
        point.x >= m_grid.right ? std::min(m_columnsShown + GrowthStep, MaximumColumns) : m_columnsShown;
    const int rows = point.y >= m_grid.bottom ? std::min(m_rowsShown + GrowthStep, MaximumRows) : m_rowsShown;
    if (columns == m_columnsShown && rows == m_rowsShown)
        return false;
    m_columnsShown = columns;
    m_rowsShown = rows;
    // The chosen cell is numbered row by row, so a wider grid numbers it anew.
    if (m_chosenCell != Outside)
        m_chosenCell = (m_rowChoice - 1) * m_columnsShown + m_columnChoice - 1;
    resize(WindowSize());
    ComputeGeometry();
    Invalidate();
    return true;
}

void CPagesPerSheetPicker::OnLButtonDown(MouseKeys, CPoint point)
{
    m_tracking = Tracking::Idle;
    const int hit = HitTest(point);
    if (hit == Outside)
        return;
    if (hit == NoCell) {
        m_tracking = Tracking::Elsewhere;
        return;
    }
    m_tracking = Tracking::OverCells;
    Choose(hit);
}

void CPagesPerSheetPicker::OnMouseMove(MouseKeys, CPoint point)
{
    if (m_tracking == Tracking::Idle)
        return;
    const int hit = HitTest(point);
    if (hit != Outside && hit != NoCell) {
        if (hit != m_chosenCell)
            Choose(hit);
    } else {
        [[maybe_unused]] const bool grown = Grow(point);
    }
}

void CPagesPerSheetPicker::OnLButtonUp(MouseKeys, CPoint)
{
    ReleaseCapture();
    SendChoice();
    close();
}

bool CPagesPerSheetPicker::event(QEvent* event)
{
    // Qt hands a press outside a pop-up to the pop-up itself, and its default handling closes it, which sends the
    // choice that the picker opened with.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Past CWnd on purpose: it hands every press to the picker's handlers, and the closing would never run.
        if (!rect().contains(mouse->position().toPoint()))
            return QWidget::event(event); // NOLINT(bugprone-parent-virtual-call)
    }
    return CWnd::event(event);
}

void CPagesPerSheetPicker::closeEvent(QCloseEvent* event)
{
    SendChoice();
    CWnd::closeEvent(event);
}

void CPagesPerSheetPicker::SendChoice()
{
    if (m_sent)
        return;
    // Set before the message goes out: a release sends and then closes, and closeEvent calls here
    // again, which must not report a second time.
    m_sent = true;
    const auto columns = static_cast<std::uint32_t>(m_columnChoice) & 0xFFFF;
    const auto rows = static_cast<std::uint32_t>(m_rowChoice) & 0xFFFF;
    // The shift binds tighter than the or: 2 rows of 3 columns travel as 3 + 2 * 65536 = 131075.
    SendMessage(m_owner.data(), WM_PAGESPERSHEETCHOSEN, 1, columns | rows << 16);
}

void CPagesPerSheetPicker::DrawCell(CDC& dc, int row, int column) const
{
    const QPalette colors = palette();
    const CRect cell = CellRect(row, column);
    const CRect edge = cell.Inflated(-ToDevice(EdgeInset), -ToDevice(EdgeInset));
    Draw3dRect(dc, edge, ToDevice(1), colors.color(QPalette::Dark).rgb(), colors.color(QPalette::Light).rgb());

    // The highlight fills the whole block from the top left cell to the choice, so 2 by 3 lights
    // six pages.
    const bool chosen = m_chosenCell != Outside && row < m_rowChoice && column < m_columnChoice;
    const CRect paper = cell.Inflated(-ToDevice(PaperInset), -ToDevice(PaperInset));
    dc.FillSolidRect(paper, chosen ? colors.color(QPalette::Highlight).rgb() : Color::White);

    const CRect lines = cell.Inflated(-ToDevice(LinesInset), -ToDevice(LinesInset));
    const QRgb ink = chosen ? colors.color(QPalette::HighlightedText).rgb() : Color::Grey;
    for (int y = lines.top; y < lines.bottom; y += ToDevice(LineSpacing))
        dc.FillSolidRect({lines.left, y, lines.right, y + ToDevice(1)}, ink);
}

// The retained image of the window takes the place of a memory bitmap: it reaches the screen in one piece.
void CPagesPerSheetPicker::OnPaint(CDC& dc)
{
    const QPalette colors = palette();
    const QRgb face = colors.color(QPalette::Button).rgb();
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, face);
    dc.SetBkMode(BkMode::Transparent);

    const int line = ToDevice(1);
    Draw3dRect(dc, client, line, face, Color::Black);
    Draw3dRect(dc, client.Inflated(-line, -line), line, colors.color(QPalette::Light).rgb(),
               colors.color(QPalette::Dark).rgb());
    dc.FillSolidRect(client.Inflated(-2 * line, -2 * line), Color::LightGrey);

    for (int row = 0; row < m_rowsShown; ++row)
        for (int column = 0; column < m_columnsShown; ++column)
            DrawCell(dc, row, column);

    dc.FillSolidRect(m_caption, face);
    if (m_rowChoice != 0 && m_columnChoice != 0) {
        CFont font;
        // The 96 dots per inch are scaled like the cells, so the caption keeps its proportion to
        // them.
        font.height = CFont::HeightOfPoints(CaptionPoints, ToDevice(96));
        dc.SelectFont(font);
        dc.SetTextColor(colors.color(QPalette::ButtonText).rgb());
        dc.DrawText(QString("%1 x %2").arg(m_rowChoice).arg(m_columnChoice), m_caption, Qt::AlignCenter);
    }
}

} // namespace kvx
