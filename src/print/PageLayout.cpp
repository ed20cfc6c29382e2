/*
 * Measures and draws the parts of a printed sheet: a header and a footer band, each with a rule
 * beside its text, and a grid of page images. Callers ask for a band's rectangle, then draw into
 * it, with the same font selected both times. For the grid, CalcCellSize stores a size that
 * GetCellRect reads, so both need the same area; DrawPageImages sees to this itself and puts image
 * n into cell n. The free functions hold no state, and the print handler uses some of them too.
 */
#include "print/PageLayout.h"

#include "platform/gdi/DC.h"
#include "print/setup/BlitBitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kvx {
namespace {

const QString PageNumberMark = QStringLiteral("#");
const QString PageNumberToken = QStringLiteral("@P");

constexpr int CellInset = 2;
/// How far, in rows of a page image, a cell may differ from the image before the image is stretched into it.
constexpr int StretchTolerance = 20;
constexpr int LeastStretchTolerance = 2;
/// Across, the tolerance is this many times larger.
constexpr int AcrossTolerance = 8;

int NormalAlignment(int alignment)
{
    return alignment == AlignLeft || alignment == AlignRight ? alignment : AlignCentre;
}

DrawTextFormat BandFormat(int alignment)
{
    // The alignment fields are public and CopyFrom takes them as they are, so they are normalised
    // again here: any other value would reach DrawText as different format bits.
    return static_cast<DrawTextFormat>(NormalAlignment(alignment)) | DT_WORDBREAK | DT_TABSTOP;
}

/// A host may give any number of rows or columns; fewer than one count as one.
std::int64_t AtLeastOne(int count)
{
    return std::max(count, 1);
}

/// The band that `text` needs: its lines, and half a line to spare.
int BandHeight(CDC& dc, const QString& text, const CRect& page)
{
    CRect measured{0, 0, page.Width(), 0};
    // DT_CALCRECT only measures. Text measured at 32 with a font height of 16 gives a band of 32 +
    // 8 = 40, and the spare 8 holds the rule.
    return dc.DrawText(text, measured, DT_CALCRECT) + dc.GetTextMetrics().height / 2;
}

} // namespace

void CPrintPageLayout::SetBandAlignments(int header, int footer)
{
    m_nHeaderAlign = NormalAlignment(header);
    m_nFooterAlign = NormalAlignment(footer);
}

// The target's m_sizeCell stays as it was, so CalcCellSize must run again afterwards. A member
// added to the class is copied only when it is listed here.
void CPrintPageLayout::CopyFrom(const CPrintPageLayout& other)
{
    m_nPagesPerSheet = other.m_nPagesPerSheet;
    m_bLandscape = other.m_bLandscape;
    m_strHeader = other.m_strHeader;
    m_strFooter = other.m_strFooter;
    m_nPageNumber = other.m_nPageNumber;
    m_nRows = other.m_nRows;
    m_nColumns = other.m_nColumns;
    m_nHeaderAlign = other.m_nHeaderAlign;
    m_nFooterAlign = other.m_nFooterAlign;
    m_bBorders = other.m_bBorders;
    m_bAnnotations = other.m_bAnnotations;
    m_nHeaderMode = other.m_nHeaderMode;
    m_nHeaderColumns = other.m_nHeaderColumns;
    m_nHeaderRows = other.m_nHeaderRows;
    m_nFooterMode = other.m_nFooterMode;
    m_strFaceName = other.m_strFaceName;
    m_nPointSize = other.m_nPointSize;
}

CRect CPrintPageLayout::GetHeaderRect(CDC& dc, const CRect& page) const
{
    if (m_strHeader.isEmpty())
        return {};
    return {page.left, page.top, page.right, page.top + BandHeight(dc, m_strHeader, page)};
}

CRect CPrintPageLayout::GetFooterRect(CDC& dc, const CRect& page) const
{
    if (m_strFooter.isEmpty())
        return {};
    return {page.left, page.bottom - BandHeight(dc, m_strFooter, page), page.right, page.bottom};
}

void CPrintPageLayout::ExpandPageNumber(QString& text) const
{
    SubstitutePageNumber(text);
    if (m_nPageNumber != -1)
        ReplacePageNumberToken(text, m_nPageNumber);
}

// The replacement stays in m_strHeader: a later call finds no mark where the first one stood, so a
// new m_nPageNumber would not show there. In a band from 0 to 40 with a font height of 16, the
// text ends at 32 and the rule lies at 36.
void CPrintPageLayout::DrawHeaderText(CDC& dc, const CRect& band)
{
    if (m_strHeader.isEmpty())
        return;
    ExpandPageNumber(m_strHeader);
    const int height = dc.GetTextMetrics().height;
    CRect text{band.left, band.top, band.right, band.bottom - height / 2};
    dc.DrawText(m_strHeader, text, BandFormat(m_nHeaderAlign));
    const int rule = text.bottom + height / 4;
    dc.MoveTo({text.left, rule});
    dc.LineTo({text.right, rule});
}

void CPrintPageLayout::DrawFooterText(CDC& dc, const CRect& band)
{
    if (m_strFooter.isEmpty())
        return;
    ExpandPageNumber(m_strFooter);
    const int quarter = dc.GetTextMetrics().height / 4;
    // The header's layout mirrored: with a band top of 960 and a font height of 16, the rule lies
    // at 964 and the text starts at 968.
    const int rule = band.top + quarter;
    dc.MoveTo({band.left, rule});
    dc.LineTo({band.right, rule});
    CRect text{band.left, rule + quarter, band.right, band.bottom};
    dc.DrawText(m_strFooter, text, BandFormat(m_nFooterAlign));
}

