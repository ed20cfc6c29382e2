#include "view/sheets/ShadePage.h"

#include "annot/Annot.h"
#include "platform/gdi/DC.h"
#include "support/Brushes.h"
#include "support/Pens.h"
#include "view/sheets/PreviewBox.h"
#include "view/sheets/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace kvx {
namespace {

// Indexed by the choice.
constexpr std::array ShadeOfChoice{Shade::Transparent, Shade::White, Shade::Black, Shade::Grey};

} // namespace

CShadeProp::CShadeProp()
    : CObjectPage(tr("Shade")),
      m_preview(new CPreviewBox([this](CDC& dc, const CRect& client) { DrawPreview(dc, client, m_choice); }, {51, 30}))
{
    auto* options = new QGroupBox(tr("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    m_buttons = AddRadioGroup(*this, *optionsLayout,
                              {tr("White &transparent"), tr("White &opaque"), tr("&Black"), tr("&Gray")});
    optionsLayout->addStretch();

    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_preview, 0, Qt::AlignCenter);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(preview);
    layout->addStretch();

    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int choice) {
        m_choice = choice;
        m_preview->Redraw();
    });
}

void CShadeProp::OnInitDialog()
{
    CheckIndex(*m_buttons, m_choice);
}

void CShadeProp::Load(CAnnot& object)
{
    const auto* found = std::ranges::find(ShadeOfChoice, object.GetShade());
    if (found != ShadeOfChoice.end())
        m_choice = static_cast<int>(found - ShadeOfChoice.begin());
}

void CShadeProp::Apply(CAnnot& object)
{
    if (m_choice >= 0)
        object.SetShade(ShadeOfChoice.at(static_cast<std::size_t>(m_choice)));
}

void CShadeProp::DrawPreview(CDC& dc, const CRect& client, int choice)
{
    const CPen pen = oPens::SelectPen(dc, LineCode::Single);
    // Transparent shows as white here: there is nothing behind the sample.
    const Shade shade = choice > WhiteOpaque ? ShadeOfChoice.at(static_cast<std::size_t>(choice)) : Shade::White;
    const CBrush brush = oBrushes::SelectBrush(dc, shade);
    dc.Rectangle(client);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

} // namespace kvx
