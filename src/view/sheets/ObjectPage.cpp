/*
 * Passes attributes between a page and an object, remembering the last loaded one weakly, and
 * converts dialog units to pixels.
 */
#include "view/sheets/ObjectPage.h"

#include "annot/Annot.h"

#include <QFontMetrics>

namespace kvx {

void CObjectPage::LoadFromObject(CAnnot& object)
{
    m_kept = object.weak_from_this();
    Load(object);
}

void CObjectPage::ApplyToObject(CAnnot* object)
{
    // Locking keeps the remembered object alive until the repaint has been requested.
    const std::shared_ptr<CAnnot> kept = m_kept.lock();
    CAnnot* target = object ? object : kept.get();
    if (!target)
        return;
    Apply(*target);
    target->Invalidate();
}

QSize DialogUnitsToPixels(const QWidget& widget, QSize dialogUnits)
{
    const QFontMetrics metrics(widget.font());
    const int charWidth = metrics.averageCharWidth();
    // Both divisions round up: 78 units at a character width of 5 give 393 / 4 = 98 pixels.
    return {(dialogUnits.width() * charWidth + 3) / 4, (dialogUnits.height() * metrics.height() + 7) / 8};
}

} // namespace kvx
