/*
 * Puts a combo of OCR region kinds into a toolbar, filled by InitControls with string ids as item
 * data.
 */
#include "view/toolbars/RegionTypeBar.h"

#include "res/Commands.h"
#include "res/Strings.h"

#include <QComboBox>

namespace kvx {
namespace {

constexpr int RegionPosition = 8;
constexpr int RegionWidth = 130;

} // namespace

CRegionTypeBar::CRegionTypeBar(int id, const QString& name, QWidget* frame)
    : CStyleBar(id, name, frame), m_regionCombo(new QComboBox(this)), m_regionAction(MakeControlAction(m_regionCombo))
{
    m_regionCombo->setFixedWidth(RegionWidth);
    SetPrompt(*m_regionCombo, Cmd::OcrRegionType);
}

void CRegionTypeBar::PlaceControls(std::vector<CommandId>& ids)
{
    // ControlAt must answer for this same position.
    ReservePosition(ids, RegionPosition, Cmd::OcrRegionType);
}

QWidgetAction* CRegionTypeBar::ControlAt(int position) const
{
    return position == RegionPosition ? m_regionAction : nullptr;
}

bool CRegionTypeBar::InitControls(IniSection)
{
    m_regionCombo->setFont(ControlFont());
    // Clearing first keeps a repeated call from doubling the items.
    m_regionCombo->clear();
    for (const StringId type : Str::RegionTypes)
        m_regionCombo->addItem(type.Text(), int{type.number});
    m_regionCombo->setCurrentIndex(0);
    return true;
}

int CRegionTypeBar::GetRegionType() const
{
    // The data is invalid while no item is current, as in the empty combo before InitControls.
    const QVariant data = m_regionCombo->currentData();
    return data.isValid() ? data.toInt() : Str::RegionGeneral.number;
}

QString CRegionTypeBar::GetRegionTypeName(int type) const
{
    // Relies on the items following consecutive ids from RegionGeneral: two above it is index 2,
    // one below gives -1 and an empty string.
    const int index = type - Str::RegionGeneral.number;
    return index >= 0 && index < m_regionCombo->count() ? m_regionCombo->itemText(index) : QString();
}

} // namespace kvx
