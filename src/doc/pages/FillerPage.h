#pragma once

#include "doc/pages/BasePage.h"

#include <kvxview/Types.h>

namespace kvx {

/// A cover page that is being filled in, with what the fill service and the filler hand to each other.
/// The quick cover has no path.
class CFillerPage : public CBasePage {
public:
    explicit CFillerPage(CBaseDoc& document, const QString& path = {}) : CBasePage(document, path) {}

    /// The file that the filled-in texts are saved to.
    [[nodiscard]] const QString& GetFillDataPath() const { return m_fillDataPath; }
    void SetFillDataPath(const QString& path) { m_fillDataPath = path; }

    /// Where the caller wants the text of the first field: its pointer to the locked bytes of a global block. May be
    /// null.
    [[nodiscard]] char** GetFirstTextTarget() const { return m_firstTextTarget; }
    void SetFirstTextTarget(char** target) { m_firstTextTarget = target; }

    /// The caller's flag that tells whether the texts hold field tokens; may be null.
    [[nodiscard]] BOOL* GetFieldTokensFlag() const { return m_fieldTokensFlag; }
    void SetFieldTokensFlag(BOOL* flag) { m_fieldTokensFlag = flag; }

    /// Whether the user has sent the page.
    [[nodiscard]] bool IsSent() const { return m_sent; }
    void SetSent(bool sent) { m_sent = sent; }

    /// The field that the user is at; null when there is none or it is gone.
    [[nodiscard]] CFillBox* GetCurrentFillBox() const;
    void SetCurrentFillBox(CFillBox* box);

private:
    QString m_fillDataPath;
    char** m_firstTextTarget = nullptr;
    BOOL* m_fieldTokensFlag = nullptr;
    bool m_sent = false;
    std::weak_ptr<CAnnot> m_currentFillBox;
};

} // namespace kvx
