#pragma once

#include "view/sheets/ObjectPage.h"

class QCheckBox;
class QComboBox;

namespace kvx {

class CDC;
class CPreviewBox;
struct CRect;

/// The Effects page: the drop shadow, its thickness and the side it falls to.
class CEffectsProp : public CObjectPage {
    Q_OBJECT

public:
    CEffectsProp();

    /// The position in the list of thicknesses "1" to "9", which objects store as the depth.
    [[nodiscard]] int GetThickness() const { return m_thickness; }
    /// A ShadowDirection code.
    [[nodiscard]] int GetDirection() const { return m_direction; }
    [[nodiscard]] CPreviewBox& GetPreview() const { return *m_preview; }

    static void DrawPreview(CDC& dc, const CRect& client, bool dropShadow, int thickness, int direction);

protected:
    void OnInitDialog() override;
    void Load(CAnnot& object) override;
    void Apply(CAnnot& object) override;

private:
    int m_thickness = 4;
    int m_direction = 0;
    bool m_dropShadow = false;
    QCheckBox* m_shadowBox;
    QComboBox* m_thicknessList;
    QComboBox* m_directionList;
    CPreviewBox* m_preview;
};

} // namespace kvx
