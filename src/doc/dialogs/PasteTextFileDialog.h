#pragma once

#include "doc/dialogs/BaseFileDialog.h"

class QPlainTextEdit;

namespace kvx {

class CRtfCtl;

/// Chooses a text file to paste into a text box, and shows the beginning of the selected one.
class CPasteTextFileDialog : public CBaseFileDialog {
    Q_OBJECT

public:
    /// The most of a file that is pasted, and that is previewed.
    static constexpr qint64 PasteBytes = 32767;
    static constexpr qint64 PreviewBytes = 512;

    explicit CPasteTextFileDialog(QWidget* parent);

    /// Starts in the folder of `path` with its name in the name field. An empty path starts where the dialog would.
    void Setup(const QString& path);

protected:
    void DrawFileIcon(const QString& path) override;

private:
    QPlainTextEdit* m_preview;
};

/// Lets the user choose a text file and puts its beginning at the caret of `edit`, in the place of its selection.
/// Returns false when the dialog was cancelled, and when the file cannot be read, which the user is told.
bool DoPasteTextFileDialog(QWidget* parent, CRtfCtl& edit);

} // namespace kvx
