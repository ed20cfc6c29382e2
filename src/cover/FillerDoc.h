#pragma once

#include "doc/BaseDoc.h"

namespace kvx {

class CFillerPage;

/// The document of the cover page filler: one cover page, whose objects are locked, so that only the texts of its
/// fill boxes can be typed into.
class CFillerDoc : public CBaseDoc {
    Q_OBJECT

public:
    CFillerDoc();

    /// The one page; null before it is made.
    [[nodiscard]] CFillerPage* GetFillerPage() const;

    /// Makes the cover's page the document's and reads it. False when it cannot be read, which the user has been told.
    [[nodiscard]] bool OnOpenDocument(const PathOrList& source) override;
    /// Makes the quick cover: a page without a file, with one nameless field that takes up most of it.
    void CreateQuickCover();

    /// Sends: writes the texts to the page's data file, if it has a cover file, and hands the first field's text to
    /// the caller, if it wants it. False, with the page unsent, when the data file cannot be written; the user has been
    /// told.
    [[nodiscard]] bool OnFileSave();

    /// Where the first field's text goes on sending; see CFillerPage::SetFirstTextTarget.
    void SetFirstText(char** target);

private:
    /// Hands the first field's text to the caller's block, which grows for it.
    void HandBackFirstText(CFillerPage& page) const;
};

} // namespace kvx
