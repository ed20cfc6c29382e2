#pragma once

#include "platform/window/PropertySheet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kvx {

class CPageSetupFooterPage;
class CPageSetupHeaderPage;
class CPageSetupLayoutPage;
class CPrintPageLayout;

/// The "Page Setup" sheet: how pages go onto a printed sheet (Layout) and what its header and footer say (Header,
/// Footer). It edits a layout that its caller owns:
///
///     CPrintPageSetupSheet sheet(parent);
///     sheet.SetPageMask(PageSetupPage::Header | PageSetupPage::Footer); // optional
///     sheet.m_pLayout = &layout;
///     if (sheet.DoModal())
///         sheet.ApplyToLayout(layout);
///
/// Cancel or closing leaves the layout alone. Nothing here reads or writes the settings.
class CPrintPageSetupSheet : public CPropertySheet {
    Q_OBJECT

public:
    explicit CPrintPageSetupSheet(QWidget* parent);
    ~CPrintPageSetupSheet() override;

    /// Which pages the sheet shows, in the order Layout, Header, Footer: bits of PageSetupPage. All at first.
    void SetPageMask(std::uint32_t mask) { m_nPageMask = mask; }

    /// Writes the pages' choices into `layout`: the rows, columns, pages per sheet, borders and annotations, the
    /// header text with its grid, face, size and mode, the footer text and mode, and the two alignments. The page
    /// count, the landscape flag, the page number and the images are left alone. A page never shown gives back what
    /// it was loaded with. A custom header is one cell across and as many rows down as it has lines.
    void ApplyToLayout(CPrintPageLayout& layout) const;

    /// The layout the pages are loaded from when the sheet opens; the caller's, not owned. None leaves the pages'
    /// first values.
    CPrintPageLayout* m_pLayout = nullptr;

    /// Makes the pages that the mask asks for and loads all three from m_pLayout, then runs the sheet.
    [[nodiscard]] bool DoModal() override;

    // The pages, made when the sheet first runs; null before.
    [[nodiscard]] CPageSetupLayoutPage* LayoutPage() const { return m_layoutPage; }
    [[nodiscard]] CPageSetupHeaderPage* HeaderPage() const { return m_headerPage; }
    [[nodiscard]] CPageSetupFooterPage* FooterPage() const { return m_footerPage; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <class Page>
    [[nodiscard]] Page* MakePage(std::uint32_t bit);
    void LoadPages(const CPrintPageLayout& layout);

    CPageSetupLayoutPage* m_layoutPage = nullptr;
    CPageSetupHeaderPage* m_headerPage = nullptr;
    CPageSetupFooterPage* m_footerPage = nullptr;
    /// Those that the mask leaves out; the sheet holds the others.
    std::vector<std::unique_ptr<CPropertyPage>> m_unshownPages;
    std::uint32_t m_nPageMask;
};

/// The pages of CPrintPageSetupSheet, as bits of its page mask.
namespace PageSetupPage {
inline constexpr std::uint32_t Layout = 1;
inline constexpr std::uint32_t Header = 2;
inline constexpr std::uint32_t Footer = 4;
inline constexpr std::uint32_t All = Layout | Header | Footer;
} // namespace PageSetupPage

} // namespace kvx
