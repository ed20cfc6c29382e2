#pragma once

#include "platform/window/Dialog.h"

class QLabel;

namespace kvx {

class CPrintPageLayout;
class CSheetLayoutControls;

/// The "Page Setup" dialog of the viewer's print tool: rows and columns of pages on a sheet, frames, annotations,
/// beside a preview of the sheet in the shape of the default printer's paper and a button for the print setup.
class CPageSetupDlg : public CDialog {
    Q_OBJECT

public:
    explicit CPageSetupDlg(QWidget* parent);
    ~CPageSetupDlg() override;

    /// Writes the choices into `layout`: columns, rows, pages per sheet (rows × columns), borders and annotations.
    /// Its caller calls it after OK.
    void SaveToLayout(CPrintPageLayout& layout) const;

    [[nodiscard]] CSheetLayoutControls& Controls() const { return *m_controls; }

    /// The caller's, set before DoModal; the dialog opens with its choices.
    CPrintPageLayout* m_pLayout = nullptr;

protected:
    void OnInitDialog() override;

private:
    /// The columns, rows, borders and annotations of m_pLayout.
    void LoadFromLayout();
    void ShowPrinter();
    /// The print setup; a printer chosen there brings its paper into the dialog.
    void OnSetup();

    CSheetLayoutControls* m_controls;
    QLabel* m_printer;
};

} // namespace kvx
