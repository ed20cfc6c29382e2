/*
 * Asks what a new cover starts from and then runs the cover wizard with the pages that suit the
 * answer. NewCoverFromDesign shows the list first, because the choice decides which pages the
 * wizard gets, and DoNewCVPFile offers the same sequence as a plain function with a BOOL result.
 */
#include "cover/NewCoverTemplateDlg.h"

#include "cover/CoverWizard.h"
#include "doc/MutantDocTemplate.h"
#include "res/Strings.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <kvxview/Cover.h>
#include <kvxview/Templates.h>

namespace kvx {

CNewCoverTemplateDlg::CNewCoverTemplateDlg(QWidget* owner)
    : CDialog(Str::NewCoverTemplateTitle, owner), m_list(new QListWidget)
{
    m_list->setObjectName(QStringLiteral("14142"));
    Content().addWidget(m_list);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CNewCoverTemplateDlg::accept);
}

void CNewCoverTemplateDlg::OnInitDialog()
{
    m_list->clear();
    for (const StringId name : Str::CoverDesignNames)
        m_list->addItem(name);
    m_list->setCurrentRow(OwnDesign);
    m_list->setFocus();
}

bool CNewCoverTemplateDlg::OnOK()
{
    // Without a current row the list reports -1, which is raised to 0, a design of one's own.
    m_nTemplate = std::max(m_list->currentRow(), OwnDesign);
    return true;
}

bool NewCoverFromDesign()
{
    CNewCoverTemplateDlg list(nullptr);
    if (!list.DoModal())
        return false;
    const bool ownDesign = list.m_nTemplate == CNewCoverTemplateDlg::OwnDesign;
    CVPWizard wizard(nullptr);
    wizard.AddPage(new CWizPageSize);
    // A design of one's own gets two pages, size and language; a listed one gets four.
    if (!ownDesign)
        wizard.AddPage(new CWizStyle);
    wizard.AddPage(new CWizLanguage);
    if (!ownDesign)
        wizard.AddPage(new CWizBorder);
    // The listed designs have no cover page files yet, so only a design of one's own has something to open. The
    // wizard's choices shape nothing so far.
    if (wizard.DoModal() == GDWizard::Done && ownDesign) {
        if (CMutantDocTemplate* designer = GetCoverTemplatePtr())
            (void)designer->OpenDocumentFile(std::nullopt, true);
    }
    // Also reached when the wizard was cancelled, so true does not mean that a cover was opened.
    return true;
}

} // namespace kvx

BOOL DoNewCVPFile(void)
{
    return kvx::NewCoverFromDesign() ? TRUE : FALSE;
}
