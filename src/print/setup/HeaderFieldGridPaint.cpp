/*
 * Paints the whole grid on request, in an order that counts, since later steps draw over earlier
 * ones: background, frame, separators, fields, and last the mark of the current field. A stale
 * placement is renewed before any cell is drawn; from there on the drawing just reads the
 * rectangles and column widths. The insets taken off around the bevels here have to agree with
 * those the layout reserves.
 */
#include "print/setup/HeaderFieldGrid.h"

#include "platform/gdi/DC.h"

#include <QGuiApplication>
#include <QPalette>

namespace kvx {
namespace {

/// A line one pixel wide along one side of `rect`, inside it.
void Side(CDC& dc, const CRect& rect, char side, QRgb color)
{
    switch (side) {
    case 'l':
        dc.FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
        break;
    case 't':
        dc.FillSolidRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
        break;
    case 'r':
        dc.FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, color);
        break;
    default:
        dc.FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
        break;
    }
}

/// Lit from the top left: a black outline, white inside it at the left and top, grey at the right and bottom.
void DrawRaisedBevel(CDC& dc, const CRect& rect)
{
    dc.FrameRect(rect, CBrush::Solid(Color::Black));
    const CRect inner = rect.Inflated(-1, -1);
    Side(dc, inner, 'r', Color::Grey);
    Side(dc, inner, 'b', Color::Grey);
    // White comes last and so takes the two corners it shares with grey, top right and bottom
    // left.
    Side(dc, inner, 'l', Color::White);
    Side(dc, inner, 't', Color::White);
}

/// Pressed in: grey at the left and top, white at the right and bottom, and black just inside the left and top.
void DrawSunkenBevel(CDC& dc, const CRect& rect)
{
    Side(dc, rect, 'r', Color::White);
    Side(dc, rect, 'b', Color::White);
    // Grey is drawn after white here, so it wins the shared corners. With the black lines below,
    // the bevel is two pixels deep at the left and top and one at the right and bottom.
    Side(dc, rect, 'l', Color::Grey);
    Side(dc, rect, 't', Color::Grey);
    const CRect inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    Side(dc, inner, 'l', Color::Black);
    Side(dc, inner, 't', Color::Black);
}

/// Black on every other pixel of the rectangle's outline, from its top left corner on.
void DrawDottedFrame(CDC& dc, const CRect& rect)
{
    for (int x = rect.left; x < rect.right; ++x) {
        if ((x - rect.left) % 2 == 0) {
            dc.SetPixel({x, rect.top}, Color::Black);
            dc.SetPixel({x, rect.bottom - 1}, Color::Black);
        }
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        if ((y - rect.top) % 2 == 0) {
            dc.SetPixel({rect.left, y}, Color::Black);
            dc.SetPixel({rect.right - 1, y}, Color::Black);
        }
    }
}

QRgb SystemColor(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(group, role).rgb();
}

} // namespace

void CHeaderFieldGrid::OnPaint(CDC& dc)
{
    dc.FillSolidRect(GetClientRect(), m_background);
    PlaceCells();
    // Without a layout there are no fonts and PlaceCells has returned early, so the background is
    // all there is to paint.
    if (!m_labelFont)
        return;
    DrawFrame(dc);
    DrawSeparators(dc);
    for (const auto& field : m_fields) {
        if (field->IsPlaced())
            DrawField(dc, *field);
    }
    if (m_current >= 0)
        DrawMark(dc, *m_fields[static_cast<std::size_t>(m_current)]);
}

void CHeaderFieldGrid::DrawFrame(CDC& dc) const
{
    using namespace HeaderGridOption;
    const CRect client = GetClientRect();
    const int frame = FrameWidth();
    if (Has(NoFrame))
        return;
    if (Has(DoubleFrame)) {
        DrawRaisedBevel(dc, client);
        // With a frame width of 2 in a client area 200 wide, the sunken frame spans 2 to 198, and
        // the border of 6 keeps the cells clear of it.
        DrawSunkenBevel(dc, client.Inflated(-frame, -frame));
    } else if (Has(SunkenFrame)) {
        DrawSunkenBevel(dc, client.Inflated(-frame, -frame));
    } else if (Has(RaisedFrame)) {
        DrawRaisedBevel(dc, client);
    }
}

