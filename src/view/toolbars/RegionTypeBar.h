#pragma once

#include "view/toolbars/ToolBar.h"

class QComboBox;

namespace kvx {

/// The bar with the kinds of OCR region.
class CRegionTypeBar : public CStyleBar {
    Q_OBJECT

public:
    CRegionTypeBar(int id, const QString& name, QWidget* frame);

    [[nodiscard]] BarType Type() const override { return BarType::RegionType; }
    [[nodiscard]] bool InitControls(IniSection defaults) override;

    /// The string id of the kind chosen; that of "General" when none is.
    [[nodiscard]] int GetRegionType() const;
    /// The text of a kind; empty for an id that names none.
    [[nodiscard]] QString GetRegionTypeName(int type) const;
    [[nodiscard]] QComboBox& RegionCombo() const { return *m_regionCombo; }

protected:
    [[nodiscard]] QWidgetAction* ControlAt(int position) const override;
    void PlaceControls(std::vector<CommandId>& ids) override;

private:
    QComboBox* m_regionCombo;
    QWidgetAction* m_regionAction;
};

} // namespace kvx
