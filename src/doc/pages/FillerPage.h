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

    /// Where the caller wants the text of the first field; may be null.
    [[nodiscard]] HGLOBAL* GetFirstTextTarget() const { return m_firstTextTarget; }
    void SetFirstTextTarget(HGLOBAL* target) { m_firstTextTarget = target; }

    /// The field that the user is at; null when there is none or it is gone.
    [[nodiscard]] CFillBox* GetCurrentFillBox() const;
    void SetCurrentFillBox(CFillBox* box);

private:
    QString m_fillDataPath;
    HGLOBAL* m_firstTextTarget = nullptr;
    std::weak_ptr<CAnnot> m_currentFillBox;
};

} // namespace kvx
