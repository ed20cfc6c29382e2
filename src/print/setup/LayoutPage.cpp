#include "print/setup/LayoutPage.h"

#include "print/setup/SheetLayoutControls.h"

#include <QVBoxLayout>

namespace kvx {

CPageSetupLayoutPage::CPageSetupLayoutPage() : CPropertyPage(tr("Layout")), m_controls(new CSheetLayoutControls)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_controls);
    // The picker is no standard control, so its choice marks the page itself.
    connect(m_controls, &CSheetLayoutControls::LayoutChosen, this, [this] { SetModified(); });
}

CPageSetupLayoutPage::~CPageSetupLayoutPage() = default;

void CPageSetupLayoutPage::OnInitDialog()
{
    CSheetLayoutControls& controls = *m_controls;
    controls.m_bBorders = m_bBorders;
    controls.m_bAnnotations = m_bAnnotations;
    controls.m_bPortrait = m_bPortrait;
    controls.m_nColumns = m_nColumns;
    controls.m_nRows = m_nRows;
    controls.Initialise();
    // The printer's orientation holds from here on, even if the user never leaves this page.
    m_bPortrait = controls.m_bPortrait;
}

bool CPageSetupLayoutPage::OnKillActive()
{
    const CSheetLayoutControls& controls = *m_controls;
    m_bBorders = controls.m_bBorders;
    m_bAnnotations = controls.m_bAnnotations;
    m_bPortrait = controls.m_bPortrait;
    m_nColumns = controls.m_nColumns;
    m_nRows = controls.m_nRows;
    return CPropertyPage::OnKillActive();
}

} // namespace kvx
