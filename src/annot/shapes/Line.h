#pragma once

#include "annot/Annot.h"

namespace kvx {

/// A straight line with optional arrowheads. Handle 1 is its start and handle 2 its end.
class CLine : public CAnnot {
public:
    explicit CLine(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                   Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::Line; }
    [[nodiscard]] CPoint GetStart() const { return GetRect().TopLeft(); }
    [[nodiscard]] CPoint GetEnd() const { return GetRect().BottomRight(); }
    [[nodiscard]] Arrow GetArrow() const override { return m_arrow; }
    void SetArrow(Arrow arrow) override { m_arrow = arrow; }

    /// Does nothing: crossed edges are the line's direction.
    void Normalize() override {}
    [[nodiscard]] bool HitTest(CPoint point) const override;
    [[nodiscard]] int GetHandleCount() const override { return 2; }
    [[nodiscard]] CPoint GetHandle(int handle) const override;
    [[nodiscard]] CursorId GetHandleCursor(int) const override { return CursorId::SizeAll; }
    /// Makes the line horizontal, diagonal or vertical.
    [[nodiscard]] CPoint ConstrainHandle(int handle, CPoint point) const override;
    void Rotate(const PageTurn& turn) override;

    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    void DrawXorOutline(CDC& dc) const override;
    [[nodiscard]] int GetDrawMargin() const override;

protected:
    void SetHandle(int handle, CPoint point) override;

private:
    Arrow m_arrow = Arrow::None;
};

} // namespace kvx
