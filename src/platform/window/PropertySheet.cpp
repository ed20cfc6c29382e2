/*
 * Runs a set of pages as tabs of one dialog and lets a page be left, or its values applied, only
 * once OnKillActive agrees. m_activePage is the page that last became active by these rules, which
 * during a tab change can differ from the tab Qt shows. Each page's ModifiedChanged leads back to
 * UpdateApplyButton.
 */
#include "platform/window/PropertySheet.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kvx {

CPropertySheet::CPropertySheet(const QString& title, QWidget* owner, int firstPage)
    : CDialog(title, owner), m_tabs(new QTabWidget), m_activePage(firstPage)
{
    m_tabs->setUsesScrollButtons(false);
    Content().addWidget(m_tabs);
    connect(Buttons().addButton(QDialogButtonBox::Apply), &QPushButton::clicked, this, &CPropertySheet::ApplyNow);
}

CPropertyPage& CPropertySheet::AppendPage(std::unique_ptr<CPropertyPage> page)
{
    CPropertyPage& added = *page;
    // The title is read through `added`, as `page` may already have been released when the
    // arguments are evaluated.
    m_tabs->addTab(page.release(), added.windowTitle());
    m_pages.push_back(&added);
    connect(&added, &CPropertyPage::ModifiedChanged, this, &CPropertySheet::UpdateApplyButton);
    return added;
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return static_cast<CPropertyPage*>(m_tabs->widget(index));
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_activePage);
}

bool CPropertySheet::DoModal()
{
    if (m_pages.empty())
        return false;
    // A `firstPage` out of range gives no widget, so the sheet opens on page 0.
    if (!GetActivePage())
        m_activePage = 0;
    m_tabs->setCurrentIndex(m_activePage);

    // Connected only after the first tab is set, so that this does not count as a page change, and
    // dropped on return, so that a second DoModal does not connect twice.
    const QObject whileRunning;
    connect(m_tabs, &QTabWidget::currentChanged, &whileRunning, [this](int index) { ChangePage(index); });
    return CDialog::DoModal();
}

void CPropertySheet::OnInitDialog()
{
    for (CPropertyPage* page : m_pages) {
        page->OnInitDialog();
        // Watching starts after the page has filled its controls, or the filling itself would mark
        // it modified.
        page->WatchControls();
    }
    GetActivePage()->OnSetActive();
    UpdateApplyButton();
}

// Going from tab 0 to tab 2, Qt already shows 2: tab 0 is put back, asked, and only if it agrees
// does 2 come forward. The flag ignores the signals that these two switches send.
void CPropertySheet::ChangePage(int index)
{
    if (m_changingPage)
        return;
    const QScopedValueRollback changing(m_changingPage, true);

    // Qt tells of the change when it is made. The page that is left must be in front should it refuse a field.
    m_tabs->setCurrentIndex(m_activePage);
    if (!GetActivePage()->OnKillActive())
        return;
    m_activePage = index;
    m_tabs->setCurrentIndex(index);
    GetActivePage()->OnSetActive();
}

bool CPropertySheet::OnOK()
{
    return ApplyPages();
}

bool CPropertySheet::ApplyPages()
{
    // Only the page in front is asked; a page left earlier had to agree at that time.
    if (!GetActivePage()->OnKillActive())
        return false;
    for (CPropertyPage* page : m_pages)
        page->OnApply();
    return true;
}

void CPropertySheet::ApplyNow()
{
    if (!ApplyPages())
        return;
    OnApplyNow();
    // Cleared last, so a refused Apply leaves the marks and the button as they were.
    for (CPropertyPage* page : m_pages)
        page->SetModified(false);
}

void CPropertySheet::UpdateApplyButton()
{
    Buttons().button(QDialogButtonBox::Apply)->setEnabled(std::ranges::any_of(m_pages, &CPropertyPage::IsModified));
}

} // namespace kvx
