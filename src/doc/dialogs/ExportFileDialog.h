#pragma once

#include "doc/dialogs/BaseFileDialog.h"
#include "doc/fax/ExportRequest.h"
#include "pagefile/FileKind.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kvx {

/// Chooses the folder, format, name prefix and pages of an export. The user names no file: the files are called by
/// the prefix and a counter.
class CExportFileDialog : public CBaseFileDialog {
    Q_OBJECT

public:
    static constexpr int MaxPrefix = 5;

    CExportFileDialog(QWidget* parent, const QString& title);

    // Set before DoModal. Pages are counted from 1.
    void SetTotalPages(int total) { m_totalPages = total; }
    void SetCurrentPage(int page) { m_currentPage = page; }
    /// A selected area of the current page can be exported in the place of pages.
    void SetSelectAvailable(bool available) { m_selectAvailable = available; }

    // Read after DoModal has returned true.
    [[nodiscard]] int GetStartPage() const { return m_startPage; }
    [[nodiscard]] int GetEndPage() const { return m_endPage; }
    [[nodiscard]] bool GetExportAll() const { return m_exportAll; }
    [[nodiscard]] bool GetExportPages() const { return m_exportPages; }
    [[nodiscard]] bool GetExportSelArea() const { return m_exportSelArea; }
    [[nodiscard]] bool GetMerge() const { return m_merge; }
    [[nodiscard]] FileKind GetImageType() const { return m_imageType; }
    [[nodiscard]] QString GetExtension() const { return m_extension; }
    [[nodiscard]] QString GetPrefix() const { return m_prefix; }
    /// The folder to export to.
    [[nodiscard]] QString GetFolder() const { return GetPathName(); }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnFileNameOK() override;

private:
    /// Takes the format chosen in the list, and puts its extension in the field.
    void SetExportDialogExtension();
    void UpdateExportDialogExtension();
    void OnBnClickedPrintAll();
    void OnBnClickedPrintSel();
    void OnBnClickedExportSelected();

    QComboBox* m_format;
    QLineEdit* m_prefixEdit;
    QLineEdit* m_extensionEdit;
    QRadioButton* m_allPages;
    QRadioButton* m_fromPage;
    QLineEdit* m_fromEdit;
    QLineEdit* m_toEdit;
    QRadioButton* m_selectedArea;
    QCheckBox* m_mergeBox;

    int m_totalPages = 1;
    int m_currentPage = 1;
    bool m_selectAvailable = false;

    int m_startPage = 1;
    int m_endPage = 1;
    bool m_exportAll = false;
    bool m_exportPages = false;
    bool m_exportSelArea = false;
    bool m_merge = false;
    FileKind m_imageType = FileKind::Native;
    QString m_extension;
    QString m_prefix;
};

/// Runs the export dialog over `owner` for a document of `pageCount` pages, of which `currentPage` (from 0) is shown,
/// starting in `folder`. With a selected area, that can be exported. Nothing when the user cancelled.
[[nodiscard]] std::optional<ExportRequest> AskForExport(QWidget* owner, int pageCount, int currentPage,
                                                        std::optional<CRect> selectedArea, const QString& folder = {});

} // namespace kvx
