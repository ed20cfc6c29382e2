#pragma once

#include "annot/Annot.h"

namespace kvx {

/// The ellipse inscribed in the object's rectangle. Its drop shadow falls outside that rectangle.
class CEllipse : public CAnnot {
public:
    explicit CEllipse(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                      Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::Ellipse; }
    [[nodiscard]] bool HitTest(CPoint point) const override;
    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    void DrawXorOutline(CDC& dc) const override;
};

} // namespace kvx
