#include "doc/pages/FillerPage.h"

#include "annot/text/FillBox.h"

namespace kvx {

CFillBox* CFillerPage::GetCurrentFillBox() const
{
    const AnnotPtr box = m_currentFillBox.lock();
    // A box that has been taken off the page no longer counts, even while something else keeps it.
    if (!box || !GetAnnotList().Contains(*box))
        return nullptr;
    return dynamic_cast<CFillBox*>(box.get());
}

void CFillerPage::SetCurrentFillBox(CFillBox* box)
{
    m_currentFillBox = box ? box->weak_from_this() : std::weak_ptr<CAnnot>();
}

} // namespace kvx
