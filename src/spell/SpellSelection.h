#pragma once

#include "platform/window/Dialog.h"

#include <array>

class QRadioButton;

namespace kvx {

/// What part of a page the spelling command checks, as the Spelling Selection dialog offers it.
enum class SpellChoice { EntirePage = 0, SelectedObjects = 1, SelectedText = 2 };

/// The Spelling Selection dialog. The caller enables the choices that the page allows and sets the first one before
/// DoModal, and reads the choice after OK.
class RSpellSelection : public CDialog {
    Q_OBJECT

public:
    explicit RSpellSelection(QWidget* owner);

    void EnableChoice(SpellChoice choice, bool enabled = true);
    void SetChoice(SpellChoice choice) { m_choice = choice; }
    [[nodiscard]] SpellChoice GetChoice() const { return m_choice; }

    [[nodiscard]] QRadioButton& ChoiceButton(SpellChoice choice) const;

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    std::array<QRadioButton*, 3> m_buttons{};
    std::array<bool, 3> m_enabled{};
    SpellChoice m_choice = SpellChoice::EntirePage;
};

} // namespace kvx
