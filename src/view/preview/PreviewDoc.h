#pragma once

#include "doc/fax/Group3Doc.h"

namespace kvx {

/// The document of the preview before sending. It asks about a page's changes in its own terms: they are to be sent,
/// so a file that the user has not chosen to change is copied to the data directory first, and the copy is sent.
class CPreviewDoc : public CGroup3Doc {
    Q_OBJECT

public:
    /// `answer` is left alone: whatever the user chose has been done by the time this returns true.
    [[nodiscard]] bool PromptForPageChange(BoxAnswer& answer) override;

    /// A text item shows as a blank page, and is sent as it is.
    [[nodiscard]] bool OnMissingTextPane() override { return true; }

    /// The page's whole file copied to a new name in the data directory, which its pages then use; for a converted
    /// page, each page of its item copied so. Reports a failure.
    [[nodiscard]] bool MakePreviewTempName();

private:
    enum class Outcome { Done, Refused };

    /// `modifyOriginal` is set from the dialog.
    [[nodiscard]] Outcome PromptImageChanged(bool& modifyOriginal, bool& renamed);
    [[nodiscard]] Outcome PromptAnnotationChanged(bool& modifyOriginal, bool& renamed);
    /// Whether the current page's file is an attachment that the user may choose to change.
    [[nodiscard]] bool IsAttachment() const;
    /// Unless the original is to be changed, moves the page to a copy of its file, once.
    [[nodiscard]] bool PrepareTarget(bool modifyOriginal, bool& renamed);
    void ClearModified();
    /// A new file in the data directory, or empty after telling the user.
    [[nodiscard]] QString ReserveCopyName();
    void DropCopyName(const QString& name);
    /// Moves each converted page of `item` that is still in its temporary file to a copy of its own.
    [[nodiscard]] bool CopyConvertedItem(int item);
};

/// A new empty file in the data directory, made only if no file had its name, ending in "001.FXD". Empty when none
/// can be made.
[[nodiscard]] QString NewPreviewFileName();

} // namespace kvx
