#pragma once

#include "platform/window/Dialog.h"

namespace kvx {

class CPrintPageLayout;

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

    /// The caller's, set before DoModal; the dialog opens with its choices.
    CPrintPageLayout* m_pLayout = nullptr;

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;
};

} // namespace kvx
