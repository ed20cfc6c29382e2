/*
 * Builds the General page and ties its controls to the public fields that the sheet loads and
 * saves. OnInitDialog shows the fields, so they must be set before it runs. The radio buttons, the
 * check box and the language list then write their fields as soon as they change, while the reject
 * text waits for OnApply.
 */
#include "ocr/dialogs/OcrSetupSheet.h"

#include "res/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kvx {

COcrSetupOptionPage::COcrSetupOptionPage()
    : CPropertyPage(QStringLiteral("General")), m_automatic(new QRadioButton(QStringLiteral("A&utomatic recognition"))),
      m_manual(new QRadioButton(QStringLiteral("&Manually select areas"))),
      m_allPages(new QCheckBox(QStringLiteral("A&pply selected areas to all pages"))), m_languages(new QComboBox),
      m_reject(new QLineEdit)
{
    auto* recognition = new QGroupBox(QStringLiteral("Recognition"));
    auto* choices = new QVBoxLayout(recognition);
    choices->addWidget(m_automatic);
    choices->addWidget(m_manual);
    // The check box belongs to the manual choice, under which it stands indented.
    auto* indented = new QVBoxLayout;
    indented->setContentsMargins(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) * 2, 0, 0, 0);
    indented->addWidget(m_allPages);
    choices->addLayout(indented);

    auto* languageLabel = new QLabel(QStringLiteral("&Language:"));
    languageLabel->setBuddy(m_languages);
    auto* rejectLabel = new QLabel(QStringLiteral("&Reject character:"));
    rejectLabel->setBuddy(m_reject);
    m_languages->setMinimumContentsLength(16);
    m_reject->setMaximumWidth(m_reject->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 4);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* fields = new QFormLayout(options);
    fields->addRow(languageLabel, m_languages);
    fields->addRow(rejectLabel, m_reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(recognition);
    page->addWidget(options);
    page->addStretch(1);

    // `clicked` ignores changes made by code, so the setChecked calls in this class cannot set off
    // these handlers. The language signal does follow such changes and has to be blocked while the
    // list is filled.
    connect(m_automatic, &QRadioButton::clicked, this, &COcrSetupOptionPage::OnAutomatic);
    connect(m_manual, &QRadioButton::clicked, this, &COcrSetupOptionPage::OnManual);
    connect(m_allPages, &QCheckBox::clicked, this, &COcrSetupOptionPage::OnAllPages);
    connect(m_languages, &QComboBox::currentIndexChanged, this, &COcrSetupOptionPage::OnLanguage);
}

void COcrSetupOptionPage::OnInitDialog()
{
    const bool manual = m_manualAreas != 0;
    (manual ? m_manual : m_automatic)->setChecked(true);
    m_allPages->setEnabled(manual);
    // In automatic mode the box is not set from m_applyToAllPages; OnManual does that once manual
    // areas are chosen.
    if (manual)
        m_allPages->setChecked(m_applyToAllPages != 0);
    // Adding the first item selects row 0, which would call OnLanguage and reset m_language to 0
    // before it is checked below.
    const QSignalBlocker filling(m_languages);
    m_languages->clear();
    m_languages->addItem(Str::OcrLanguageEnglish);
    // A language outside the list shows no selection but is kept: with one row, m_language 3 gives
    // index -1 and stays 3 unless the user picks a row.
    m_languages->setCurrentIndex(m_language >= 0 && m_language < m_languages->count() ? m_language : -1);
    m_reject->setText(m_rejectText);
    SetModified(false);
}

void COcrSetupOptionPage::OnApply()
{
    // Stored whole; the sheet takes only the first character when it saves.
    m_rejectText = m_reject->text();
    SetModified(false);
}

void COcrSetupOptionPage::OnAutomatic()
{
    // The check mark stays, for when manual areas are chosen again.
    m_allPages->setEnabled(false);
    m_manualAreas = 0;
    SetModified();
}

void COcrSetupOptionPage::OnManual()
{
    m_allPages->setEnabled(true);
    // Sets the box from the field, so that the two agree before OnAllPages can toggle them.
    m_allPages->setChecked(m_applyToAllPages != 0);
    m_manualAreas = 1;
    SetModified();
}

void COcrSetupOptionPage::OnAllPages()
{
    // The field is toggled rather than read from the box, and the box is then set from it. Any
    // nonzero value turns into 0, and 0 into 1.
    m_applyToAllPages = m_applyToAllPages != 0 ? 0 : 1;
    m_allPages->setChecked(m_applyToAllPages != 0);
}

void COcrSetupOptionPage::OnLanguage(int row)
{
    // Row -1, no selection, must not replace the stored language.
    if (row >= 0)
        m_language = row;
}

} // namespace kvx
