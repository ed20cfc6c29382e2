#include "ocr/dialogs/OcrSetupSheet.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

namespace kvx {

bool COcrJob::ShowProperties(QWidget* parent, COcrSettings& settings)
{
    COcrSetupSheet sheet(Str::OcrPropertiesCaption, parent, 0);
    sheet.LoadFromSettings(settings);
    if (!sheet.DoModal())
        return false;
    sheet.SaveToSettings(settings);
    // The new settings hold for this session all the same; the user learns that they will not outlast it.
    if (!settings.Save())
        SettingsNotSavedMessageBox(parent);
    return true;
}

} // namespace kvx
