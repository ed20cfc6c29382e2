/*
 * Lets the user choose an object's border and the sides and corners to draw, with a live sample.
 * Load copies the object's border into m_choice and m_sides, OnInitDialog shows these in the
 * controls, and Apply writes them back. Load touches no control, so it has to run before
 * OnInitDialog for its values to be seen. Each click updates a field first and then redraws the
 * sample, which reads the fields afresh.
 */
#include "view/sheets/BorderPage.h"

#include "annot/Annot.h"
#include "platform/gdi/DC.h"
#include "support/Brushes.h"
#include "support/Drawing.h"
#include "support/Pens.h"
#include "view/sheets/PreviewBox.h"
#include "view/sheets/RadioGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvx {
namespace {

// Ties a check box to its BorderSide bit and its cell in a 3 by 3 grid, whose middle cell (1, 1)
// is left for the sample.
struct Toggle {
    std::uint8_t side;
    int row;
    int column;
    const char* name;
};

// Placed round the sample like the points of a compass, in the order that Tab visits them.
constexpr std::array<Toggle, 8> Toggles{{
    {BorderSide::TopLeft, 0, 0, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Top left corner")},
    {BorderSide::Top, 0, 1, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Top side")},
    {BorderSide::TopRight, 0, 2, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Top right corner")},
    {BorderSide::Left, 1, 0, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Left side")},
    {BorderSide::Right, 1, 2, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Right side")},
    {BorderSide::BottomLeft, 2, 0, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Bottom left corner")},
    {BorderSide::Bottom, 2, 1, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Bottom side")},
    {BorderSide::BottomRight, 2, 2, QT_TRANSLATE_NOOP("kvx::CBorderProp", "Bottom right corner")},
}};

// Indexed by CBorderProp::Choice and by the radio button's id, so the order here, in the enum and
// in the captions must agree: Square is 1 in all three.
constexpr std::array BorderOfChoice{Border::None, Border::Square, Border::Round};

constexpr std::uint8_t Corners =
    BorderSide::TopLeft | BorderSide::TopRight | BorderSide::BottomLeft | BorderSide::BottomRight;

} // namespace

CBorderProp::CBorderProp()
    : CObjectPage(tr("Border")),
      m_preview(new CPreviewBox([this](CDC& dc, const CRect& client) { DrawPreview(dc, client, m_choice, m_sides); },
                                {51, 30}))
{
    auto* options = new QGroupBox(tr("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    m_buttons = AddRadioGroup(*this, *optionsLayout, {tr("&No border"), tr("&Square"), tr("&Round")});
    optionsLayout->addStretch();

    auto* preview = new QGroupBox(tr("Preview"));
    auto* grid = new QGridLayout(preview);
    for (std::size_t index = 0; index < Toggles.size(); ++index) {
        const Toggle& toggle = Toggles[index];
        auto* box = new QCheckBox;
        box->setAccessibleName(tr(toggle.name));
        box->setToolTip(tr(toggle.name));
        m_toggles[index] = box;
        grid->addWidget(box, toggle.row, toggle.column, Qt::AlignCenter);
        // The clicked signal comes from the user alone, not from setChecked, so filling the boxes
        // in OnInitDialog does not write back to m_sides.
        connect(box, &QCheckBox::clicked, this, [this, side = toggle.side](bool ticked) {
            m_sides = ticked ? m_sides | side : m_sides & ~side;
            m_preview->Redraw();
        });
    }
    grid->addWidget(m_preview, 1, 1);

    // The group boxes were made without a parent. Adding them to the layout of this page makes the
    // page their parent, and Qt deletes them with it.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(preview);
    layout->addStretch();

    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int choice) {
        m_choice = choice;
        EnableSideControls();
        m_preview->Redraw();
    });
}

QCheckBox& CBorderProp::GetToggle(std::uint8_t side) const
{
    // Expects exactly one bit from the table. For anything else the search ends at index 8, and
    // at() throws std::out_of_range.
    const auto* found = std::ranges::find(Toggles, side, &Toggle::side);
    return *m_toggles.at(static_cast<std::size_t>(found - Toggles.begin()));
}

void CBorderProp::OnInitDialog()
{
    CheckIndex(*m_buttons, m_choice);
    for (std::size_t index = 0; index < Toggles.size(); ++index)
        m_toggles[index]->setChecked((m_sides & Toggles[index].side) != 0);
    EnableSideControls();
}

void CBorderProp::EnableSideControls()
{
    // No known border is chosen, so the toggles are left as they are.
    if (m_choice == None)
        return;
    for (std::size_t index = 0; index < Toggles.size(); ++index) {
        const bool corner = (Toggles[index].side & Corners) != 0;
        // No border disables all eight, a square one just the four corners. A disabled toggle
        // keeps its tick and its bit in m_sides, so going from round to square and back loses no
        // corner.
        m_toggles[index]->setEnabled(m_choice == Round || (m_choice == Square && !corner));
    }
}

void CBorderProp::Load(CAnnot& object)
{
    // A border that the table lacks leaves m_choice as it was. On a new page that is None, and
    // Apply then keeps the object's own border while still writing the sides.
    const auto* found = std::ranges::find(BorderOfChoice, object.GetBorder());
    if (found != BorderOfChoice.end())
        m_choice = static_cast<int>(found - BorderOfChoice.begin());
    m_sides = object.GetBorderSides();
}

void CBorderProp::Apply(CAnnot& object)
{
    if (m_choice >= 0)
        object.SetBorder(BorderOfChoice.at(static_cast<std::size_t>(m_choice)));
    object.SetBorderSides(m_sides);
}

void CBorderProp::DrawPreview(CDC& dc, const CRect& client, int choice, std::uint8_t sides)
{
    const CRect rect = client.Inflated(-1, -1);
    const CPen pen = oPens::SelectPen(dc, LineCode::Single);
    const CBrush brush = oBrushes::SelectBrush(dc, Shade::Transparent);
    // The mask drops the corner bits that m_sides may still hold from a round border. With None or
    // NoBorder nothing is drawn.
    if (choice == Square)
        DrawSquareBorder(dc, rect, sides & BorderSide::AllSides);
    else if (choice == Round)
        DrawRoundBorder(dc, rect, sides);
    // Puts back what the two selections above returned, so that the page's pen and brush do not
    // stay selected in the caller's device context.
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

} // namespace kvx
