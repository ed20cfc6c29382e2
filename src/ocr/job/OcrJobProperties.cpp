#include "ocr/dialogs/OcrSetupSheet.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"
#include "platform/files/IniStore.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"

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
        MessageBox(Str::ErrorWritingFile.Text() + QStringLiteral("\n[") + SettingsFolder() +
                       Str::SettingsFileName.Text() + u']',
                   {.icon = BoxIcon::Error, .title = Str::MessageCaption, .owner = parent});
    return true;
}

} // namespace kvx
