/*
 * Offers three radio buttons for what to check and keeps the answer as a SpellChoice. Choices and
 * enabled flags set beforehand reach the buttons in OnInitDialog, and OnOK reads the checked one
 * back.
 */
#include "spell/SpellSelection.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {
namespace {

// The enum values 0 to 2 index the buttons, the flags and the labels, so their order must agree.
int IndexOf(SpellChoice choice)
{
    return static_cast<int>(choice);
}

} // namespace

RSpellSelection::RSpellSelection(QWidget* owner) : CDialog(QStringLiteral("Spelling Selection"), owner)
{
    auto* group = new QGroupBox(QStringLiteral("Options"));
    auto* column = new QVBoxLayout(group);
    const char* const labels[] = {"Entire &page", "Selected &objects", "Selected &text"};
    for (int index = 0; index < 3; ++index) {
        m_buttons[index] = new QRadioButton(QString::fromLatin1(labels[index]));
        column->addWidget(m_buttons[index]);
    }
    Content().addWidget(group);
}

void RSpellSelection::EnableChoice(SpellChoice choice, bool enabled)
{
    // Only recorded here; a choice never enabled is greyed when the dialog starts.
    m_enabled[IndexOf(choice)] = enabled;
}

QRadioButton& RSpellSelection::ChoiceButton(SpellChoice choice) const
{
    return *m_buttons[IndexOf(choice)];
}

void RSpellSelection::OnInitDialog()
{
    for (int index = 0; index < 3; ++index)
        m_buttons[index]->setEnabled(m_enabled[index]);
    m_buttons[IndexOf(m_choice)]->setChecked(true);
}

bool RSpellSelection::OnOK()
{
    for (int index = 0; index < 3; ++index) {
        if (m_buttons[index]->isChecked())
            m_choice = static_cast<SpellChoice>(index);
    }
    return true;
}

} // namespace kvx