void CHeaderFieldGrid::DrawSeparators(CDC& dc) const
{
    using namespace HeaderGridOption;
    if (!Has(ColumnSeparators) || m_nColumns < 2 || m_columns.empty())
        return;
    const bool groove = Has(DoubleFrame) || Has(SunkenFrame);
    const int frame = FrameWidth();
    int x = m_inner.left;
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const ColumnMetrics& metrics = m_columns[column];
        const int width = m_spacing + 2 * metrics.inset + metrics.labelWidth + metrics.valueWidth;
        const bool last = column + 1 == m_columns.size();
        if (!groove) {
            // Rounding can leave pixels over, and the last box takes them: an inner width of 205
            // with two columns and a gap of 4 gives columns of 100, and the second box runs from
            // 104 to 205.
            const int right = last ? GetClientRect().right - Border() : x + width;
            DrawSunkenBevel(dc, {x, m_inner.top, right, m_inner.bottom});
        } else if (!last) {
            // Black, white, a light band of the frame's width, grey, black: a groove cut between two columns.
            int at = x + width;
            // A call moves `at` on, so the order of the calls is the order on screen. With a frame
            // width of 2 and a column ending at 100, the stripes fill 100 to 105 and the next
            // column starts at 106.
            const auto stripe = [&](int widthOfStripe, QRgb color) {
                dc.FillSolidRect({at, m_inner.top, at + widthOfStripe, m_inner.bottom}, color);
                at += widthOfStripe;
            };
            stripe(1, Color::Black);
            stripe(1, Color::White);
            stripe(frame, Color::LightGrey);
            stripe(1, Color::Grey);
            stripe(1, Color::Black);
        }
        x += width + ColumnGap();
    }
}

void CHeaderFieldGrid::DrawField(CDC& dc, const CHeaderFieldItem& field) const
{
    const SavedDC saved(dc);
    const ColumnMetrics& metrics = MetricsOf(field);
    dc.SetTextColor(field.m_bEnabled ? Color::Black : SystemColor(QPalette::Disabled, QPalette::Text));
    dc.SetBkColor(m_background);
    dc.SetBkMode(BkMode::Opaque);

    CRect label{field.m_rect.left, field.m_rect.top, field.m_rect.left + metrics.labelWidth, field.m_rect.bottom};
    dc.SelectFont(*m_labelFont);
    // MeasureColumns measured this same text in this same font, so a change to either belongs in
    // both places.
    dc.DrawText(FormattedFieldText(field.m_field.label, field.m_field.labelFormat), label,
                FieldTextLayout(field.m_field.labelFormat));

    CRect value = ValueRect(field);
    if (Has(HeaderGridOption::SunkenValues)) {
        const int half = FrameWidth() / 2;
        value = value.Inflated(-half, -half);
        DrawSunkenBevel(dc, value);
        value = value.Inflated(-2, -2);
    }
    // In a sunken box this gives back the pixel the bevel does not use at the right and bottom. At
    // a frame width of 2, a value from 44 to 100 has its box at 45 to 99 and its text area at 47
    // to 98.
    value.right += 1;
    value.bottom += 1;
    dc.SelectFont(*m_valueFont);
    dc.DrawText(FormattedFieldText(field.Value(), field.m_valueFormat), value, FieldTextLayout(field.m_valueFormat));
}

void CHeaderFieldGrid::DrawMark(CDC& dc, const CHeaderFieldItem& field) const
{
    if (!field.IsPlaced() || !field.m_bEnabled)
        return;
    CRect value = ValueRect(field);
    if (m_editState == FieldEditState::FocusMark) {
        value.bottom -= 2;
        DrawDottedFrame(dc, value);
    } else if (m_editState == FieldEditState::FilledMark) {
        const int inset = MetricsOf(field).inset;
        // Arrives at the same rectangle as DrawField, 47 to 98 in the example there, so the
        // highlight fills the box without touching its bevel.
        value = value.Inflated(-inset, -inset);
        value.right += 1;
        value.bottom += 1;
        const SavedDC saved(dc);
        // The fill hides the value drawn by DrawField, so it is drawn again in white, without a
        // text background that would cover the highlight.
        dc.FillSolidRect(value, SystemColor(QPalette::Active, QPalette::Highlight));
        dc.SetTextColor(Color::White);
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont(*m_valueFont);
        dc.DrawText(FormattedFieldText(field.Value(), field.m_valueFormat), value,
                    FieldTextLayout(field.m_valueFormat));
    }
}

} // namespace kvx
