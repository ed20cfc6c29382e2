#pragma once

#include "annot/Annot.h"
#include "annot/pictures/DrawItem.h"

namespace kvx {

/// An object that shows a static, embedded or linked picture in a thin frame, which is dotted for a link.
class CDrawOleObj : public CAnnot {
public:
    explicit CDrawOleObj(const CRect& rect = {}, IAnnotDocument* document = nullptr) : CAnnot(rect, document) {}

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::OleObject; }

    /// Empty until it is created or loaded; nothing is drawn until then.
    [[nodiscard]] CDrawItem& GetItem() { return m_item; }
    [[nodiscard]] const CDrawItem& GetItem() const { return m_item; }

    /// The item's extent when the object was last fitted to it; (0, 0) before the first time.
    [[nodiscard]] CSize GetExtent() const { return m_extent; }
    void SetExtent(CSize extent) { m_extent = extent; }

    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    /// Opens the item for editing, in place of the property sheet.
    void EditProperties(IAnnotView& view, Qt::KeyboardModifiers keys) override;
    void RefreshLink() override;

private:
    CDrawItem m_item{*this};
    CSize m_extent;
};

} // namespace kvx
