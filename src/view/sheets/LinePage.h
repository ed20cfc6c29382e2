#pragma once

#include "support/AttributeCodes.h"
#include "view/sheets/ObjectPage.h"

class QCheckBox;
class QComboBox;

namespace kvx {

class CDC;
class CPreviewBox;
struct CRect;

/// The Line page: the line style of an object and, for lines, their arrowheads.
class CLineProp : public CObjectPage {
    Q_OBJECT

public:
    CLineProp();

    [[nodiscard]] LineCode GetLine() const { return m_line; }
    [[nodiscard]] Arrow GetArrow() const { return m_arrow; }
    /// For a selection in which nothing takes arrowheads; called before the sheet is shown.
    void HideArrowControls() { m_hideArrows = true; }

    [[nodiscard]] QComboBox& GetLinePicker() const { return *m_linePicker; }
    [[nodiscard]] QComboBox& GetArrowPicker() const { return *m_arrowPicker; }
    [[nodiscard]] QCheckBox& GetArrowBox() const { return *m_arrowBox; }
    [[nodiscard]] CPreviewBox& GetPreview() const { return *m_preview; }

    /// A framed sample line of the style with the arrowheads.
    static void DrawPreview(CDC& dc, const CRect& client, LineCode line, Arrow arrow);

protected:
    void OnInitDialog() override;
    void Load(CAnnot& object) override;
    void Apply(CAnnot& object) override;

private:
    void OnArrowheadCheck(bool checked);

    Arrow m_arrow = Arrow::None;
    bool m_hideArrows = false;
    LineCode m_line = LineCode::Single;
    QComboBox* m_linePicker;
    QCheckBox* m_arrowBox;
    QComboBox* m_arrowPicker;
    CPreviewBox* m_preview;
};

} // namespace kvx
