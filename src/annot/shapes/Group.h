#pragma once

#include "annot/AnnotList.h"
#include "annot/shapes/Box.h"

namespace kvx {

/// A box that holds other objects, and draws, moves and turns them with itself. Its handles can't be dragged.
class CGroup : public CBox {
public:
    explicit CGroup(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                    Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::Group; }
    void SetDocument(IAnnotDocument* document) override;

    [[nodiscard]] CAnnotList& GetMemberList() { return m_members; }
    [[nodiscard]] const CAnnotList& GetMemberList() const { return m_members; }
    /// Makes the unlocked objects of a list the members.
    void SetMembers(const CAnnotList& objects) { objects.CopyUnlockedTo(m_members); }
    /// Fits the rectangle around the members, if there are any.
    void RecalcRect();

    void Offset(CSize by) override;
    void Rotate(const PageTurn& turn) override;
    void RestoreOrigRect() override;
    [[nodiscard]] int HitTestHandle(CPoint, IAnnotView&) const override { return 0; }

    /// Members that lie wholly outside the rectangle are left out.
    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    void DrawXorOutline(CDC& dc) const override;
    [[nodiscard]] int GetDrawMargin() const override;

private:
    CAnnotList m_members;
};

} // namespace kvx
