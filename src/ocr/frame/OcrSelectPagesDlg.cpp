/*
 * Builds a dialog that shows the page total and the current page read-only and takes a page range
 * from two editable boxes. The public fields carry the values both ways: OnInitDialog copies them
 * into the boxes, so they must be set before the dialog opens, and OnOK reads the range back
 * through LeadingNumber and limits it.
 */
#include "ocr/frame/OcrSelectPagesDlg.h"

#include "res/Strings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace kvx {
namespace {

/// What the C library's atoi reads: blanks, a sign and the digits that follow; anything else ends the number, and a
/// text without digits reads as 0.
int LeadingNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long value = 0;
    // The value stops growing at 2147483648, one past INT_MAX, so a long run of digits cannot
    // overflow. For "-12x" the loop ends at the x with 12, which then becomes -12.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<long long>(value * 10 + (text[at].unicode() - '0'), 1LL << 31);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

QLineEdit* NumberBox(bool readOnly)
{
    auto* box = new QLineEdit;
    box->setReadOnly(readOnly);
    box->setMaxLength(6);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 16);
    return box;
}

} // namespace

CSelectPagesDlg::CSelectPagesDlg(QWidget* owner)
    : CDialog(Str::SelectPagesTitle, owner), m_total(NumberBox(true)), m_current(NumberBox(true)),
      m_from(NumberBox(false)), m_to(NumberBox(false))
{
    auto* counts = new QFormLayout;
    counts->addRow(QStringLiteral("Total pages:"), m_total);
    counts->addRow(QStringLiteral("Current page:"), m_current);
    Content().addLayout(counts);

    auto* range = new QGroupBox(QStringLiteral("Range"));
    auto* row = new QHBoxLayout(range);
    auto* fromLabel = new QLabel(QStringLiteral("&From:"));
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(QStringLiteral("&to"));
    toLabel->setBuddy(m_to);
    row->addWidget(fromLabel);
    row->addWidget(m_from);
    row->addWidget(toLabel);
    row->addWidget(m_to);
    row->addStretch();
    Content().addWidget(range);
    setSizeGripEnabled(false);
}

void CSelectPagesDlg::OnInitDialog()
{
    m_total->setText(QString::number(m_nTotalPages));
    m_current->setText(QString::number(m_nCurrentPage));
    m_from->setText(QString::number(m_nFromPage));
    m_to->setText(QString::number(m_nToPage));
    // The number stands selected, so the first digit typed replaces it.
    m_from->selectAll();
    m_from->setFocus();
}

bool CSelectPagesDlg::OnOK()
{
    // Each number is limited at one end: with 10 pages, "0" and "99" become 1 and 10, while an
    // empty To box reads as 0 and stays 0.
    m_nFromPage = std::max(LeadingNumber(m_from->text()), 1);
    m_nToPage = std::min(LeadingNumber(m_to->text()), m_nTotalPages);
    return true;
}

} // namespace kvx
