/*
 * Edits an object's drop shadow: whether it has one, its thickness and its direction, with a live
 * sample. Load takes the values from the object, OnInitDialog fills the controls from them and
 * only then connects the signals, and Apply writes the values back. The thickness and direction
 * fields hold list indexes, which are stored in the object unchanged.
 */
#include "view/sheets/EffectsPage.h"

#include "annot/Annot.h"
#include "res/Strings.h"
#include "support/Drawing.h"
#include "view/sheets/PreviewBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvx {
namespace {

// Depths 0 to 8 are listed as 1 to 9, so a stored depth of 4 shows as 5.
constexpr int ThicknessCount = 9;

} // namespace

CEffectsProp::CEffectsProp()
    : CObjectPage(tr("Effects")), m_shadowBox(new QCheckBox(tr("&Drop shadow"))), m_thicknessList(new QComboBox),
      m_directionList(new QComboBox),
      m_preview(new CPreviewBox(
          [this](CDC& dc, const CRect& client) { DrawPreview(dc, client, m_dropShadow, m_thickness, m_direction); },
          {51, 30}))
{
    auto* options = new QGroupBox(tr("Options"));
    auto* grid = new QGridLayout(options);
    auto* thicknessLabel = new QLabel(tr("&Thickness:"));
    thicknessLabel->setBuddy(m_thicknessList);
    grid->addWidget(m_shadowBox, 0, 0, 1, 2);
    grid->addWidget(thicknessLabel, 1, 0);
    grid->addWidget(m_thicknessList, 1, 1);
    grid->addWidget(m_directionList, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    m_directionList->setAccessibleName(tr("Direction"));

    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_preview, 0, Qt::AlignCenter);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(preview);
    layout->addStretch();
}

void CEffectsProp::OnInitDialog()
{
    // The lists are filled and set before any signal is connected. Adding the first item to an
    // empty combo box makes index 0 current and emits currentIndexChanged, which would otherwise
    // overwrite the loaded direction and thickness with 0.
    for (const StringId direction : Str::ShadowDirections)
        m_directionList->addItem(direction);
    m_directionList->setCurrentIndex(m_direction);
    for (int thickness = 1; thickness <= ThicknessCount; ++thickness)
        m_thicknessList->addItem(QString::number(thickness));
    m_thicknessList->setCurrentIndex(m_thickness);
    m_shadowBox->setChecked(m_dropShadow);

    connect(m_shadowBox, &QCheckBox::toggled, this, [this](bool ticked) {
        m_dropShadow = ticked;
        m_preview->Redraw();
    });
    connect(m_thicknessList, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when no item is current; the last valid thickness is kept then, so that
        // Apply never stores a negative one.
        if (index >= 0)
            m_thickness = index;
        m_preview->Redraw();
    });
    connect(m_directionList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_direction = index;
        m_preview->Redraw();
    });
}

void CEffectsProp::Load(CAnnot& object)
{
    const Shadow& shadow = object.GetShadow();
    m_dropShadow = shadow.enabled;
    // The measures of a shadow that is off are not offered: the page shows its own.
    if (!shadow.enabled)
        return;
    // A depth of 9 or more has no entry in the list, so the page keeps the value it had, and Apply
    // writes that one instead.
    if (shadow.depth < ThicknessCount)
        m_thickness = shadow.depth;
    if (static_cast<std::size_t>(shadow.direction) < Str::ShadowDirections.size())
        m_direction = static_cast<int>(shadow.direction);
}

void CEffectsProp::Apply(CAnnot& object)
{
    // Starts from the object's own shadow so that any field not set here survives. Depth and
    // direction are written even when the box is not ticked.
    Shadow shadow = object.GetShadow();
    shadow.enabled = m_dropShadow;
    shadow.depth = static_cast<std::uint16_t>(m_thickness);
    shadow.direction = static_cast<ShadowDirection>(m_direction);
    object.SetShadow(shadow);
}

void CEffectsProp::DrawPreview(CDC& dc, const CRect& client, bool dropShadow, int thickness, int direction)
{
    ShadedBoxStyle style{.shade = Shade::White, .border = Border::Square, .line = LineCode::Single};
    // The thickness goes in as the list index, one less than the number shown, just as Apply
    // stores it. Without a tick the style's shadow stays at its default.
    if (dropShadow)
        style.shadow = DropShadow{thickness, static_cast<ShadowDirection>(direction)};
    DrawShadedBox(dc, client.Inflated(-10, -10), style);
}

} // namespace kvx
