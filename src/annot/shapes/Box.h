#pragma once

#include "annot/Annot.h"

namespace kvx {

/// A rectangle with a shade, a border and a drop shadow; also the base of text boxes, graphics and groups.
class CBox : public CAnnot {
public:
    explicit CBox(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                  Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::Box; }
    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;

protected:
    /// Draws the border and the shadow around an inside of the given shade.
    void DrawBox(CDC& dc, Shade shade) const;
    [[nodiscard]] int GetPropertyStartPage() const override { return 1; }
};

} // namespace kvx
