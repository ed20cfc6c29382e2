/*
 * Moves a page number between the caller's m_nPage and a line edit: OnInitDialog copies the fields
 * in, and OnOK copies the number back once ReadInteger has accepted it.
 */
#include "view/bars/GoToPageDialog.h"

#include "res/Strings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kvx {
namespace {

/// The page tabs, whose clicks can name no more pages, set the limit.
constexpr int HighestPage = 999;

} // namespace

CGoToPageDialog::CGoToPageDialog(QWidget* owner)
    : CDialog(Str::GoToPageTitle, owner), m_info(new QLabel), m_page(new QLineEdit)
{
    Content().addWidget(m_info);
    auto* form = new QFormLayout;
    m_page->setMaxLength(4);
    m_page->setMaximumWidth(m_page->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
    form->addRow(QStringLiteral("&Page:"), m_page);
    Content().addLayout(form);
    setSizeGripEnabled(false);
}

void CGoToPageDialog::OnInitDialog()
{
    m_info->setText(m_strInfo);
    m_page->setText(QString::number(m_nPage));
    m_page->selectAll();
    m_page->setFocus();
}

// Without a number from ReadInteger, OnOK returns false and m_nPage keeps the value it had, so a
// refused entry never reaches the caller.
bool CGoToPageDialog::OnOK()
{
    const std::optional<int> page = ReadInteger(*m_page, 1, HighestPage);
    if (!page)
        return false;
    m_nPage = *page;
    return true;
}

} // namespace kvx
