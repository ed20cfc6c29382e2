/*
 * Climbs from the given widget through its parents to the nearest frame; a null widget goes
 * straight to the setting.
 */
#include "view/sheets/DialogUnits.h"

#include "support/IniFile.h"
#include "view/frames/BaseFrame.h"

namespace kvx {

Units DialogUnits(const QWidget* within)
{
    for (const QWidget* widget = within; widget; widget = widget->parentWidget()) {
        if (const auto* frame = dynamic_cast<const CBaseFrame*>(widget))
            return frame->GetUnits();
    }
    const int code = g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::PageUnits, 0);
    // A code outside the range of the enum, such as -1, becomes inches.
    return code >= 0 && code <= static_cast<int>(Units::Picas) ? static_cast<Units>(code) : Units::Inches;
}

} // namespace kvx
