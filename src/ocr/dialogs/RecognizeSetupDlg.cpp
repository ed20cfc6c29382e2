/*
 * Lets the user keep recognised text in the receive log or save it to a folder in a chosen format.
 * OnInitDialog shows the caller's three values and ends in OnStore or OnSave, the same handlers
 * that the radio buttons call, so the choice and the enabled controls agree from the start. The
 * save choice changes with each click, but the path and format are read from the controls only in
 * OnOK, so the values belong together only after OK.
 */
#include "ocr/dialogs/RecognizeSetupDlg.h"

#include "doc/dialogs/BaseFileDialog.h"
#include "ocr/settings/OcrFormats.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {

CRecognizeSetupDlg::CRecognizeSetupDlg(QWidget* owner)
    : CDialog(QStringLiteral("Recognize Setup"), owner),
      m_store(new QRadioButton(QStringLiteral("&Store text in Receive Log"))),
      m_save(new QRadioButton(QStringLiteral("Save te&xt to file"))), m_formats(new QComboBox),
      m_pathField(new QLineEdit), m_select(new QPushButton(QStringLiteral("Se&lect...")))
{
    auto* formatLabel = new QLabel(QStringLiteral("F&ile format:"));
    formatLabel->setBuddy(m_formats);
    auto* pathLabel = new QLabel(QStringLiteral("&Path:"));
    pathLabel->setBuddy(m_pathField);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pathField, 1);
    pathRow->addWidget(m_select);

    auto* fields = new QFormLayout;
    fields->addRow(formatLabel, m_formats);
    fields->addRow(pathLabel, pathRow);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* inner = new QVBoxLayout(options);
    inner->addWidget(m_store);
    inner->addWidget(m_save);
    inner->addLayout(fields);
    Content().addWidget(options);

    m_pathField->setMinimumWidth(m_pathField->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    // setChecked does not emit `clicked`, so OnStore and OnSave can check their own button without
    // being called again.
    connect(m_store, &QRadioButton::clicked, this, &CRecognizeSetupDlg::OnStore);
    connect(m_save, &QRadioButton::clicked, this, &CRecognizeSetupDlg::OnSave);
    connect(m_select, &QPushButton::clicked, this, &CRecognizeSetupDlg::OnSelect);
}

void CRecognizeSetupDlg::OnInitDialog()
{
    if (!m_path.isEmpty())
        m_pathField->setText(m_path);
    // Clearing first keeps a second run of the same dialog from listing the formats twice.
    m_formats->clear();
    // Row 0 stands when no format has the caller's code.
    int selected = 0;
    for (int row = 0; row < OcrFormatCount(); ++row) {
        const int code = OcrFormatCode(row);
        m_formats->addItem(OcrFormatName(code), code);
        if (code == m_formatCode)
            selected = row;
    }
    m_formats->setCurrentIndex(selected);
    // Any choice other than 0 counts as saving, and OnSave turns it into 1.
    if (m_saveChoice == 0)
        OnStore();
    else
        OnSave();
}

bool CRecognizeSetupDlg::OnOK()
{
    // The path is taken for both choices, since a disabled field keeps its text.
    m_path = m_pathField->text();
    // With an empty list the index is -1 and the caller's code is kept.
    if (m_formats->currentIndex() >= 0)
        m_formatCode = static_cast<std::uint16_t>(m_formats->currentData().toInt());
    // Must follow the read above, which would otherwise put the list's code back in place of 0.
    if (m_saveChoice == 0)
        m_formatCode = 0;
    return true;
}

void CRecognizeSetupDlg::OnStore()
{
    m_saveChoice = 0;
    m_store->setChecked(true);
    EnableFileControls(false);
}

void CRecognizeSetupDlg::OnSave()
{
    m_saveChoice = 1;
    m_save->setChecked(true);
    EnableFileControls(true);
}

void CRecognizeSetupDlg::OnSelect()
{
    CBaseFileDialog picker(true, {}, this, QStringLiteral("Select Folder"));
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    // The picker starts from the path last set or confirmed with OK, not from text typed into the
    // field since.
    if (!m_path.isEmpty())
        picker.setDirectory(m_path);
    // A cancelled picker leaves the field as it was.
    if (picker.DoModal())
        m_pathField->setText(picker.GetPathName());
}

void CRecognizeSetupDlg::EnableFileControls(bool enable)
{
    // These controls matter only when text is saved; disabling them keeps their contents for a
    // change back to saving.
    m_select->setEnabled(enable);
    m_formats->setEnabled(enable);
    m_pathField->setEnabled(enable);
}

} // namespace kvx
