#include "print/setup/PageSetupSheet.h"

#include "print/PageLayout.h"
#include "print/setup/FooterPage.h"
#include "print/setup/HeaderPage.h"
#include "print/setup/LayoutPage.h"
#include "res/strings/Print.h"

#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace kvx {
namespace {

/// The lines of a custom header, each a row of the printed band. A newline at the end starts no line of its own.
int CountLines(const QString& text)
{
    if (text.isEmpty())
        return 0;
    return static_cast<int>(text.count(u'\n')) + (text.endsWith(u'\n') ? 0 : 1);
}

} // namespace

CPrintPageSetupSheet::CPrintPageSetupSheet(QWidget* parent)
    : CPropertySheet(Str::PageSetupTitle, parent), m_nPageMask(PageSetupPage::All)
{
    // The caller applies the choices after OK, and not before: there is nothing for Apply to do.
    Buttons().button(QDialogButtonBox::Apply)->hide();
}

CPrintPageSetupSheet::~CPrintPageSetupSheet() = default;

template <class Page>
Page* CPrintPageSetupSheet::MakePage(std::uint32_t bit)
{
    if ((m_nPageMask & bit) != 0)
        return &AddPage<Page>();
    // A page that is not shown still holds what it was loaded with, for ApplyToLayout to give back.
    return static_cast<Page*>(m_unshownPages.emplace_back(std::make_unique<Page>()).get());
}

bool CPrintPageSetupSheet::DoModal()
{
    if (!m_layoutPage) {
        m_layoutPage = MakePage<CPageSetupLayoutPage>(PageSetupPage::Layout);
        m_headerPage = MakePage<CPageSetupHeaderPage>(PageSetupPage::Header);
        m_footerPage = MakePage<CPageSetupFooterPage>(PageSetupPage::Footer);
    }
    if (m_pLayout)
        LoadPages(*m_pLayout);
    return CPropertySheet::DoModal();
}

void CPrintPageSetupSheet::showEvent(QShowEvent* event)
{
    CPropertySheet::showEvent(event);
    const QWidget* owner = parentWidget();
    if (event->spontaneous() || !owner)
        return;
    // Its size as laid out, over the middle of the window it belongs to.
    QRect frame = frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    move(frame.topLeft());
}

void CPrintPageSetupSheet::LoadPages(const CPrintPageLayout& layout)
{
    m_layoutPage->m_nRows = layout.m_nRows;
    m_layoutPage->m_nColumns = layout.m_nColumns;
    m_layoutPage->m_bBorders = layout.m_bBorders;
    m_layoutPage->m_bAnnotations = layout.m_bAnnotations;
    m_layoutPage->m_bPortrait = !layout.m_bLandscape;

    m_headerPage->m_nMode = layout.m_nHeaderMode;
    m_headerPage->m_nAlignment = layout.m_nHeaderAlign;
    m_headerPage->m_strText = layout.m_strHeader;
    m_headerPage->m_nGridColumns = layout.m_nHeaderColumns;
    m_headerPage->m_nGridRows = layout.m_nHeaderRows;
    m_headerPage->m_strFaceName = layout.m_strFaceName;
    m_headerPage->m_nPointSize = layout.m_nPointSize;
    m_headerPage->m_nPageCount = layout.m_nPageCount;

    m_footerPage->m_nMode = layout.m_nFooterMode;
    m_footerPage->m_nAlignment = layout.m_nFooterAlign;
    m_footerPage->m_strText = layout.m_strFooter;
}

void CPrintPageSetupSheet::ApplyToLayout(CPrintPageLayout& layout) const
{
    // A sheet that never ran has chosen nothing.
    if (!m_layoutPage)
        return;
    layout.m_nColumns = m_layoutPage->m_nColumns;
    layout.m_nRows = m_layoutPage->m_nRows;
    layout.m_nPagesPerSheet = layout.m_nColumns * layout.m_nRows;
    layout.m_bBorders = m_layoutPage->m_bBorders;
    layout.m_bAnnotations = m_layoutPage->m_bAnnotations;

    layout.m_strHeader = m_headerPage->m_strText;
    layout.m_nHeaderMode = m_headerPage->m_nMode;
    if (layout.m_nHeaderMode == static_cast<int>(BandMode::Custom)) {
        // The band prints a custom text one line a row, in a single cell across.
        layout.m_nHeaderColumns = 1;
        layout.m_nHeaderRows = std::max(CountLines(layout.m_strHeader), 1);
    } else {
        layout.m_nHeaderColumns = m_headerPage->m_nGridColumns;
        layout.m_nHeaderRows = m_headerPage->m_nGridRows;
    }
    layout.m_strFaceName = m_headerPage->m_strFaceName;
    layout.m_nPointSize = m_headerPage->m_nPointSize;

    layout.m_strFooter = m_footerPage->m_strText;
    layout.m_nFooterMode = m_footerPage->m_nMode;
    layout.SetBandAlignments(m_headerPage->m_nAlignment, m_footerPage->m_nAlignment);
}

} // namespace kvx
