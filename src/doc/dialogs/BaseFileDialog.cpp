#include "doc/dialogs/BaseFileDialog.h"

#include "platform/window/Modal.h"
#include "support/IniFile.h"
#include "support/PathUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace kvx {
namespace {

/// A pattern that matches names in any case, such as "*.[fF][xX][sS]" for "*.fxs". "*.*" matches every name.
QString CaseBlind(const QString& pattern)
{
    if (pattern == u"*.*")
        return QStringLiteral("*");
    QString blind;
    for (const QChar c : pattern) {
        if (c.isLetter())
            blind += QString("[%1%2]").arg(c.toLower(), c.toUpper());
        else
            blind += c;
    }
    return blind;
}

} // namespace

QStringList QtFileFilters(const QString& filter)
{
    QStringList result;
    for (const FileFilter& entry : SplitFilterString(filter)) {
        QStringList patterns;
        for (const QString& pattern : entry.patterns)
            patterns.append(CaseBlind(pattern));
        result.append(entry.description + " (" + patterns.join(' ') + ')');
    }
    return result;
}

CBaseFileDialog::CBaseFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title)
    : QFileDialog(parent, title)
{
    setOption(DontUseNativeDialog);
    setAcceptMode(open ? AcceptOpen : AcceptSave);
    setFileMode(open ? ExistingFile : AnyFile);
    if (!filter.isEmpty()) {
        setNameFilters(QtFileFilters(filter));
        // The descriptions name their patterns already.
        setOption(HideNameFilterDetails);
    }
    connect(this, &QFileDialog::currentChanged, this, &CBaseFileDialog::OnCurrentChanged);
}

void CBaseFileDialog::AllowMultiSelect()
{
    setFileMode(ExistingFiles);
}

QVBoxLayout& CBaseFileDialog::Panel()
{
    if (!m_panel) {
        m_panel = new QVBoxLayout;
        auto* grid = qobject_cast<QGridLayout*>(layout());
        Q_ASSERT(grid);
        grid->addLayout(m_panel, 0, grid->columnCount(), grid->rowCount(), 1);
    }
    return *m_panel;
}

void CBaseFileDialog::AddPreview()
{
    m_previewBox = new QCheckBox("&Preview");
    m_previewBox->setChecked(true);
    m_picture = new QLabel;
    m_picture->setMinimumSize(160, 200);
    // The picture is drawn to the label's size, so its size must not make the label's.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_infoLine = new QLabel;
    m_infoLine->setWordWrap(true);
    m_infoLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_textBox = new QPlainTextEdit;
    m_textBox->setReadOnly(true);
    m_textBox->setMinimumSize(160, 200);
    m_textBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_picture->hide();
    m_textBox->hide();
    m_previewBox->setObjectName("preview");
    m_picture->setObjectName("picture");
    m_infoLine->setObjectName("information");
    m_textBox->setObjectName("previewText");

    QVBoxLayout& panel = Panel();
    panel.addWidget(m_previewBox);
    panel.addWidget(m_picture, 1);
    panel.addWidget(m_textBox, 1);
    panel.addWidget(m_infoLine);
    connect(m_previewBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            FileChange();
        else
            ShowPreviewControls(false);
    });
}

bool CBaseFileDialog::IsPreviewOn() const
{
    return !m_previewBox || m_previewBox->isChecked();
}

void CBaseFileDialog::ShowPreviewControls(bool show)
{
    for (QWidget* control :
         {static_cast<QWidget*>(m_picture), static_cast<QWidget*>(m_infoLine), static_cast<QWidget*>(m_textBox)}) {
        if (control)
            control->setVisible(show);
    }
}

void CBaseFileDialog::FileChange()
{
    if (IsPreviewOn() && !m_current.isEmpty())
        DrawFileIcon(m_current);
}

void CBaseFileDialog::OnCurrentChanged(const QString& path)
{
    // A folder is no file to preview; what was shown stays.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    m_current = path;
    FileChange();
}

int CBaseFileDialog::SelectedFilterIndex() const
{
    // With the details hidden, the filter that the dialog names is not the one it was given.
    const auto* types = findChild<const QComboBox*>("fileTypeCombo");
    return types ? types->currentIndex() : -1;
}

void CBaseFileDialog::SelectFilter(int index)
{
    const QStringList filters = nameFilters();
    if (index >= 0 && index < filters.size())
        selectNameFilter(filters.at(index));
}

QString CBaseFileDialog::GetPathName() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

bool CBaseFileDialog::DoModal()
{
    LoadRemembered();
    OnInitDialog();
    // Qt's dialog starts at a size of its own, which a large font or a panel beside the list outgrows; but never
    // larger than the screen, beside the window manager's frame, as a small screen or a large scale factor would make
    // it. The layout keeps it from becoming smaller than its controls need.
    const QFontMetrics metrics = fontMetrics();
    const QSize wanted =
        size().expandedTo(sizeHint()).expandedTo({metrics.averageCharWidth() * 100, metrics.lineSpacing() * 26});
    const QSize frame(metrics.lineSpacing(), metrics.lineSpacing() * 3);
    resize(wanted.boundedTo(screen()->availableGeometry().size() - frame));
    if (RunModalDialog(*this) != Accepted || selectedFiles().isEmpty())
        return false;
    SaveRemembered();
    return true;
}

void CBaseFileDialog::done(int result)
{
    if (result == Accepted && !OnFileNameOK())
        return;
    QFileDialog::done(result);
}

void CBaseFileDialog::LoadRemembered()
{
    if (!m_iniSection)
        return;
    if (m_iniDir) {
        const QString folder = g_IniFile.GetString(*m_iniSection, *m_iniDir);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            setDirectory(folder);
    }
    if (m_iniFilter)
        SelectFilter(g_IniFile.GetInt(*m_iniSection, *m_iniFilter, 0));
    if (m_iniPreview && m_previewBox)
        m_previewBox->setChecked(g_IniFile.GetBool(*m_iniSection, *m_iniPreview, true));
}

void CBaseFileDialog::SaveRemembered() const
{
    if (!m_iniSection)
        return;
    if (m_iniDir)
        g_IniFile.PutString(*m_iniSection, *m_iniDir, directory().absolutePath());
    if (m_iniFilter)
        g_IniFile.PutInt(*m_iniSection, *m_iniFilter, SelectedFilterIndex());
    if (m_iniPreview && m_previewBox)
        g_IniFile.PutBool(*m_iniSection, *m_iniPreview, m_previewBox->isChecked());
}

} // namespace kvx
