#include "view/sheets/RadioGroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace kvx {

QButtonGroup* AddRadioGroup(QWidget& owner, QBoxLayout& layout, std::initializer_list<QString> texts)
{
    auto* group = new QButtonGroup(&owner);
    int id = 0;
    for (const QString& text : texts) {
        auto* button = new QRadioButton(text);
        group->addButton(button, id++);
        layout.addWidget(button);
    }
    return group;
}

void CheckIndex(QButtonGroup& group, int index)
{
    if (QAbstractButton* button = group.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group will not let its last checked button go.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons())
        button->setChecked(false);
    group.setExclusive(true);
}

} // namespace kvx
