/*
 * Runs a modal window that leads through a stack of pages. Pages are added first; DoModal then
 * disables the owner, shows the first page and waits for the end. Next and Previous both go
 * through TurnTo, while Done and Cancel report to the page in sight alone and close the window.
 * m_current is an index into m_pages, and the buttons must be updated after each change of the
 * index or the page count.
 */
#include "cover/Wizard.h"

#include "platform/docview/Application.h"
#include "platform/window/Modal.h"
#include "res/Strings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <kvxview/Application.h>

namespace kvx {

CWizardPage::CWizardPage(const QString& title) : m_title(title) {}

GDWizard::GDWizard(const QString& title, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_owner(owner), m_stack(new QStackedWidget)
{
    // The wizard has no parent: disabling the owner would disable it too.
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* pageArea = new QFrame;
    pageArea->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* pageLayout = new QVBoxLayout(pageArea);
    pageLayout->setContentsMargins(1, 1, 1, 1);
    pageLayout->addWidget(m_stack);
    layout->addWidget(pageArea, 1);

    auto* buttons = new QHBoxLayout;
    m_done = AddButton(Str::WizardDone, DoneId);
    m_cancel = AddButton(Str::WizardCancel, CancelId);
    m_next = AddButton(Str::WizardNext, NextId);
    m_previous = AddButton(Str::WizardPrevious, PreviousId);
    for (QPushButton* button : {m_done, m_cancel, m_next, m_previous})
        buttons->addWidget(button);
    buttons->addStretch(1);
    // The buttons were made without a parent; adding their row to the window's layout makes them
    // children of the wizard, which then deletes them.
    layout->addLayout(buttons);
    // Enter presses the focused button, and Done while no button has the focus.
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, this, &GDWizard::OnDone);
    connect(m_cancel, &QPushButton::clicked, this, &GDWizard::reject);
    connect(m_next, &QPushButton::clicked, this, &GDWizard::OnNext);
    connect(m_previous, &QPushButton::clicked, this, &GDWizard::OnPrevious);
    setSizeGripEnabled(false);
    UpdateButtons();
}

GDWizard::~GDWizard() = default;

QPushButton* GDWizard::AddButton(const QString& text, int id)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(true);
    return button;
}

void GDWizard::AddPage(CWizardPage* page)
{
    m_pages.push_back(page);
    // The stack becomes the page's parent and deletes it, so m_pages holds plain pointers that
    // only keep the order.
    m_stack->addWidget(page);
    UpdateButtons();
}

// Null only while there are no pages: m_current is set to 0 or to an index that TurnTo has
// checked, so it is never negative.
CWizardPage* GDWizard::GetCurrentPage() const
{
    return m_current < GetPageCount() ? m_pages[static_cast<std::size_t>(m_current)] : nullptr;
}

int GDWizard::DoModal()
{
    QWidget* owner = m_owner;
    if (!owner) {
        if (const CWinApp* app = GetApp())
            owner = app->GetMainWindow();
    }
    // Lives until DoModal returns, which keeps the owner disabled for the whole modal run. The
    // top-level window is taken, as the owner may be a widget inside it.
    const CWindowDisabler disabled(owner ? owner->window() : nullptr);
    m_current = 0;
    if (CWizardPage* first = GetCurrentPage()) {
        m_stack->setCurrentWidget(first);
        first->OnActivate();
    }
    UpdateButtons();
    const int result = RunModalDialog(*this);
    // Any result other than Done counts as Cancel, including QDialog's own Rejected, which is 0.
    return result == Done ? Done : Cancel;
}

void GDWizard::OnNext()
{
    TurnTo(m_current + 1);
}

void GDWizard::OnPrevious()
{
    TurnTo(m_current - 1);
}

// The page being left must validate in both directions, so Previous is refused too while its
// values are wrong. It is deactivated before the index moves, and the new page is activated once
// it is the one shown.
void GDWizard::TurnTo(int index)
{
    CWizardPage* page = GetCurrentPage();
    if (!page || index < 0 || index >= GetPageCount() || !page->Validate())
        return;
    page->OnDeactivate();
    m_current = index;
    CWizardPage* next = GetCurrentPage();
    m_stack->setCurrentWidget(next);
    next->OnActivate();
    UpdateButtons();
}

void GDWizard::UpdateButtons()
{
    // With four pages Next goes off at index 3, since 3 + 1 is not below 4. With none or one both
    // buttons are off.
    m_next->setEnabled(m_current + 1 < GetPageCount());
    m_previous->setEnabled(m_current > 0);
}

void GDWizard::OnDone()
{
    CWizardPage* page = GetCurrentPage();
    if (page && !page->Validate())
        return;
    // Earlier pages hear nothing here; they took their values in Validate when they were left.
    if (page)
        page->OnOK();
    done(Done);
}

// Esc and the close box arrive here as well as the Cancel button, so the page hears of each.
// Nothing is validated.
void GDWizard::reject()
{
    if (CWizardPage* page = GetCurrentPage())
        page->OnCancel();
    done(Cancel);
}

} // namespace kvx
