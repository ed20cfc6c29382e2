/*
 * Measures and draws the header band on a device context, in that context's logical units.
 * GetHeight and Draw both start from the fonts and measures kept in the members: fonts are made
 * when missing, the gap is measured by GetHeight and the label width by Draw, with 0 meaning not
 * yet measured. Call GetHeight first, since Draw uses the gap as it finds it. The grid takes the
 * items in list order, labels at even indexes and values at odd ones.
 */
#include "print/HeaderBand.h"

#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kvx {
namespace {

constexpr int TitleLargerBy = 2;

/// The metrics of `font` on `dc`, or of the context's own font when there is none.
TextMetrics MetricsWith(CDC& dc, const std::optional<CFont>& font)
{
    const SavedDC saved(dc);
    if (font)
        dc.SelectFont(*font);
    return dc.GetTextMetrics();
}

/// The line that a font takes in the band, with the leading it asks for.
int LineHeight(const TextMetrics& metrics)
{
    return metrics.externalLeading + metrics.height;
}

int Clamped(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

bool CPrintHeaderBand::SetFont(const QString& faceName, int pointSize)
{
    m_strFaceName = faceName;
    m_nPointSize = pointSize;
    return true;
}

bool CPrintHeaderBand::SetTitle(const QString& title)
{
    m_strTitle = title;
    return true;
}

bool CPrintHeaderBand::AddItem(int column, int row, const QString& text, bool bold)
{
    m_listItems.push_back({static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row), bold, text});
    return true;
}

const CPrintHeaderItem* CPrintHeaderBand::GetItem(int index) const
{
    // Negative indexes are tested first, as the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= m_listItems.size())
        return nullptr;
    return &m_listItems[static_cast<std::size_t>(index)];
}

void CPrintHeaderBand::DeleteItems()
{
    m_listItems.clear();
}

std::optional<CFont> CPrintHeaderBand::MakeFont(const QString& faceName, int pointSize, int weight, const CDC* dc)
{
    if (faceName.isEmpty() || pointSize <= 0)
        return std::nullopt;
    int height = CFont::HeightOfPoints(pointSize, dc ? dc->PixelsPerInch().cy : PagePixelsPerInch);
    if (dc)
        height = dc->DPtoLP(CSize{0, height}).cy;
    // The mapping may round a small size to 0 or flip its sign; there is no font then.
    if (height <= 0)
        return std::nullopt;
    // The dividing line is 550, so 400 gives regular and 700 bold.
    return CFont{.face = faceName, .height = height, .bold = weight > (NormalWeight + BoldWeight) / 2};
}

bool CPrintHeaderBand::CreateFonts(CDC& dc)
{
    // Needed after a change of face, size or context, since MakeMissingFonts keeps fonts that
    // exist and SetFont only stores its values.
    m_pFont = MakeFont(m_strFaceName, m_nPointSize, NormalWeight, &dc);
    m_pBoldFont = MakeFont(m_strFaceName, m_nPointSize, BoldWeight, &dc);
    return m_pFont && m_pBoldFont;
}

void CPrintHeaderBand::MakeMissingFonts(const CDC& dc)
{
    if (m_strFaceName.isEmpty() || m_nPointSize <= 0)
        return;
    if (!m_pFont)
        m_pFont = MakeFont(m_strFaceName, m_nPointSize, NormalWeight, &dc);
    if (!m_pBoldFont)
        m_pBoldFont = MakeFont(m_strFaceName, m_nPointSize, BoldWeight, &dc);
}

std::optional<CFont> CPrintHeaderBand::MakeTitleFont(const CDC& dc) const
{
    return MakeFont(m_strFaceName, m_nPointSize + TitleLargerBy, BoldWeight, &dc);
}

int CPrintHeaderBand::GetGap(CDC& dc) const
{
    return MetricsWith(dc, m_pFont).height / 4;
}

int CPrintHeaderBand::GetRowHeight(CDC& dc)
{
    MakeMissingFonts(dc);
    return m_nGap + LineHeight(MetricsWith(dc, m_pFont));
}

int CPrintHeaderBand::GetTitleHeight(CDC& dc) const
{
    if (m_strTitle.isEmpty())
        return 0;
    return m_nGap + LineHeight(MetricsWith(dc, MakeTitleFont(dc)));
}

int CPrintHeaderBand::GetHeight(CDC& dc)
{
    MakeMissingFonts(dc);
    // Must come before the row and title heights, which both include the gap.
    if (m_nGap == 0)
        m_nGap = GetGap(dc);
    const std::int64_t rows = std::max(m_nRows, 0);
    // With a gap of 10, a line of 45 and three rows, the rows take (10 + 55) * 3 = 195; two rules
    // of width 4 add 14 each, and the last gap makes 233 before the title. Sums stay in 64 bits
    // until they are clamped.
    std::int64_t height = (std::int64_t{m_nGap} + GetRowHeight(dc)) * rows;
    for (const std::uint32_t rule : {RuleAbove, RuleBelow}) {
        if ((m_nRules & rule) != 0)
            height += std::int64_t{m_nGap} + m_nRuleWidth;
    }
    return Clamped(height + m_nGap + GetTitleHeight(dc));
}

int CPrintHeaderBand::GetLabelWidth(CDC& dc) const
{
    const SavedDC saved(dc);
    if (m_pBoldFont)
        dc.SelectFont(*m_pBoldFont);
    int widest = 0;
    for (const CPrintHeaderItem& item : m_listItems) {
        if (item.m_bBold)
            widest = std::max(widest, dc.GetTextExtent(item.m_strText).cx);
    }
    return widest;
}

int CPrintHeaderBand::GetValueWidth(const CRect& rect) const
{
    // A host may give any number of columns; fewer than one count as one.
    const std::int64_t columns = std::max(m_nColumns, 1);
    if (columns == 1)
        return rect.Width();
    // Labels take every second column and the values share the rest: with four columns, labels of
    // 100 and a width of 1000, each value gets (1000 - 200) * 2 / 4 = 400.
    return Clamped((rect.Width() - columns / 2 * m_nLabelWidth) * 2 / columns);
}

int CPrintHeaderBand::DrawTitle(CDC& dc, const CRect& rect) const
{
    if (m_strTitle.isEmpty())
        return 0;
    const SavedDC saved(dc);
    // With no title font the context's own is used, as in GetTitleHeight.
    if (const std::optional<CFont> font = MakeTitleFont(dc))
        dc.SelectFont(*font);
    const int height = LineHeight(dc.GetTextMetrics());
    CRect line{rect.left, rect.top, rect.right, rect.top + height};
    dc.DrawText(m_strTitle, line, DT_LEFT | DT_TOP);
    return height;
}

void CPrintHeaderBand::DrawItem(CDC& dc, const CRect& cell, const CPrintHeaderItem& item) const
{
    const SavedDC saved(dc);
    if (item.m_bBold && m_pBoldFont)
        dc.SelectFont(*m_pBoldFont);
    else if (m_pFont)
        dc.SelectFont(*m_pFont);
    CRect box = cell;
    dc.DrawText(item.m_strText, box, DT_LEFT | DT_TOP);
}

void CPrintHeaderBand::DrawRule(CDC& dc, CPoint from, CPoint to) const
{
    const CPen previous = dc.SelectPen({PenStyle::Solid, m_nRuleWidth, Color::Black});
    dc.MoveTo(from);
    dc.LineTo(to);
    dc.SelectPen(previous);
}

bool CPrintHeaderBand::Draw(CDC& dc, const CRect& rect)
{
    CRect band = rect;
    // Taken before any font is selected, so the margin and the title spacing follow the caller's
    // font, not the band's.
    const TextMetrics current = dc.GetTextMetrics();
    const int quarter = current.height / 4;
    const int margin = current.averageCharWidth;
    const auto ruleAcross = [&] { DrawRule(dc, {band.left, band.top}, {band.right, band.top}); };

    if (const int title = DrawTitle(dc, band); title > 0)
        band.top += title + quarter;
    // Without rows one rule is drawn, whatever m_nRules holds.
    if (m_nRows <= 0) {
        ruleAcross();
        return true;
    }
    if (m_listItems.empty())
        return false;
    if (m_nLabelWidth == 0)
        m_nLabelWidth = GetLabelWidth(dc);

    const int labelCell = m_nLabelWidth + margin;
    const int valueCell = GetValueWidth(band);
    const int rowHeight = GetRowHeight(dc);
    if ((m_nRules & RuleAbove) != 0) {
        ruleAcross();
        band.top += m_nGap + m_nRuleWidth;
    }

    // Labels and values alternate through the whole list, so a row may start with either.
    const int columns = std::max(m_nColumns, 1);
    std::size_t next = 0;
    const CRect inner = band.Inflated(-margin, 0);
    for (int row = 0; row < m_nRows && next < m_listItems.size(); ++row) {
        CRect cell{inner.left, inner.top + row * rowHeight, inner.left, inner.top + (row + 1) * rowHeight};
        for (int column = 0; column < columns && next < m_listItems.size(); ++column, ++next) {
            const bool isValue = next % 2 == 1;
            const int width = isValue ? valueCell : labelCell;
            // With a margin of 10 and cells of 110 and 400, a label spans 0 to 110, its value 120
            // to 510, and the next label starts at 520.
            cell.right = cell.left + width;
            if (isValue)
                cell.left += margin;
            // The item's own bold flag picks the font, while its place in the list picked the
            // width.
            DrawItem(dc, cell, m_listItems[next]);
            cell.left += width;
        }
    }

    // Counts all rows, filled or not, so the closing rule stays put when the items run out early.
    band.top += Clamped(std::int64_t{m_nRows} * rowHeight);
    if ((m_nRules & RuleBelow) != 0)
        ruleAcross();
    return true;
}

} // namespace kvx
