/*
 * Chooses a text file, shows its beginning while the user browses, and puts the file's text in the
 * place of a control's selection. Both steps read through ReadTextFileStart, up to 512 bytes for
 * the preview and 32767 for the paste, so a preview may show less than is pasted. The dialog adds
 * its own text box instead of calling AddPreview(), so there is no check box and IsPreviewOn()
 * holds.
 */
#include "doc/dialogs/PasteTextFileDialog.h"

#include "annot/text/RtfCtl.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "platform/memory/Windows1252.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kvx {

CPasteTextFileDialog::CPasteTextFileDialog(QWidget* parent)
    : CBaseFileDialog(true, Str::PasteTextFileFilter, parent, Str::PasteTextFileTitle), m_preview(new QPlainTextEdit)
{
    m_preview->setObjectName("previewText");
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setMinimumSize(200, 160);
    Panel().addWidget(m_preview);
}

void CPasteTextFileDialog::Setup(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    setDirectory(file.absolutePath());
    selectFile(file.fileName());
}

void CPasteTextFileDialog::DrawFileIcon(const QString& path)
{
    // Cleared first, so that a file that cannot be read leaves the box empty.
    m_preview->clear();
    if (const std::optional<QString> text = ReadTextFileStart(path, PreviewBytes, true))
        m_preview->setPlainText(FromCrLf(*text));
    m_preview->verticalScrollBar()->setValue(0);
    m_preview->horizontalScrollBar()->setValue(0);
}

bool DoPasteTextFileDialog(QWidget* parent, CRtfCtl& edit)
{
    // The dialog runs an event loop, in which the control's text box may go.
    const QPointer<CRtfCtl> target(&edit);
    CPasteTextFileDialog dialog(parent);
    dialog.Setup({});
    // A control destroyed while the dialog ran makes `target` null; the paste is then dropped
    // without a message.
    if (!dialog.DoModal() || !target)
        return false;
    // The text is taken as it stands: pasted files are never unscrambled.
    const std::optional<QString> text = ReadTextFileStart(dialog.GetPathName(), CPasteTextFileDialog::PasteBytes, true);
    if (!text) {
        HwndMessageBox(parent, Str::TextFileUnreadable, {.icon = BoxIcon::Error});
        return false;
    }
    // An empty file leaves the selection untouched and still counts as success.
    if (!text->isEmpty())
        target->ReplaceSel(*text);
    return true;
}

} // namespace kvx
