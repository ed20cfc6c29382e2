#pragma once

#include "platform/window/PropertyPage.h"

#include <memory>

class QWidget;

namespace kvx {

class CAnnot;

/// A page of the object property sheet: it shows one group of attributes of the selected objects.
///
/// The page's fields are what it applies. They start at the page's defaults, each load overwrites those whose codes it
/// knows, and the controls change them as the user works. So a page that is never brought to the front still applies
/// the values that it was loaded with.
class CObjectPage : public CPropertyPage {
    Q_OBJECT

public:
    using CPropertyPage::CPropertyPage;

    /// Takes the object's attributes of the page's group. A code that the page does not know leaves its field as it
    /// was. The page remembers the object, without keeping it alive.
    void LoadFromObject(CAnnot& object);
    /// Writes the page's values into the object, or into the one loaded last when `object` is null, and has the
    /// object repainted. Nothing happens when neither is there.
    void ApplyToObject(CAnnot* object);

protected:
    virtual void Load(CAnnot& object) = 0;
    virtual void Apply(CAnnot& object) = 0;

    /// The object loaded last; null once it is gone.
    [[nodiscard]] CAnnot* KeptObject() const { return m_kept.lock().get(); }

private:
    std::weak_ptr<CAnnot> m_kept;
};

/// The width and height of `dialogUnits` in the widget's font: a quarter of its average character width across and an
/// eighth of its height down, so that a box keeps its proportions at any font size.
[[nodiscard]] QSize DialogUnitsToPixels(const QWidget& widget, QSize dialogUnits);

} // namespace kvx
