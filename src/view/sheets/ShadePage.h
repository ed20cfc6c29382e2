#pragma once

#include "view/sheets/ObjectPage.h"

class QButtonGroup;

namespace kvx {

class CDC;
class CPreviewBox;
struct CRect;

/// The Shade page: the fill of an object.
class CShadeProp : public CObjectPage {
    Q_OBJECT

public:
    /// The choices in the order of the buttons.
    enum Choice { None = -1, WhiteTransparent, WhiteOpaque, Black, Grey };

    CShadeProp();

    [[nodiscard]] int GetChoice() const { return m_choice; }
    [[nodiscard]] CPreviewBox& GetPreview() const { return *m_preview; }

    /// A box filled with the choice; white for no choice.
    static void DrawPreview(CDC& dc, const CRect& client, int choice);

protected:
    void OnInitDialog() override;
    void Load(CAnnot& object) override;
    void Apply(CAnnot& object) override;

private:
    int m_choice = None;
    QButtonGroup* m_buttons = nullptr;
    CPreviewBox* m_preview;
};

} // namespace kvx
