#include "spell/CheckReplace.h"
#include "spell/SpellContext.h"
#include "spell/SpellText.h"

#include <kvxview/Spelling.h>

namespace kvx {

/// Checks one text widget on a context of its own, which saves the settings when it goes.
void CheckTextWidget(QWidget* control)
{
    // A handle is only compared with the living before it is used.
    if (!SpellTextOf(control))
        return;
    CSpellContext context(control);
    if (!context.IsOpen())
        (void)context.Open();
    if (!context.IsOpen())
        return;
    RCheckReplace dialog(control, control, context);
    (void)dialog.DoModal();
}

} // namespace kvx

LONG SpellCheckRtfCtl(HWND control)
{
    kvx::CheckTextWidget(control);
    return 0;
}
