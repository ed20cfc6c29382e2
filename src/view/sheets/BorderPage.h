#pragma once

#include "view/sheets/ObjectPage.h"

#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;

namespace kvx {

class CDC;
class CPreviewBox;
struct CRect;

/// The Border page: no border, a square or a round one, and which of its sides and corners are drawn.
class CBorderProp : public CObjectPage {
    Q_OBJECT

public:
    enum Choice { None = -1, NoBorder, Square, Round };

    CBorderProp();

    [[nodiscard]] int GetChoice() const { return m_choice; }
    /// The BorderSide bits of the toggles that are ticked.
    [[nodiscard]] std::uint8_t GetSideFlags() const { return m_sides; }
    [[nodiscard]] CPreviewBox& GetPreview() const { return *m_preview; }
    /// The toggle of one BorderSide bit.
    [[nodiscard]] QCheckBox& GetToggle(std::uint8_t side) const;

    static void DrawPreview(CDC& dc, const CRect& client, int choice, std::uint8_t sides);

protected:
    void OnInitDialog() override;
    void Load(CAnnot& object) override;
    void Apply(CAnnot& object) override;

private:
    /// Only what the choice draws can be toggled: the sides of a square border, everything of a round one.
    void EnableSideControls();

    int m_choice = None;
    std::uint8_t m_sides = 0xFF;
    QButtonGroup* m_buttons = nullptr;
    std::array<QCheckBox*, 8> m_toggles{};
    CPreviewBox* m_preview;
};

} // namespace kvx
