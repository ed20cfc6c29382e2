#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Bitmap.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kvx {

class CDC;

/// Header and footer alignments, as stored and as DrawText formats.
enum BandAlignment : int { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

/// One printed sheet: how many fax pages it carries in how many rows and columns, frames and annotations, the header
/// and footer with their alignment and font, the number that replaces "#" and "@P" in them, and the sheet's page
/// images. A master layout is what the page setup dialogs edit; the controller copies it for each sheet.
///
/// The band and cell operations draw with whatever font, pen and brush the caller selected into the context.
class CPrintPageLayout {
public:
    /// 0 and 2 stay; any other value becomes 1.
    void SetBandAlignments(int header, int footer);
    /// Copies all but the page count, the images and the cell size.
    void CopyFrom(const CPrintPageLayout& other);

    [[nodiscard]] CRect GetHeaderRect(CDC& dc, const CRect& page) const;
    [[nodiscard]] CRect GetFooterRect(CDC& dc, const CRect& page) const;
    /// Each replaces the first "#" and the first "@P" of its text by m_nPageNumber, in the layout's own text.
    void DrawHeaderText(CDC& dc, const CRect& band);
    void DrawFooterText(CDC& dc, const CRect& band);

    void CalcCellSize(const CRect& area);
    /// CalcCellSize must have run for `area`. Rows and columns below 1 count as 1.
    [[nodiscard]] CRect GetCellRect(const CRect& area, int index) const;
    /// The size from (0, 0) in which one cell's page image is made.
    [[nodiscard]] CRect GetCellExtent(const CRect& area);
    void DrawPageImages(CDC& dc, const CRect& sheet);
    bool BlitPageImage(CDC& dc, const CRect& target, CRect source, const CBitmap& bitmap, bool allowStretch) const;

    /// The layout shares the image with whoever else holds it, so no image is deleted twice or while in use.
    void AddPageImage(std::shared_ptr<const CBitmap> bitmap);
    [[nodiscard]] const CBitmap* GetPageImage(int position) const;
    void DeletePageImages();

    /// Puts m_nPageNumber in place of the first "#"; nothing when the number is -1.
    void SubstitutePageNumber(QString& text) const;

    int m_nPagesPerSheet = 1;
    int m_nPageCount = 0;
    bool m_bLandscape = false;
    int m_nPageNumber = -1;
    int m_nRows = 1;
    int m_nColumns = 1;
    bool m_bBorders = true;
    bool m_bAnnotations = false;
    int m_nHeaderMode = 0;
    QString m_strHeader;
    int m_nHeaderColumns = 1;
    int m_nHeaderRows = 1;
    int m_nFooterMode = 0;
    QString m_strFooter;
    int m_nHeaderAlign = AlignCentre;
    int m_nFooterAlign = AlignCentre;
    QString m_strFaceName = QStringLiteral("MS Sans Serif");
    int m_nPointSize = 8;
    std::vector<std::shared_ptr<const CBitmap>> m_listImages;
    CSize m_sizeCell;

private:
    /// The first "#" and the first "@P" become m_nPageNumber, unless it is -1.
    void ExpandPageNumber(QString& text) const;
};

/// Whether a page bitmap of `source`'s size is stretched into `target`, a cell of which `cells` fill the sheet. The
/// small differences that come from rounding the cells leave it one to one, since stretching for them only blurs its
/// strokes; the more cells, the smaller the cells and the tolerance.
[[nodiscard]] bool ShouldStretch(const CSize& target, const CSize& source, std::int64_t cells);
/// The part of `bitmap` that BlitBitmap copies: `source`, or the whole bitmap when that is empty.
[[nodiscard]] CRect BlitSource(const CRect& source, const CBitmap& bitmap);

/// Replaces the first `token` of `text` by `replacement`; leaves a text without it alone.
void ReplaceFirst(QString& text, const QString& token, const QString& replacement);
/// Line `index` from 0 of `text` split at newlines; empty past the last line. Carriage returns stay in the lines.
[[nodiscard]] QString GetTextLine(const QString& text, int index);
/// Replaces the first "@P" of `text` by `pageNumber` in decimal. Returns true whether or not the token occurs.
bool ReplacePageNumberToken(QString& text, int pageNumber);

} // namespace kvx
