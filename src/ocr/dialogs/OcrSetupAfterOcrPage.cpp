/*
 * Builds the page that decides what becomes of recognised text, and keeps its public fields in
 * step with its controls. OnInitDialog copies the fields into the controls, so they must be set
 * before it runs. After that a radio button writes m_action at once, and the format list writes
 * m_formatCode through OnFormat or FillFormats. Text typed for the file and the program reaches
 * m_outputFile and m_program only in OnApply.
 */
#include "ocr/dialogs/OcrSetupSheet.h"

#include "doc/dialogs/BaseFileDialog.h"
#include "ocr/settings/OcrFormats.h"
#include "ocr/settings/OcrSettings.h"
#include "res/Strings.h"
#include "support/IniFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace kvx {
namespace {

// Plain int copies of the enum values, because m_action is an integer that may hold a value
// outside the enum until OnInitDialog has checked it.
constexpr int EditText = static_cast<int>(AfterOcrAction::EditText);
constexpr int CopyToClipboard = static_cast<int>(AfterOcrAction::CopyToClipboard);
constexpr int SaveToFile = static_cast<int>(AfterOcrAction::SaveToFile);

// The mnemonic in `text` moves the focus to `buddy`: "&File name:" makes Alt+F reach the file name
// box.
QLabel* BuddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

/// The row of the output file filter, from 1, that offers files of `extension`.
int FilterRowOf(const QString& extension)
{
    // The match is case-sensitive, and an extension not named here, the empty one included, gives
    // row 4.
    if (extension == u"txt")
        return 1;
    if (extension == u"doc")
        return 2;
    if (extension == u"rtf")
        return 3;
    return 4;
}

} // namespace

