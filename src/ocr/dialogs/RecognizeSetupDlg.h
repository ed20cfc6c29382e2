#pragma once

#include "platform/window/Dialog.h"

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvx {

/// Recognize Setup: what becomes of the text of the faxes that a host has recognised. It is kept in the host's receive
/// log (save choice 0), or saved as a file of one of the output formats in a folder (save choice 1). The caller sets
/// the three values, runs DoModal and, on OK, reads them back; the dialog checks nothing of them.
class CRecognizeSetupDlg : public CDialog {
    Q_OBJECT

public:
    explicit CRecognizeSetupDlg(QWidget* owner = nullptr);

    /// 0 keeps the text in the receive log, 1 saves it to a file.
    void SetSaveChoice(std::int32_t choice) { m_saveChoice = choice; }
    [[nodiscard]] std::int32_t GetSaveChoice() const { return m_saveChoice; }
    /// An output format code; after OK with save choice 0 it is 0.
    void SetFormatCode(std::uint16_t code) { m_formatCode = code; }
    [[nodiscard]] std::uint16_t GetFormatCode() const { return m_formatCode; }
    /// The folder of the saved text. Select... only changes the field; the path follows it on OK.
    void SetPath(const QString& path) { m_path = path; }
    [[nodiscard]] const QString& GetPath() const { return m_path; }

    [[nodiscard]] QRadioButton& StoreButton() const { return *m_store; }
    [[nodiscard]] QRadioButton& SaveButton() const { return *m_save; }
    [[nodiscard]] QComboBox& FormatBox() const { return *m_formats; }
    [[nodiscard]] QLineEdit& PathField() const { return *m_pathField; }
    [[nodiscard]] QPushButton& SelectButton() const { return *m_select; }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    void OnStore();
    void OnSave();
    void OnSelect();
    void EnableFileControls(bool enable);

    std::int32_t m_saveChoice = 0;
    std::uint16_t m_formatCode = 103;
    QString m_path;
    QRadioButton* m_store;
    QRadioButton* m_save;
    QComboBox* m_formats;
    QLineEdit* m_pathField;
    QPushButton* m_select;
};

} // namespace kvx
