#pragma once

#include "platform/window/PropertyPage.h"
#include "platform/window/PropertySheet.h"

#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvx {

class COcrSettings;

/// The General page: whether the whole page is recognised or only the areas the user draws, the language and the
/// character written for what cannot be read. The fields are read and written by the sheet.
class COcrSetupOptionPage : public CPropertyPage {
    Q_OBJECT

public:
    COcrSetupOptionPage();

    QString m_rejectText = QStringLiteral("~");
    std::int32_t m_manualAreas = 0;
    std::int32_t m_applyToAllPages = 0;
    /// The row of the language list.
    std::int32_t m_language = 0;

    [[nodiscard]] QRadioButton& AutomaticButton() const { return *m_automatic; }
    [[nodiscard]] QCheckBox& AllPagesBox() const { return *m_allPages; }
    [[nodiscard]] QComboBox& LanguageBox() const { return *m_languages; }
    [[nodiscard]] QLineEdit& RejectField() const { return *m_reject; }

protected:
    void OnInitDialog() override;
    void OnApply() override;

private:
    void OnAutomatic();
    void OnManual();
    void OnAllPages();
    void OnLanguage(int row);

    QRadioButton* m_automatic;
    QRadioButton* m_manual;
    QCheckBox* m_allPages;
    QComboBox* m_languages;
    QLineEdit* m_reject;
};

/// The After Recognition page: the text is edited in the viewer, copied to the clipboard, or saved to a file of an
/// output format with a program started on it.
class COcrSetupAfterOcrPage : public CPropertyPage {
    Q_OBJECT

public:
    COcrSetupAfterOcrPage();

    QString m_outputFile;
    /// An AfterOcrAction.
    std::int32_t m_action = 0;
    QString m_program;
    /// A format code of the output format table.
    std::uint16_t m_formatCode = 103;

    /// What the file name box shows now, which may not have reached m_outputFile yet.
    [[nodiscard]] QString OutputFileText() const;

    [[nodiscard]] QRadioButton& EditButton() const { return *m_edit; }
    [[nodiscard]] QRadioButton& ClipboardButton() const { return *m_clipboard; }
    [[nodiscard]] QRadioButton& FileButton() const { return *m_file; }
    [[nodiscard]] QLineEdit& FileField() const { return *m_fileField; }
    [[nodiscard]] QPushButton& FileSelectButton() const { return *m_fileSelect; }
    [[nodiscard]] QLineEdit& ProgramField() const { return *m_programField; }
    [[nodiscard]] QPushButton& ProgramSelectButton() const { return *m_programSelect; }
    [[nodiscard]] QComboBox& FormatBox() const { return *m_formats; }

protected:
    void OnInitDialog() override;
    void OnApply() override;

private:
    /// Offers the formats of a file, or the two of the clipboard, selects the row of the format code, else the first,
    /// and takes the code of the row selected, so that the code never names a format the list does not offer.
    void FillFormats(bool forFile);
    void EnableControls();
    void OnEditText();
    void OnCopyToClipboard();
    void OnSaveToFile();
    void OnFormat(int row);
    void OnSelectFile();
    void OnSelectProgram();
    /// Lets the user choose a file in the module's file dialog, starting in the folder of `name` when there is one.
    /// `filterRow` counts from 1. On a choice `name` becomes the file chosen.
    bool BrowseFile(QString& name, const QString& filter, const QString& defaultExtension, int filterRow, bool open);

    QRadioButton* m_edit;
    QRadioButton* m_clipboard;
    QRadioButton* m_file;
    QLabel* m_fileLabel;
    QLineEdit* m_fileField;
    QPushButton* m_fileSelect;
    QLabel* m_programLabel;
    QLineEdit* m_programField;
    QPushButton* m_programSelect;
    QLabel* m_formatLabel;
    QComboBox* m_formats;
};

/// OCR Properties: the recognition settings on two pages, General and After Recognition. The caller loads it from
/// the settings, runs it and, on OK, saves it to them.
class COcrSetupSheet : public CPropertySheet {
    Q_OBJECT

public:
    COcrSetupSheet(const QString& caption, QWidget* owner, int firstPage = 0);

    void LoadFromSettings(const COcrSettings& settings);
    /// The output file and the program are taken only when the text is to be saved to a file.
    void SaveToSettings(COcrSettings& settings) const;

    [[nodiscard]] COcrSetupOptionPage& OptionPage() const { return *m_options; }
    [[nodiscard]] COcrSetupAfterOcrPage& AfterOcrPage() const { return *m_afterOcr; }

protected:
    [[nodiscard]] bool OnOK() override;

private:
    COcrSetupOptionPage* m_options;
    COcrSetupAfterOcrPage* m_afterOcr;
};

} // namespace kvx
