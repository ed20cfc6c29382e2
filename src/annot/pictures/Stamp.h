#pragma once

#include "annot/pictures/GraphBox.h"

namespace kvx {

/// A graphic from the stamp list. Its menu offers no scaling.
class CStamp : public CGraphBox {
public:
    explicit CStamp(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                    Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade)
        : CGraphBox(rect, document, line, border, shade)
    {
        m_allow.scaling = false;
    }

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::Stamp; }

protected:
    /// A stamp's bare name is looked for in the cover directory only, so one beside the document keeps its path.
    [[nodiscard]] QString GetNameReference() const override { return {}; }
};

} // namespace kvx
