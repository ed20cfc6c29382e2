/*
 * Lets the user set the grid spacings in a chosen unit while the settings themselves stay in whole
 * page pixels. CSpacingBox converts at its edge: SetPixels shows a length and GetPixels rounds it
 * back. CGridSetupPg works on its own copy of the settings, which OnKillActive fills from the
 * widgets and OnApply then hands on, so they must run in that order. RunGridSetup writes that
 * result to the caller's settings.
 */
#include "view/sheets/GridPage.h"

#include "platform/gdi/Font.h"
#include "platform/window/PropertySheet.h"
#include "res/Strings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace kvx {
namespace {

[[nodiscard]] double UnitsPerInch(Units units)
{
    switch (units) {
    case Units::Millimetres:
        return 25.4;
    case Units::Centimetres:
        return 2.54;
    case Units::Pixels:
        return PagePixelsPerInch;
    case Units::Picas:
        return 6;
    case Units::Inches:
        break;
    }
    return 1;
}

// Three decimals are enough to give each pixel count back. Inches are the coarsest case: an error
// of 0.0005 inch is about 0.1 pixel, well below the half pixel that would round wrongly.
[[nodiscard]] int Decimals(Units units)
{
    return units == Units::Pixels ? 0 : 3;
}

[[nodiscard]] QString UnitName(Units units)
{
    return Str::UnitNames.at(static_cast<std::size_t>(units));
}

} // namespace

double PixelsToUnits(double pixels, Units units)
{
    return pixels * UnitsPerInch(units) / PagePixelsPerInch;
}

double UnitsToPixels(double length, Units units)
{
    return length * PagePixelsPerInch / UnitsPerInch(units);
}

CSpacingBox::CSpacingBox(Units units) : m_units(units)
{
    setDecimals(Decimals(units));
    setRange(PixelsToUnits(MinGridSpacing, units), PixelsToUnits(MaxGridSpacing, units));
    setSingleStep(PixelsToUnits(1, units));
    // Without wrapping Qt disables the up arrow at the maximum and the down arrow at the minimum,
    // and stepBy would not get the chance to wrap there.
    setWrapping(true);
    setAlignment(Qt::AlignRight);
    setKeyboardTracking(true);
}

int CSpacingBox::GetPixels() const
{
    // The nearest pixel: what the box shows is rounded, and truncating would lose one on the way back.
    const auto pixels = static_cast<int>(std::lround(UnitsToPixels(value(), m_units)));
    return std::clamp(pixels, MinGridSpacing, MaxGridSpacing);
}

void CSpacingBox::SetPixels(int pixels)
{
    setValue(PixelsToUnits(std::clamp(pixels, MinGridSpacing, MaxGridSpacing), m_units));
}

void CSpacingBox::stepBy(int steps)
{
    constexpr int span = MaxGridSpacing - MinGridSpacing + 1;
    const int stepped = GetPixels() - MinGridSpacing + steps;
    // The range holds 391 values. From 400 one step up gives 391, whose remainder 0 is 10 pixels.
    // From 10 one step down gives -1; C++ keeps the sign of a remainder, so the span is added to
    // get 390, which is 400 pixels.
    SetPixels(MinGridSpacing + ((stepped % span) + span) % span);
    selectAll();
}

CGridSetupPg::CGridSetupPg(const GridSettings& grid, Units units, bool annotMode,
                           std::function<void(const GridSettings&)> apply)
    : CPropertyPage(tr("General")), m_grid(grid), m_annotMode(annotMode), m_apply(std::move(apply)),
      m_xBox(new CSpacingBox(units)), m_yBox(new CSpacingBox(units)), m_showBox(new QCheckBox(tr("&Show grid")))
{
    auto* spacing = new QGroupBox(tr("Spacing"));
    auto* spacingLayout = new QFormLayout(spacing);
    for (const auto& [text, box] : {std::pair{tr("&Horizontal:"), m_xBox}, std::pair{tr("&Vertical:"), m_yBox}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(new QLabel(UnitName(units)));
        auto* label = new QLabel(text);
        label->setBuddy(box);
        spacingLayout->addRow(label, row);
    }

    auto* range = new QGroupBox(tr("Range"));
    auto* rangeLayout = new QFormLayout(range);
    rangeLayout->addRow(tr("Min:"), new QLabel(FormatLength(MinGridSpacing, units)));
    rangeLayout->addRow(tr("Max:"), new QLabel(FormatLength(MaxGridSpacing, units)));

    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(spacing, 1);
    groups->addWidget(range);
    layout->addLayout(groups);
    layout->addWidget(m_showBox);
    layout->addStretch();
}

QString CGridSetupPg::FormatLength(int pixels, Units units)
{
    return QString::number(PixelsToUnits(pixels, units), 'f', Decimals(units));
}

CSpacingBox& CGridSetupPg::GetSpacingBox(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? *m_xBox : *m_yBox;
}

void CGridSetupPg::OnInitDialog()
{
    m_xBox->SetPixels(m_grid.xSpacing);
    m_yBox->SetPixels(m_grid.ySpacing);
    m_showBox->setChecked(m_grid.showGrid);
    // A disabled box still keeps its tick, so outside annotation mode the setting passes through
    // unchanged.
    m_showBox->setEnabled(m_annotMode);
}

bool CGridSetupPg::OnKillActive()
{
    m_grid.xSpacing = m_xBox->GetPixels();
    m_grid.ySpacing = m_yBox->GetPixels();
    m_grid.showGrid = m_showBox->isChecked();
    return true;
}

void CGridSetupPg::OnApply()
{
    // This hands on what OnKillActive last stored and does not read the widgets itself. An empty
    // function is allowed.
    if (m_apply)
        m_apply(m_grid);
}

bool RunGridSetup(GridSettings& grid, Units units, bool annotMode, QWidget* owner,
                  const std::function<void(const GridSettings&)>& apply)
{
    bool applied = false;
    CPropertySheet sheet(Str::GridPropertiesTitle, owner);
    // The lambda refers to locals of this function, which is sound because DoModal returns before
    // they go. The caller's settings are updated before its own function runs.
    sheet.AddPage<CGridSetupPg>(grid, units, annotMode, [&](const GridSettings& settings) {
        applied = true;
        grid = settings;
        if (apply)
            apply(settings);
    });
    (void)sheet.DoModal();
    // The sheet's result is not used: settings put into effect with Apply count even if the sheet
    // is then cancelled.
    return applied;
}

} // namespace kvx
