/*
 * Turns the choice of an area and a degree into one despeckle pass over the current page. The
 * opening state depends on whether the view has an image area, and OnOK() reads the buttons back
 * into a page rectangle and a level. That level is worked out from the degree stored in the page
 * as well as from the choice, so the same button can ask for a different level on a later pass.
 */
#include "view/views/CleanupDlg.h"

#include "doc/fax/Group3Doc.h"
#include "platform/window/WaitCursor.h"
#include "view/imaging/DespeckleArea.h"
#include "view/views/Group3View.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {

namespace {

// The box has no parent until the caller's layout takes it in. The button group is no widget and
// no layout adopts it, so `owner` has to own it.
QGroupBox* Group(const QString& title, std::initializer_list<QRadioButton*> buttons, QWidget* owner)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* button : buttons) {
        layout->addWidget(button);
        group->addButton(button);
    }
    return box;
}

} // namespace

CCleanupDlg::CCleanupDlg(CGroup3View& view)
    : CDialog(tr("Cleanup"), &view), m_view(view), m_entirePage(new QRadioButton(tr("&Entire page"))),
      m_visiblePortion(new QRadioButton(tr("&Visible portion"))),
      m_selectedArea(new QRadioButton(tr("&Selected area"))), m_light(new QRadioButton(tr("&Light"))),
      m_medium(new QRadioButton(tr("&Medium"))), m_heavy(new QRadioButton(tr("&Heavy")))
{
    auto* row = new QHBoxLayout;
    row->addWidget(Group(tr("&Area"), {m_entirePage, m_visiblePortion, m_selectedArea}, this));
    row->addWidget(Group(tr("&Degree"), {m_light, m_medium, m_heavy}, this));
    Content().addLayout(row);
}

void CCleanupDlg::OnInitDialog()
{
    m_medium->setChecked(true);
    if (m_view.GetBitBox()) {
        m_selectedArea->setChecked(true);
        m_selectedArea->setFocus();
    } else {
        m_selectedArea->setEnabled(false);
        m_entirePage->setChecked(true);
    }
}

bool CCleanupDlg::OnOK()
{
    CGroup3Doc* document = m_view.GetDocument();
    CPage* page = document ? document->GetCurrentPage() : nullptr;
    // Without a page OK still succeeds, and Cleaned() stays false.
    if (!page)
        return true;
    const CWaitCursor wait;
    const CSize size = page->GetPageSize();
    // The whole page is the starting value, so "Entire page" needs no branch of its own; it also
    // stands in if the selected area is gone by now. The visible portion adds the scroll position
    // because ClientToDoc() leaves it out.
    CRect area{0, 0, size.cx, size.cy};
    if (m_selectedArea->isChecked() && m_view.GetBitBox())
        area = m_view.GetBitBox()->GetRect();
    else if (m_visiblePortion->isChecked())
        area = m_view.ClientToDoc(m_view.GetClientRect()) + (m_view.ScrollPositionInPage() - CPoint{0, 0});
    const CleanupDegree degree = m_light->isChecked()   ? CleanupDegree::Light
                                 : m_heavy->isChecked() ? CleanupDegree::Heavy
                                                        : CleanupDegree::Medium;
    // Must be read before SetCleanupDegree() below replaces the stored degree.
    const int level = CleanupLevel(page->GetCleanupDegree(), degree);
    m_cleaned = DespeckleArea(page->GetImageList(), document->GetBlockList(), area, level);
    // The page's degree is where the next pass starts from, so a pass that did not run leaves it as it was.
    if (m_cleaned)
        page->SetCleanupDegree(level);
    m_view.Invalidate();
    return true;
}

} // namespace kvx
