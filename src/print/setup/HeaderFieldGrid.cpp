/*
 * Holds labelled fields in a flat list, lays them out as cells of a grid, answers the mouse over
 * them and hosts the in-place editor. Create and later size changes run a layout, which settles
 * border, fonts and row height and then places the cells in device pixels. Adding a field merely
 * marks the placement stale, so painting and the mouse buttons renew it before they look at a
 * rectangle. The current field's index and the edit state together decide the mark. Text from the
 * editor comes back through a handler, which stores it and repaints the field.
 */
#include "print/setup/HeaderFieldGrid.h"

#include "platform/window/Messaging.h"
#include "print/setup/HeaderFieldEdit.h"

#include <QStyle>

#include <algorithm>

namespace kvx {
namespace {

constexpr int ColumnGapPixels = 4;
/// The grid adds this to its border for the inner frames and the separators.
constexpr int InnerFrameMargin = 4;
constexpr int ValueFontPoints = 8;

/// The label font is bold against a plain value font, and plain against a bold one.
CFont LabelFontFor(const CFont& valueFont)
{
    CFont label = valueFont;
    label.bold = !valueFont.bold;
    return label;
}

} // namespace

CHeaderFieldGrid::CHeaderFieldGrid()
{
    setCursor(Qt::ArrowCursor);
}

CHeaderFieldGrid::~CHeaderFieldGrid()
{
    // The editor is a child and outlives the fields it points at by a moment.
    if (m_editor)
        m_editor->Abandon();
}

// Takes effect at the next layout. Both −1 and 0 leave the height to be computed there, but with
// −1 the label font decides even when m_nRows is set, while with 0 a set row count divides the
// inner height.
void CHeaderFieldGrid::SetRowHeight(int height)
{
    m_automaticRowHeight = height == -1;
    m_nRowHeight = m_automaticRowHeight ? 0 : height;
}

void CHeaderFieldGrid::AddField(std::uint32_t id, std::uint32_t labelFormat, const QString& label)
{
    // Held by pointer, so that the field an open editor refers to stays where it is when the list
    // grows.
    m_fields.push_back(std::make_unique<CHeaderFieldItem>(HeaderFieldDefinition{id, labelFormat, label}));
    m_cellsPlaced = false;
}

void CHeaderFieldGrid::SetFieldValue(std::uint32_t id, const QString& text, std::uint32_t valueFormat)
{
    if (CHeaderFieldItem* field = FindField(id)) {
        field->SetValue(text);
        field->m_valueFormat = valueFormat;
    }
}

bool CHeaderFieldGrid::Create(QWidget* parent, const QRect& geometry, std::uint32_t options, std::uint32_t controlId)
{
    if (!parent)
        return false;
    m_options = options;
    m_controlId = controlId;
    // setParent moves the grid to the parent's corner and hides it, so the geometry and show()
    // have to follow.
    setParent(parent);
    setGeometry(geometry);
    show();
    Layout();
    return true;
}

bool CHeaderFieldGrid::SetFieldWidth(std::uint32_t id, int width)
{
    CHeaderFieldItem* field = FindField(id);
    if (!field)
        return false;
    // Just the right edge moves: the value part takes the difference, while the label and the
    // neighbouring cells stay put. The next placement, after AddField or a layout, computes the
    // rectangle anew and drops this width.
    field->m_rect.right = field->m_rect.left + width;
    Invalidate();
    return true;
}

void CHeaderFieldGrid::EnableEditing(bool enable)
{
    if (!enable) {
        m_editState = FieldEditState::Off;
        InvalidateField(m_current);
    } else if (m_editState == FieldEditState::Off) {
        m_editState = FieldEditState::On;
    }
}

void CHeaderFieldGrid::SetFieldEditable(std::uint32_t id)
{
    if (CHeaderFieldItem* field = FindField(id))
        field->m_bReadOnly = false;
}

bool CHeaderFieldGrid::GetCellText(int column, int row, QString& label, QString& value) const
{
    for (const auto& field : m_fields) {
        if (field->m_nColumn == column && field->m_nRow == row) {
            label = field->m_field.label;
            value = field->Value();
            return true;
        }
    }
    return false;
}

std::optional<CRect> CHeaderFieldGrid::GetFieldCell(std::uint32_t id) const
{
    const CHeaderFieldItem* field = FindField(id);
    if (!field || !field->IsPlaced())
        return std::nullopt;
    return field->m_rect;
}

QWidget* CHeaderFieldGrid::ActiveEditor() const
{
    return m_editor && m_editor->IsActive() ? m_editor : nullptr;
}

int CHeaderFieldGrid::FrameWidth() const
{
    // Read at every layout: the style, and the screen's density, may have changed.
    return ToDevice(style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
}

// FrameWidth() counts even under NoFrame, which merely stops the drawing. With a frame width of 2
// the border is 6 if an inner frame or separators are asked for, and otherwise 2.
int CHeaderFieldGrid::Border() const
{
    using namespace HeaderGridOption;
    const bool inner = Has(DoubleFrame) || Has(SunkenFrame) || Has(ColumnSeparators);
    return FrameWidth() + (inner ? InnerFrameMargin : 0);
}

int CHeaderFieldGrid::ColumnGap() const
{
    using namespace HeaderGridOption;
    // A groove between the columns takes the border's width.
    const bool groove = Has(ColumnSeparators) && (Has(DoubleFrame) || Has(SunkenFrame));
    // This has to match the stripes that DrawSeparators paints, four of one pixel and one of the
    // frame's width: at a frame width of 2 both come to 6.
    return groove ? Border() : ColumnGapPixels;
}

void CHeaderFieldGrid::Layout()
{
    // OnSize compares against this, so an event that brings the same size again does not lay out
    // anew and lose the widths from SetFieldWidth.
    m_laidOutSize = GetClientRect().Size();
    if (!m_valueFont && !m_labelFont) {
        const int pixelsPerInch = qRound(logicalDpiY() * devicePixelRatio());
        m_valueFont = CFont{.face = QStringLiteral("MS Sans Serif"),
                            .height = CFont::HeightOfPoints(ValueFontPoints, pixelsPerInch)};
        m_labelFont = LabelFontFor(*m_valueFont);
    }
    const int frame = FrameWidth();
    const int border = Border();
    m_inner = GetClientRect().Inflated(-border, -border);

    const bool sunkenValues = Has(HeaderGridOption::SunkenValues);
    const int textRowHeight = m_labelFont->Metrics().height + (sunkenValues ? frame + 5 : 2);
    // A nonzero height, from the owner or an earlier layout, is kept. Otherwise, with an inner
    // height of 100 and text rows of 15, no row count gives 6 rows of 15; without the automatic
    // height, a count of 4 gives rows of 25, and for a count of 10 the text height of 15 wins.
    if (m_nRowHeight == 0) {
        if (m_automaticRowHeight || m_nRows == 0) {
            m_nRowHeight = textRowHeight;
            if (m_nRows == 0)
                m_nRows = m_inner.Height() / m_nRowHeight;
        } else {
            m_nRowHeight = std::max(m_inner.Height() / m_nRows, textRowHeight);
        }
    }

    m_cellsPlaced = false;
    PlaceCells();
    Invalidate();
}

void CHeaderFieldGrid::PlaceCells()
{
    if (m_cellsPlaced || !m_labelFont)
        return;
    const int rows = std::max(m_nRows, 0);
    const int cells = std::max(m_nColumns, 1) * rows;
    for (int index = 0; index < static_cast<int>(m_fields.size()); ++index) {
        CHeaderFieldItem& field = *m_fields[static_cast<std::size_t>(index)];
        // Guards the divisions below: with no rows there are no cells, so nothing is placed. With
        // 2 columns of 3 rows, field 4 goes to column 1, row 1, and field 6 gets −1.
        const bool placed = index < cells;
        field.m_nColumn = placed ? index / rows : -1;
        field.m_nRow = placed ? index % rows : -1;
        field.m_rect = {};
    }
    MeasureColumns();
    SetCellRectangles();
    m_cellsPlaced = true;
}

void CHeaderFieldGrid::MeasureColumns()
{
    const int columns = std::max(m_nColumns, 1);
    const int gap = ColumnGap();
    const int columnWidth = (m_inner.Width() - gap * (columns - 1)) / columns;
    const int inset = Has(HeaderGridOption::SunkenValues) ? FrameWidth() / 2 + 2 : 0;

    m_columns.assign(static_cast<std::size_t>(columns), {});
    for (int column = 0; column < columns; ++column) {
        ColumnMetrics& metrics = m_columns[static_cast<std::size_t>(column)];
        metrics.inset = inset;
        int widest = 0;
        for (const auto& field : m_fields) {
            if (field->m_nColumn == column) {
                const QString label = FormattedFieldText(field->m_field.label, field->m_field.labelFormat);
                widest = std::max(widest, m_labelFont->Extent(label).cx);
            }
        }
        // With columns 100 wide, no inset and a spacing of 1, a widest label of 40 gives 43 for
        // labels and 56 for values. A column whose labels measure nothing is halved instead, into
        // 49 and 50.
        metrics.labelWidth = widest > 0 ? widest + 3 : (columnWidth - 2 * inset - m_spacing) / 2;
        metrics.valueWidth = columnWidth - metrics.labelWidth - 2 * inset - m_spacing;
    }
}

void CHeaderFieldGrid::SetCellRectangles()
{
    std::vector<int> lefts;
    int x = m_inner.left;
    for (const ColumnMetrics& metrics : m_columns) {
        lefts.push_back(x);
        x += m_spacing + 2 * metrics.inset + metrics.labelWidth + metrics.valueWidth + ColumnGap();
    }
    for (const auto& field : m_fields) {
        if (!field->IsPlaced())
            continue;
        const ColumnMetrics& metrics = MetricsOf(*field);
        const int width = m_spacing + 2 * metrics.inset + metrics.labelWidth + metrics.valueWidth;
        const CPoint at{lefts[static_cast<std::size_t>(field->m_nColumn)], m_inner.top + field->m_nRow * m_nRowHeight};
        field->m_rect = CRect::FromSize(at, {width, m_nRowHeight});
    }
}

// Until the first layout there are no fonts, and Create runs that layout itself, so earlier size
// events are ignored.
void CHeaderFieldGrid::OnSize(CSize size)
{
    // The owner's layout may resize the grid after Create; widths set since then hold until it does.
    if (size != m_laidOutSize && m_labelFont)
        Layout();
}

// Ids are not checked for duplicates when added; the field added first is the one found.
CHeaderFieldItem* CHeaderFieldGrid::FindField(std::uint32_t id) const
{
    const auto found = std::ranges::find_if(m_fields, [id](const auto& field) { return field->m_field.id == id; });
    return found == m_fields.end() ? nullptr : found->get();
}

int CHeaderFieldGrid::HitTest(CPoint point) const
{
    for (int index = 0; index < static_cast<int>(m_fields.size()); ++index) {
        const CHeaderFieldItem& field = *m_fields[static_cast<std::size_t>(index)];
        if (field.IsPlaced() && field.m_rect.Contains(point))
            return index;
    }
    return -1;
}

const CHeaderFieldGrid::ColumnMetrics& CHeaderFieldGrid::MetricsOf(const CHeaderFieldItem& field) const
{
    return m_columns[static_cast<std::size_t>(field.m_nColumn)];
}

CRect CHeaderFieldGrid::ValueRect(const CHeaderFieldItem& field) const
{
    CRect value = field.m_rect;
    value.left += m_spacing + MetricsOf(field).labelWidth;
    return value;
}

void CHeaderFieldGrid::InvalidateField(int index)
{
    if (index < 0 || index >= static_cast<int>(m_fields.size()))
        return;
    const CHeaderFieldItem& field = *m_fields[static_cast<std::size_t>(index)];
    // The margin takes in the text area, which can reach a pixel past the cell at the right and
    // bottom.
    if (field.IsPlaced())
        InvalidateRect(field.m_rect.Inflated(4, 4));
}

void CHeaderFieldGrid::MarkField(int index)
{
    // The mark is painted from the current field and the state, so marking twice cannot take it away.
    if (m_editState == FieldEditState::On)
        m_editState = Has(HeaderGridOption::SunkenValues) ? FieldEditState::FilledMark : FieldEditState::FocusMark;
    InvalidateField(index);
}

void CHeaderFieldGrid::Notify(FieldButton button, int index)
{
    const std::uint32_t id = index >= 0 ? m_fields[static_cast<std::size_t>(index)]->m_field.id : 0;
    SendMessage(parentWidget(), WM_HEADERFIELDCLICK, button, id);
}

void CHeaderFieldGrid::OnLButtonDown(MouseKeys, CPoint point)
{
    if (m_editState == FieldEditState::Off)
        return;
    PlaceCells();
    const int hit = HitTest(point);
    // A press beside the fields makes this −1, which takes the mark off the old field. Another
    // press on the current field changes no mark but is still reported.
    const int previous = std::exchange(m_current, hit);
    if (previous != hit)
        InvalidateField(previous);
    if (hit >= 0) {
        if (previous != hit)
            MarkField(hit);
        // Painted before the message goes out, so the mark is already on screen while the parent
        // handles it.
        UpdateWindow();
        Notify(FieldButton::Left, hit);
    } else {
        UpdateWindow();
    }
}

void CHeaderFieldGrid::OnLButtonDblClk(MouseKeys, CPoint point)
{
    if (m_editState == FieldEditState::Off)
        return;
    PlaceCells();
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    m_current = hit;
    CHeaderFieldItem& field = *m_fields[static_cast<std::size_t>(hit)];
    if (!field.m_bReadOnly && field.m_bEnabled)
        OpenEditor(field);
}

void CHeaderFieldGrid::OpenEditor(CHeaderFieldItem& field)
{
    if (!m_editor) {
        m_editor = new CHeaderFieldEdit(
            *this, [this](CHeaderFieldItem& edited, const QString& text) { OnEditEnded(edited, text); });
    }
    // Open clears the text, so an edit still going on must not be opened again.
    if (m_editor->IsActive())
        return;
    // Takes off what DrawField gives to the sunken box, 3 pixels a side at a frame width of 2, so
    // the bevel stays visible around the editor.
    const int shrink = Has(HeaderGridOption::SunkenValues) ? FrameWidth() / 2 + 2 : 1;
    const CRect area = ValueRect(field).Inflated(-shrink, -shrink);
    QFont font(m_valueFont->face);
    // The font's height is in device pixels and Qt wants its own: 22 at a ratio of 2 becomes 11.
    font.setPixelSize(std::max(1, qRound(m_valueFont->height / devicePixelRatio())));
    font.setBold(m_valueFont->bold);
    m_editor->Open(field, ToWidget(area), font);
}

void CHeaderFieldGrid::OnEditEnded(CHeaderFieldItem& field, const QString& text)
{
    // The editor opens empty, so ending it with nothing typed turns a value of 12 into an empty
    // one and counts as a change.
    if (text != field.Value()) {
        m_bModified = true;
        field.SetValue(text);
    }
    const auto index = std::ranges::find_if(m_fields, [&field](const auto& item) { return item.get() == &field; });
    InvalidateField(static_cast<int>(index - m_fields.begin()));
    UpdateWindow();
}

void CHeaderFieldGrid::OnRButtonDown(MouseKeys, CPoint point)
{
    PlaceCells();
    Notify(FieldButton::Right, HitTest(point));
}

void CHeaderFieldGrid::OnMouseMove(MouseKeys keys, CPoint point)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // The point goes from device pixels to Qt's before the mapping: (30, 10) at a ratio of 2, in a
    // grid at (100, 50), becomes (115, 55) in the parent.
    const QPointF inParent = mapTo(parent, QPointF(point.x, point.y) / devicePixelRatio());
    const QPoint rounded = inParent.toPoint();
    const CPoint target = qobject_cast<const CWnd*>(parent) ? DevicePixelAt(inParent, parent->devicePixelRatio())
                                                            : CPoint{rounded.x(), rounded.y()};
    PostMessage(parent, WM_MOUSEMOVE, keys, target);
}

} // namespace kvx
