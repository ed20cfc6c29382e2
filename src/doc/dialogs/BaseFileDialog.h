#pragma once

#include "res/Settings.h"

#include <QFileDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace kvx {

/// The base of the module's file dialogs: Qt's own dialog, never the desktop's, so that it looks alike everywhere and
/// has room beside the list for controls of a dialog's own. It can show a preview of the selected file, remember its
/// folder, filter and preview choice in the settings, and have the last word before it closes.
class CBaseFileDialog : public QFileDialog {
    Q_OBJECT

public:
    /// `filter` is a text of description and pattern pairs, each part followed by "|"; empty for all files.
    CBaseFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title);

    /// Lets the user choose several existing files.
    void AllowMultiSelect();
    /// Where the folder, filter and preview state are remembered, and under which keys. Each is optional.
    void SetupIniSection(IniSection section) { m_iniSection = section; }
    void SetupIniPreview(IniKey key) { m_iniPreview = key; }
    void SetupIniFilter(IniKey key) { m_iniFilter = key; }
    void SetupIniDir(IniKey key) { m_iniDir = key; }

    /// Shows the dialog until it is closed. Returns whether that was with a choice, which is then remembered.
    [[nodiscard]] virtual bool DoModal();

    /// The first file chosen, and all of them in the order that the dialog gives them.
    [[nodiscard]] QString GetPathName() const;
    [[nodiscard]] QStringList GetPathNames() const { return selectedFiles(); }
    /// The entry of the filter list in use, counted from 0.
    [[nodiscard]] int SelectedFilterIndex() const;
    /// Puts the entry of the filter list at `index`, counted from 0, in use; nothing when there is none.
    void SelectFilter(int index);

    /// Has the preview drawn again for the file selected now.
    void FileChange();

protected:
    /// Runs just before the dialog is shown.
    virtual void OnInitDialog() {}
    /// The dialog is about to close with the files of GetPathNames(). Returning false keeps it open.
    [[nodiscard]] virtual bool OnFileNameOK() { return true; }
    /// Runs with the full path of the file that has been selected in the list, while the preview is on.
    virtual void DrawFileIcon(const QString& /*path*/) {}

    /// The column beside the list, for a dialog's own controls. They come after the standard ones on Tab.
    [[nodiscard]] QVBoxLayout& Panel();

    /// Adds the "Preview" check box and under it a picture, an information line and a text box, all hidden but
    /// the box. The check box starts ticked unless the settings remember otherwise.
    void AddPreview();
    [[nodiscard]] QCheckBox* PreviewBox() const { return m_previewBox; }
    [[nodiscard]] QLabel* Picture() const { return m_picture; }
    [[nodiscard]] QLabel* InfoLine() const { return m_infoLine; }
    [[nodiscard]] QPlainTextEdit* TextBox() const { return m_textBox; }
    /// True while there is no check box, or while it is ticked.
    [[nodiscard]] bool IsPreviewOn() const;
    /// Shows or hides the picture, the information line and the text box together.
    void ShowPreviewControls(bool show);

    /// Stays open when OnFileNameOK() refuses the files that the dialog has accepted.
    void done(int result) override;

private:
    void OnCurrentChanged(const QString& path);
    void LoadRemembered();
    void SaveRemembered() const;

    QVBoxLayout* m_panel = nullptr;
    QCheckBox* m_previewBox = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_infoLine = nullptr;
    QPlainTextEdit* m_textBox = nullptr;
    QString m_current;
    std::optional<IniSection> m_iniSection;
    std::optional<IniKey> m_iniPreview;
    std::optional<IniKey> m_iniFilter;
    std::optional<IniKey> m_iniDir;
};

/// The filters of a text such as "Faxes|*.fxs|All Files|*.*|" in the form that QFileDialog takes. Their patterns
/// match names in any case.
[[nodiscard]] QStringList QtFileFilters(const QString& filter);

} // namespace kvx
