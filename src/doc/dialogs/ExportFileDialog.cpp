/*
 * Turns the file dialog into a folder chooser with a panel for format, name prefix, extension and
 * page range, and hands the outcome to the caller as an ExportRequest. AskForExport sets the page
 * numbers, runs DoModal and then reads the getters. In between, OnInitDialog fills the controls,
 * and OnFileNameOK copies them into the members or refuses to close. Pages count from 1 inside the
 * dialog and from 0 in the request; AskForExport converts both ways.
 */
#include "doc/dialogs/ExportFileDialog.h"

#include "platform/window/MessageBox.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "support/TextUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace kvx {
namespace {

// One entry of the format list: the name shown, the kind of file it stands for, and the extension
// proposed with it.
struct ExportFormat {
    StringId name;
    FileKind kind;
    StringId extension;
};

/// In the order of the list, which is not sorted.
constexpr std::array ExportFormats{
    ExportFormat{Str::FormatTiff, FileKind::Tiff, Str::ExtensionTiff},
    ExportFormat{Str::FormatBmp, FileKind::Bmp, Str::ExtensionBmp},
    ExportFormat{Str::FormatPcx, FileKind::Pcx, Str::ExtensionPcx},
    ExportFormat{Str::FormatFxs, FileKind::Native, Str::ExtensionFxs},
};

/// The widgets of the standard dialog that name a file, which an export has none of.
constexpr std::array FileNameWidgets{"fileNameLabel", "fileNameEdit", "fileTypeLabel", "fileTypeCombo"};

} // namespace

CExportFileDialog::CExportFileDialog(QWidget* parent, const QString& title)
    : CBaseFileDialog(true, {}, parent, title), m_format(new QComboBox), m_prefixEdit(new QLineEdit),
      m_extensionEdit(new QLineEdit), m_allPages(new QRadioButton(QStringLiteral("&All pages"))),
      m_fromPage(new QRadioButton(QStringLiteral("F&rom page"))), m_fromEdit(new QLineEdit), m_toEdit(new QLineEdit),
      m_selectedArea(new QRadioButton(QStringLiteral("&Selected area"))),
      m_mergeBox(new QCheckBox(QStringLiteral("&Merge annotation")))
{
    m_format->setObjectName("format");
    m_prefixEdit->setObjectName("prefix");
    m_extensionEdit->setObjectName("extension");
    m_fromEdit->setObjectName("from");
    m_toEdit->setObjectName("to");
    m_mergeBox->setObjectName("merge");
    // Replaces the ExistingFile mode that the base sets for an opening dialog. The accepted path
    // is then a folder, which is why GetFolder() can return GetPathName().
    setFileMode(Directory);
    setOption(ShowDirsOnly);
    for (const char* name : FileNameWidgets) {
        // These are object names inside Qt's own dialog, so one that is not found is skipped.
        if (auto* widget = findChild<QWidget*>(name))
            widget->hide();
    }
    setLabelText(Accept, Str::ExportButton);

    auto* file = new QGroupBox(QStringLiteral("File"));
    auto* fileForm = new QFormLayout(file);
    fileForm->addRow(QStringLiteral("&Format:"), m_format);
    fileForm->addRow(QStringLiteral("&Prefix:"), m_prefixEdit);
    fileForm->addRow(QStringLiteral("&Extension:"), m_extensionEdit);
    m_prefixEdit->setMaxLength(MaxPrefix);
    m_extensionEdit->setMaxLength(3);
    for (const ExportFormat& format : ExportFormats)
        m_format->addItem(format.name);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsGrid = new QGridLayout(options);
    optionsGrid->addWidget(m_allPages, 0, 0, 1, 4);
    optionsGrid->addWidget(m_fromPage, 1, 0);
    optionsGrid->addWidget(m_fromEdit, 1, 1);
    auto* to = new QLabel(QStringLiteral("&to"));
    to->setBuddy(m_toEdit);
    optionsGrid->addWidget(to, 1, 2);
    optionsGrid->addWidget(m_toEdit, 1, 3);
    optionsGrid->addWidget(m_selectedArea, 2, 0, 1, 4);
    for (QLineEdit* edit : {m_fromEdit, m_toEdit}) {
        edit->setMaxLength(4);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
    }

    QVBoxLayout& panel = Panel();
    panel.addWidget(file);
    panel.addWidget(options);
    panel.addWidget(m_mergeBox);
    panel.addStretch();

    // Connected after the list is filled, so that adding the first format does not run the slot.
    // The radio buttons are connected by clicked, which setChecked() does not emit; code that
    // checks one must set the state of the fields itself.
    connect(m_format, &QComboBox::currentIndexChanged, this, &CExportFileDialog::SetExportDialogExtension);
    connect(m_allPages, &QRadioButton::clicked, this, &CExportFileDialog::OnBnClickedPrintAll);
    connect(m_fromPage, &QRadioButton::clicked, this, &CExportFileDialog::OnBnClickedPrintSel);
    connect(m_selectedArea, &QRadioButton::clicked, this, &CExportFileDialog::OnBnClickedExportSelected);
}

