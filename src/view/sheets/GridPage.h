#pragma once

#include "platform/window/PropertyPage.h"
#include "support/Units.h"

#include <QDoubleSpinBox>

#include <functional>

class QCheckBox;

namespace kvx {

/// The annotation grid of a view: its spacings in page pixels and whether it shows.
struct GridSettings {
    int xSpacing = 20;
    int ySpacing = 20;
    bool showGrid = false;

    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};

/// The spacings that a grid may have, in page pixels.
inline constexpr int MinGridSpacing = 10;
inline constexpr int MaxGridSpacing = 400;

/// A length in page pixels shown in the user's units. It steps a whole pixel at a time and wraps at the ends of the
/// grid's range, and what it shows is what it holds: the value that it gives is the pixel nearest to its text.
class CSpacingBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit CSpacingBox(Units units);

    [[nodiscard]] int GetPixels() const;
    void SetPixels(int pixels);

    void stepBy(int steps) override;

private:
    Units m_units;
};

/// The "General" page of the grid sheet.
class CGridSetupPg : public CPropertyPage {
    Q_OBJECT

public:
    /// `apply` puts the settings into effect, on OK and on Apply. Outside annotation mode the grid cannot be shown.
    CGridSetupPg(const GridSettings& grid, Units units, bool annotMode, std::function<void(const GridSettings&)> apply);

    [[nodiscard]] const GridSettings& GetSettings() const { return m_grid; }
    [[nodiscard]] CSpacingBox& GetSpacingBox(Qt::Orientation orientation) const;

    /// The text of a length in units: a whole number of pixels, or three decimals of the others.
    [[nodiscard]] static QString FormatLength(int pixels, Units units);

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnKillActive() override;
    void OnApply() override;

private:
    GridSettings m_grid;
    bool m_annotMode;
    std::function<void(const GridSettings&)> m_apply;
    CSpacingBox* m_xBox;
    CSpacingBox* m_yBox;
    QCheckBox* m_showBox;
};

/// The page pixels of a length in units, and back. Page pixels are 196 to the inch.
[[nodiscard]] double PixelsToUnits(double pixels, Units units);
[[nodiscard]] double UnitsToPixels(double length, Units units);

/// Runs the "Grid Properties" sheet over `owner`. Returns whether the settings were applied.
bool RunGridSetup(GridSettings& grid, Units units, bool annotMode, QWidget* owner,
                  const std::function<void(const GridSettings&)>& apply);

} // namespace kvx
