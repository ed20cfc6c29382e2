#pragma once

#include "platform/window/Dialog.h"

#include <optional>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kvx {

class CDC;
class CPreviewBox;
struct CRect;

/// One stamp of the list: a graphic file and the description that the list shows.
struct StampEntry {
    QString description;
    QString path; ///< Complete.

    friend bool operator==(const StampEntry&, const StampEntry&) = default;
};

/// The stamps kept in the settings, in their stored order. A bare file name lies in the cover directory, and only the
/// first comma of a value ends the file name.
[[nodiscard]] std::vector<StampEntry> LoadStampList();
/// Tells the user, over `owner`, when the list does not reach the settings file.
[[nodiscard]] bool SaveStampList(const std::vector<StampEntry>& stamps, QWidget* owner);

/// The Insert Stamp dialog: the stamp list, with a preview of the selected stamp, to choose from and to keep.
class CInsertStampDialog : public CDialog {
    Q_OBJECT

public:
    /// The longest description that a stamp keeps.
    static constexpr int MaxDescription = 24;

    explicit CInsertStampDialog(QWidget* owner);

    /// After OK, the graphic of the chosen stamp; empty when the list was empty.
    [[nodiscard]] const QString& GetSelectedFile() const { return m_selectedFile; }

    [[nodiscard]] QListWidget& GetList() const { return *m_list; }
    [[nodiscard]] CPreviewBox& GetPreview() const { return *m_preview; }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    void AddEntry(const StampEntry& entry);
    [[nodiscard]] StampEntry EntryOf(const QListWidgetItem& item) const;
    void SelectStampByText(const QString& description);
    void SelectStampByIndex(int index);
    void UpdateButtons();
    /// Asks for the graphic and the description of a stamp, starting from `entry`. Nothing when cancelled.
    [[nodiscard]] std::optional<StampEntry> AskForStamp(const StampEntry& entry);
    void OnNewStamp();
    void OnModifyStamp();
    void OnRemoveStamp();
    void DrawPreview(CDC& dc, const CRect& client) const;

    QString m_selectedFile;
    bool m_listChanged = false;
    QListWidget* m_list;
    QPushButton* m_newButton;
    QPushButton* m_modifyButton;
    QPushButton* m_removeButton;
    QCheckBox* m_previewBox;
    CPreviewBox* m_preview;
};

} // namespace kvx