// The labels are made in the body because each needs its buddy to exist. The three radio buttons
// end up in the same group box, which is what makes them exclude one another. The format list
// stays empty until OnInitDialog fills it.
COcrSetupAfterOcrPage::COcrSetupAfterOcrPage()
    : CPropertyPage(QStringLiteral("After Recognition")),
      m_edit(new QRadioButton(QStringLiteral("Interactive text &edit"))),
      m_clipboard(new QRadioButton(QStringLiteral("&Copy text to Clipboard"))),
      m_file(new QRadioButton(QStringLiteral("&Save text to file"))), m_fileField(new QLineEdit),
      m_fileSelect(new QPushButton(QStringLiteral("Se&lect..."))), m_programField(new QLineEdit),
      m_programSelect(new QPushButton(QStringLiteral("Selec&t..."))), m_formats(new QComboBox)
{
    m_fileLabel = BuddyLabel(QStringLiteral("&File name:"), m_fileField);
    m_programLabel = BuddyLabel(QStringLiteral("&Run program:"), m_programField);
    m_formatLabel = BuddyLabel(QStringLiteral("F&ormat:"), m_formats);
    m_fileField->setMinimumWidth(m_fileField->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    m_formats->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* fields = new QGridLayout;
    fields->addWidget(m_fileLabel, 0, 0);
    fields->addWidget(m_fileField, 0, 1);
    fields->addWidget(m_fileSelect, 0, 2);
    fields->addWidget(m_programLabel, 1, 0);
    fields->addWidget(m_programField, 1, 1);
    fields->addWidget(m_programSelect, 1, 2);
    fields->addWidget(m_formatLabel, 2, 0);
    fields->addWidget(m_formats, 2, 1, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* inner = new QVBoxLayout(options);
    inner->addWidget(m_edit);
    inner->addWidget(m_clipboard);
    inner->addWidget(m_file);
    inner->addLayout(fields);

    auto* page = new QVBoxLayout(this);
    page->addWidget(options);
    page->addStretch(1);

    // `clicked` comes only from the user, so the setChecked in OnInitDialog runs none of these
    // handlers. `currentIndexChanged` also follows changes made by code, which is why FillFormats
    // blocks it.
    connect(m_edit, &QRadioButton::clicked, this, &COcrSetupAfterOcrPage::OnEditText);
    connect(m_clipboard, &QRadioButton::clicked, this, &COcrSetupAfterOcrPage::OnCopyToClipboard);
    connect(m_file, &QRadioButton::clicked, this, &COcrSetupAfterOcrPage::OnSaveToFile);
    connect(m_formats, &QComboBox::currentIndexChanged, this, &COcrSetupAfterOcrPage::OnFormat);
    connect(m_fileSelect, &QPushButton::clicked, this, &COcrSetupAfterOcrPage::OnSelectFile);
    connect(m_programSelect, &QPushButton::clicked, this, &COcrSetupAfterOcrPage::OnSelectProgram);
}

QString COcrSetupAfterOcrPage::OutputFileText() const
{
    return m_fileField->text();
}

void COcrSetupAfterOcrPage::OnInitDialog()
{
    // An action outside the three is shown, and kept, as the first.
    if (m_action != CopyToClipboard && m_action != SaveToFile)
        m_action = EditText;
    // Needs the action settled above. Editing gets the full file list too, though EnableControls
    // leaves it disabled.
    FillFormats(m_action != CopyToClipboard);
    (m_action == SaveToFile ? m_file : m_action == CopyToClipboard ? m_clipboard : m_edit)->setChecked(true);
    // Without a file name the box starts with the data directory, so it is empty only after the
    // user clears it.
    if (m_outputFile.isEmpty())
        m_outputFile = GetDataDirectory();
    m_fileField->setText(m_outputFile);
    m_programField->setText(m_program);
    EnableControls();
    SetModified(false);
}

void COcrSetupAfterOcrPage::OnApply()
{
    // The box itself is not given the extension added below. With the format extension "txt",
    // "out" is stored as "out.txt" while the box still reads "out", so a second apply starts from
    // "out" again and adds the extension once.
    m_outputFile = m_fileField->text();
    m_program = m_programField->text();
    // The extension must be the format's exactly: "A.TXT" becomes "A.TXT.txt".
    const QString extension = OcrFormatExtension(m_formatCode);
    // The search covers the whole path, not just the last part. For "/a.b/out" `given` is "b/out",
    // which differs from "txt", so the result is "/a.b/out.txt". A format without an extension
    // leaves the name as typed.
    const qsizetype dot = m_outputFile.lastIndexOf(QLatin1Char('.'));
    const QString given = dot < 0 ? QString() : m_outputFile.mid(dot + 1);
    if (!extension.isEmpty() && given != extension)
        m_outputFile += QLatin1Char('.') + extension;
    SetModified(false);
}

void COcrSetupAfterOcrPage::FillFormats(bool forFile)
{
    // The first addItem makes row 0 current. Unblocked, that would call OnFormat and overwrite
    // m_formatCode before the code below has looked it up.
    const QSignalBlocker filling(m_formats);
    m_formats->clear();
    int selected = 0;
    if (forFile) {
        // Sorting separates a list row from its row in the format table, so each item carries its
        // code as data, and the code is what the other methods read.
        std::vector<int> codes;
        codes.reserve(static_cast<std::size_t>(OcrFormatCount()));
        for (int row = 0; row < OcrFormatCount(); ++row)
            codes.push_back(OcrFormatCode(row));
        // The list is in the order of the names, where a user looks for a format.
        std::ranges::stable_sort(
            codes, [](int a, int b) { return OcrFormatName(a).compare(OcrFormatName(b), Qt::CaseInsensitive) < 0; });
        for (const int code : codes)
            m_formats->addItem(OcrFormatName(code), code);
        // findData gives -1 for a code that is not in the list, which max turns into row 0.
        selected = std::max(0, m_formats->findData(int{m_formatCode}));
    } else {
        // The clipboard takes plain text or rich text.
        for (const OcrFormat format : {OcrFormat::AsciiStandard, OcrFormat::RtfWord6})
            m_formats->addItem(OcrFormatName(static_cast<int>(format)), static_cast<int>(format));
        // Any code but RtfWord6 falls to the plain text row. The former file format is not
        // remembered: going to the clipboard and back to a file keeps the clipboard's code.
        selected = m_formatCode == static_cast<int>(OcrFormat::RtfWord6) ? 1 : 0;
    }
    // Signals are still blocked, so OnFormat does not run here and the code has to be read from
    // the list afterwards.
    m_formats->setCurrentIndex(selected);
    // What the list shows is what is used: a file format kept behind a clipboard row would reach the clipboard.
    m_formatCode = static_cast<std::uint16_t>(m_formats->currentData().toInt());
}

void COcrSetupAfterOcrPage::EnableControls()
{
    // Reads m_action, so callers set that first. The file and program controls are for saving
    // only; the format also matters for the clipboard.
    const bool file = m_action == SaveToFile;
    for (QWidget* control : std::initializer_list<QWidget*>{m_fileLabel, m_fileField, m_fileSelect, m_programLabel,
                                                            m_programField, m_programSelect})
        control->setEnabled(file);
    const bool format = m_action != EditText;
    m_formatLabel->setEnabled(format);
    m_formats->setEnabled(format);
}

void COcrSetupAfterOcrPage::OnEditText()
{
    // The format list keeps the rows it had; the next change to the clipboard or a file fills it
    // anew.
    m_action = EditText;
    EnableControls();
}

void COcrSetupAfterOcrPage::OnCopyToClipboard()
{
    // The test must come before m_action is assigned, or the list would never be exchanged. A
    // second click on the chosen button skips the refill.
    if (m_action != CopyToClipboard)
        FillFormats(false);
    m_action = CopyToClipboard;
    EnableControls();
}

void COcrSetupAfterOcrPage::OnSaveToFile()
{
    // Coming from editing also refills, since the list may still hold the two clipboard rows.
    if (m_action != SaveToFile)
        FillFormats(true);
    m_action = SaveToFile;
    EnableControls();
}

void COcrSetupAfterOcrPage::OnFormat(int row)
{
    // Row -1 means that no row is selected; the code then stays as it was.
    if (row >= 0)
        m_formatCode = static_cast<std::uint16_t>(m_formats->itemData(row).toInt());
}

void COcrSetupAfterOcrPage::OnSelectFile()
{
    // The selected format decides both the suffix the picker adds and the filter it starts with.
    // `name` goes in empty, so BrowseFile sets no starting folder or file.
    const QString extension = OcrFormatExtension(m_formats->currentData().toInt());
    QString name;
    if (!BrowseFile(name, Str::OcrOutputFileFilter, extension, FilterRowOf(extension), false))
        return;
    // A name in the format's extension, in any case, stays as chosen.
    const QString given = QFileInfo(name).fileName().contains(QLatin1Char('.')) ? QFileInfo(name).suffix() : QString();
    // With the extension "txt", "Out.TXT" is kept, "out" becomes "out.txt" and "out.doc" becomes
    // "out.doc.txt".
    if (!extension.isEmpty() && (given.isEmpty() || given.toLower() != extension))
        name += QLatin1Char('.') + extension;
    // Field and box change together, because OnApply reads the box again and would otherwise bring
    // back the old name.
    m_outputFile = name;
    m_fileField->setText(name);
}

void COcrSetupAfterOcrPage::OnSelectProgram()
{
    QString name;
    if (!BrowseFile(name, Str::OcrProgramFilter, {}, 1, true))
        return;
    // As with the output file, the box must follow, since OnApply takes the program from it.
    m_program = name;
    m_programField->setText(name);
}

bool COcrSetupAfterOcrPage::BrowseFile(QString& name, const QString& filter, const QString& defaultExtension,
                                       int filterRow, bool open)
{
    CBaseFileDialog picker(open, filter, this, open ? Str::OpenFileTitle : Str::SaveAsTitle);
    // Rows count from 1 here and from 0 in the picker: "doc" is row 2 and selects index 1.
    picker.SelectFilter(filterRow - 1);
    picker.setDefaultSuffix(defaultExtension);
    if (!name.isEmpty()) {
        // An existing folder is opened as it is. Anything else is split, so "/data/out.txt" opens
        // "/data" with "out.txt" filled in.
        const QFileInfo start(name);
        if (start.isDir()) {
            picker.setDirectory(name);
        } else {
            picker.setDirectory(start.absolutePath());
            picker.selectFile(start.fileName());
        }
    }
    if (!picker.DoModal())
        return false;
    // Written only after a choice, so a cancelled picker leaves the caller's name untouched.
    name = picker.GetPathName();
    return true;
}

} // namespace kvx
