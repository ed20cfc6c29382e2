#pragma once

#include "annot/Annot.h"

#include <vector>

namespace kvx {

/// A stroke through a list of points. Its handles are its first and its last point.
class CFreeHand : public CAnnot {
public:
    explicit CFreeHand(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                       Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::FreeHand; }

    /// Coordinates are kept in 16 signed bits. The rectangle follows at the next RecalcBounds.
    void AddPoint(CPoint point);
    [[nodiscard]] CPoint GetPoint(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(m_points.size()); }
    [[nodiscard]] const std::vector<CPoint>& GetPoints() const { return m_points; }

    void Offset(CSize by) override;
    void Normalize() override {}
    void RecalcBounds() override;
    void Rotate(const PageTurn& turn) override;
    void SaveOrigRect() override;
    void RestoreOrigRect() override;

    [[nodiscard]] bool HitTest(CPoint point) const override;
    [[nodiscard]] int GetHandleCount() const override { return 2; }
    [[nodiscard]] CPoint GetHandle(int handle) const override;

    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    void DrawXorOutline(CDC& dc) const override;

protected:
    void SetPoint(int index, CPoint point);

private:
    std::vector<CPoint> m_points;
    std::vector<CPoint> m_origPoints; ///< Goes with the saved rectangle.
};

} // namespace kvx
