#include "view/sheets/ObjectPage.h"

#include "annot/Annot.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>

namespace kvx {

void CObjectPage::LoadFromObject(CAnnot& object)
{
    m_kept = object.weak_from_this();
    Load(object);
}

void CObjectPage::ApplyToObject(CAnnot* object)
{
    const std::shared_ptr<CAnnot> kept = m_kept.lock();
    CAnnot* target = object ? object : kept.get();
    if (!target)
        return;
    Apply(*target);
    target->Invalidate();
}

int CheckedIndex(const QButtonGroup& group)
{
    QAbstractButton* checked = group.checkedButton();
    return checked ? group.id(checked) : -1;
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

QSize DialogUnits(const QWidget& widget, QSize dialogUnits)
{
    const QFontMetrics metrics(widget.font());
    const int charWidth = metrics.averageCharWidth();
    return {(dialogUnits.width() * charWidth + 3) / 4, (dialogUnits.height() * metrics.height() + 7) / 8};
}

} // namespace kvx