void CExportFileDialog::OnInitDialog()
{
    // The settings may name a format by the beginning of its name; only the user's own edits write it.
    const QString type = g_IniFile.GetString(IniSection::Viewer, IniKey::ExportType);
    // Without a setting the first format is chosen. Otherwise the first name that begins with the
    // setting wins, and a setting that fits none leaves -1, which empties the choice;
    // UpdateExportDialogExtension() then falls back on the native format.
    int chosen = 0;
    if (!type.isEmpty()) {
        chosen = -1;
        for (int index = 0; index < m_format->count() && chosen < 0; ++index) {
            if (m_format->itemText(index).startsWith(type, Qt::CaseInsensitive))
                chosen = index;
        }
    }
    m_format->setCurrentIndex(chosen);

    // The range starts as the current page alone: on page 3 both fields say 3.
    m_startPage = m_endPage = m_currentPage;
    m_fromEdit->setText(QString::number(m_startPage));
    m_toEdit->setText(QString::number(m_endPage));
    if (m_selectAvailable) {
        m_selectedArea->setChecked(true);
        // Called by hand, since checking the button from code does not run its handler. The other
        // branch needs no call, because the page fields are enabled from the start.
        OnBnClickedExportSelected();
    } else {
        m_selectedArea->setEnabled(false);
        m_fromPage->setChecked(true);
    }
    // Needed even after setCurrentIndex(), which signals nothing when the index stays the same, as
    // when the first format is chosen again. The extension field would then stay empty.
    SetExportDialogExtension();
}

// Looks the chosen format up by its displayed text; the native values set first remain when
// nothing matches. The extension field is left alone, so that OnFileNameOK() can call this without
// losing what the user typed there.
void CExportFileDialog::UpdateExportDialogExtension()
{
    m_extension = Str::ExtensionFxs;
    m_imageType = FileKind::Native;
    for (const ExportFormat& format : ExportFormats) {
        if (m_format->currentText() == format.name.Text()) {
            m_extension = format.extension;
            m_imageType = format.kind;
        }
    }
}

void CExportFileDialog::SetExportDialogExtension()
{
    UpdateExportDialogExtension();
    m_extensionEdit->setText(m_extension);
}

// The locked fields show the full range for information. OnFileNameOK() does not read them in this
// mode, and the request keeps the whole document.
void CExportFileDialog::OnBnClickedPrintAll()
{
    m_fromEdit->setText(QString::number(1));
    m_toEdit->setText(QString::number(m_totalPages));
    m_fromEdit->setEnabled(false);
    m_toEdit->setEnabled(false);
    m_mergeBox->setEnabled(true);
}

void CExportFileDialog::OnBnClickedPrintSel()
{
    m_fromEdit->setEnabled(true);
    m_toEdit->setEnabled(true);
    m_fromEdit->setFocus();
    m_fromEdit->selectAll();
    m_mergeBox->setEnabled(true);
}

// A tick in the merge box stays visible while the box is disabled, but OnFileNameOK() counts it as
// no merge.
void CExportFileDialog::OnBnClickedExportSelected()
{
    m_fromEdit->setEnabled(false);
    m_toEdit->setEnabled(false);
    m_mergeBox->setEnabled(false);
}

// Checks the controls and copies them into the members that the getters return. A refusal beeps,
// moves the focus to the field at fault and returns false, which keeps done() from closing the
// dialog. Members set before a refusal keep their new values until the next attempt, so they count
// only once the dialog is accepted.
bool CExportFileDialog::OnFileNameOK()
{
    m_prefix = m_prefixEdit->text().left(MaxPrefix);
    if (m_prefix.isEmpty()) {
        MessageBeep();
        m_prefixEdit->setFocus();
        return false;
    }
    // Called for the image type. The extension it sets is replaced at once by the text of the
    // field, so the user may give a format another extension than its own.
    UpdateExportDialogExtension();
    m_extension = m_extensionEdit->text().left(3);

    m_exportAll = m_exportPages = m_exportSelArea = false;
    if (m_fromPage->isChecked()) {
        m_exportPages = true;
        m_startPage = ParseDecimalNumber(m_fromEdit->text().left(4));
        m_endPage = ParseDecimalNumber(m_toEdit->text().left(4));
        // The range must lie within 1 to the page count and not run backwards. With 10 pages, 3 to
        // 7 passes, while 0 to 5, 7 to 3 and 8 to 11 are refused.
        if (m_startPage < 1 || m_startPage > m_endPage || m_endPage > m_totalPages) {
            MessageBeep();
            m_fromEdit->setFocus();
            m_fromEdit->selectAll();
            return false;
        }
    } else if (m_selectedArea->isChecked()) {
        m_exportSelArea = true;
    } else {
        m_exportAll = true;
    }
    m_merge = m_mergeBox->isEnabled() && m_mergeBox->isChecked();
    return true;
}

std::optional<ExportRequest> AskForExport(QWidget* owner, int pageCount, int currentPage,
                                          std::optional<CRect> selectedArea, const QString& folder)
{
    CExportFileDialog dialog(owner, Str::ExportTitle);
    dialog.SetTotalPages(pageCount);
    // From the caller's count from 0 to the dialog's count from 1.
    dialog.SetCurrentPage(currentPage + 1);
    dialog.SetSelectAvailable(selectedArea.has_value());
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (!dialog.DoModal())
        return std::nullopt;

    // The range starts as the whole document, 0 to 9 for 10 pages. It stays so for all pages and
    // also for a selected area, which is told apart by `area` being set.
    ExportRequest request{.directory = dialog.GetFolder(),
                          .prefix = dialog.GetPrefix(),
                          .extension = dialog.GetExtension(),
                          .format = dialog.GetImageType(),
                          .firstPage = 0,
                          .lastPage = pageCount - 1,
                          .merge = dialog.GetMerge()};
    if (dialog.GetExportSelArea()) {
        request.area = selectedArea;
    } else if (dialog.GetExportPages()) {
        // Back to counting from 0: pages 3 to 7 in the dialog become 2 to 6.
        request.firstPage = dialog.GetStartPage() - 1;
        request.lastPage = dialog.GetEndPage() - 1;
    }
    return request;
}

} // namespace kvx
