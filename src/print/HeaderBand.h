#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Font.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kvx {

class CDC;

/// One label or value of a header band.
struct CPrintHeaderItem {
    std::uint16_t m_nColumn = 0; ///< As given; items are placed by their order, not by this.
    std::uint16_t m_nRow = 0;
    bool m_bBold = false; ///< A label.
    QString m_strText;    ///< Newlines break it into lines.
};

/// The fax-style header at the top of a printed page: a title line, a rule, a grid of labels and values in bold and
/// regular type, and a closing rule. Measure it with GetHeight on the context that it will be drawn on, then Draw it;
/// its fonts are made for that context, so a point size prints at its true size.
class CPrintHeaderBand {
public:
    /// The rules that m_nRules may hold.
    static constexpr std::uint32_t RuleBelow = 1;
    static constexpr std::uint32_t RuleAbove = 2;
    /// The weights of MakeFont: regular for values, bold for labels and the title.
    static constexpr int NormalWeight = 400;
    static constexpr int BoldWeight = 700;

    bool SetFont(const QString& faceName, int pointSize);
    bool SetTitle(const QString& title);
    bool AddItem(int column, int row, const QString& text, bool bold);
    /// The item at `index` from 0, or null.
    [[nodiscard]] const CPrintHeaderItem* GetItem(int index) const;
    void DeleteItems();

    /// Makes the regular and bold fonts anew for `dc`. Returns whether both exist.
    bool CreateFonts(CDC& dc);
    /// The height that the band needs on `dc`. Measures the gap the first time.
    [[nodiscard]] int GetHeight(CDC& dc);
    /// Draws the band into `rect`; false when it has rows but no items.
    bool Draw(CDC& dc, const CRect& rect);

    /// A font of `pointSize` at the vertical resolution of `dc`, in its logical units under its present mapping, so
    /// that it prints at its true size; with no context, at the page's. None when there is no face or size.
    [[nodiscard]] static std::optional<CFont> MakeFont(const QString& faceName, int pointSize, int weight,
                                                       const CDC* dc);

    int m_nColumns = 1;
    int m_nRows = 1;
    std::uint32_t m_nRules = RuleAbove | RuleBelow;
    int m_nRuleWidth = 4;
    int m_nGap = 0; ///< Measured once, by GetHeight.
    QString m_strFaceName;
    int m_nPointSize = 0;
    std::vector<CPrintHeaderItem> m_listItems;
    std::optional<CFont> m_pFont;
    std::optional<CFont> m_pBoldFont;
    int m_nLabelWidth = 0; ///< Measured once, by Draw.
    QString m_strTitle;

private:
    /// Makes whichever of the regular and bold fonts is missing, when a face and a size are set.
    void MakeMissingFonts(const CDC& dc);
    [[nodiscard]] std::optional<CFont> MakeTitleFont(const CDC& dc) const;
    [[nodiscard]] int GetGap(CDC& dc) const;
    [[nodiscard]] int GetRowHeight(CDC& dc);
    [[nodiscard]] int GetTitleHeight(CDC& dc) const;
    [[nodiscard]] int GetLabelWidth(CDC& dc) const;
    [[nodiscard]] int GetValueWidth(const CRect& rect) const;
    /// Returns the height that the title took.
    int DrawTitle(CDC& dc, const CRect& rect) const;
    void DrawItem(CDC& dc, const CRect& cell, const CPrintHeaderItem& item) const;
    void DrawRule(CDC& dc, CPoint from, CPoint to) const;
};

} // namespace kvx