// Division drops the remainder: 101 across in 3 columns gives cells of 33, and 2 stay unused at
// the right.
void CPrintPageLayout::CalcCellSize(const CRect& area)
{
    m_sizeCell = {static_cast<int>(area.Width() / AtLeastOne(m_nColumns)),
                  static_cast<int>(area.Height() / AtLeastOne(m_nRows))};
}

// Cells run row by row: with 3 columns, index 5 is row 1, column 2. The index is not held to
// m_nRows, so one past the grid lands below it. Sums are made in 64 bits and clamped to half the
// int range, which leaves room for adding the cell size.
CRect CPrintPageLayout::GetCellRect(const CRect& area, int index) const
{
    const std::int64_t columns = AtLeastOne(m_nColumns);
    const std::int64_t row = index / columns;
    const std::int64_t column = index - row * columns;
    const auto at = [](int start, std::int64_t steps, int step) {
        return static_cast<int>(std::clamp<std::int64_t>(start + steps * step, INT32_MIN / 2, INT32_MAX / 2));
    };
    const CPoint topLeft{at(area.left, column, m_sizeCell.cx), at(area.top, row, m_sizeCell.cy)};
    return CRect::FromSize(topLeft, m_sizeCell).Inflated(-CellInset, -CellInset);
}

CRect CPrintPageLayout::GetCellExtent(const CRect& area)
{
    CalcCellSize(area);
    return {0, 0, m_sizeCell.cx - CellInset, m_sizeCell.cy - CellInset};
}

void CPrintPageLayout::DrawPageImages(CDC& dc, const CRect& sheet)
{
    if (m_listImages.empty())
        return;
    const CRect area = sheet.Inflated(-1, -1);
    CalcCellSize(area);
    for (std::size_t position = 0; position < m_listImages.size(); ++position) {
        CRect cell = GetCellRect(area, static_cast<int>(position));
        if (m_bBorders) {
            dc.Rectangle(cell);
            cell = cell.Inflated(-1, -1);
        }
        // A null entry keeps its place: its cell stays empty, and later images do not move up.
        if (m_listImages[position])
            BlitPageImage(dc, cell, {}, *m_listImages[position], true);
    }
}

bool CPrintPageLayout::BlitPageImage(CDC& dc, const CRect& target, CRect source, const CBitmap& bitmap,
                                     bool allowStretch) const
{
    const std::int64_t cells = AtLeastOne(m_nRows) * AtLeastOne(m_nColumns);
    return BlitBitmap(dc, target, source, bitmap,
                      allowStretch && ShouldStretch(target.Size(), BlitSource(source, bitmap).Size(), cells));
}

void CPrintPageLayout::AddPageImage(std::shared_ptr<const CBitmap> bitmap)
{
    m_listImages.push_back(std::move(bitmap));
}

const CBitmap* CPrintPageLayout::GetPageImage(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_listImages.size())
        return nullptr;
    return m_listImages[static_cast<std::size_t>(position)].get();
}

void CPrintPageLayout::DeletePageImages()
{
    m_listImages.clear();
}

void CPrintPageLayout::SubstitutePageNumber(QString& text) const
{
    if (m_nPageNumber != -1)
        ReplaceFirst(text, PageNumberMark, QString::number(m_nPageNumber));
}

void ReplaceFirst(QString& text, const QString& token, const QString& replacement)
{
    // indexOf finds an empty token at 0, which would put the replacement before the text.
    if (token.isEmpty())
        return;
    if (const qsizetype at = text.indexOf(token); at >= 0)
        text.replace(at, token.size(), replacement);
}

QString GetTextLine(const QString& text, int index)
{
    QStringView rest = text;
    for (int passed = 0; passed < index; ++passed) {
        const qsizetype end = rest.indexOf(u'\n');
        if (end < 0)
            return {};
        rest = rest.sliced(end + 1);
    }
    const qsizetype end = rest.indexOf(u'\n');
    return (end < 0 ? rest : rest.first(end)).toString();
}

bool ShouldStretch(const CSize& target, const CSize& source, std::int64_t cells)
{
    // One cell allows 20 rows and 160 across, four allow 5 and 40, and seven or more allow 2 and
    // 16. A difference equal to the tolerance still counts as small.
    const std::int64_t tolerance =
        std::max<std::int64_t>(StretchTolerance / std::max<std::int64_t>(cells, 1), LeastStretchTolerance);
    return std::abs(std::int64_t{target.cx} - source.cx) > AcrossTolerance * tolerance ||
           std::abs(std::int64_t{target.cy} - source.cy) > tolerance;
}

CRect BlitSource(const CRect& source, const CBitmap& bitmap)
{
    return source.IsEmpty() ? CRect::FromSize({}, bitmap.Size()) : source;
}

bool ReplacePageNumberToken(QString& text, int pageNumber)
{
    // There is no test for -1 here: a caller for whom that means no number must check first, as
    // ExpandPageNumber does.
    ReplaceFirst(text, PageNumberToken, QString::number(pageNumber));
    return true;
}

} // namespace kvx
