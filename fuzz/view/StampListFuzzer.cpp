#include "platform/files/SafeFile.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "view/sheets/StampDialog.h"

#include <kvxview/Settings.h>

#include <QDir>

#include <cstdlib>

using namespace kvx;

// Takes any bytes for the user's settings file. The stamp list read from it is kept as it was read, and keeping it
// changes no other setting.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!QDir().mkpath(SettingsFolder()) ||
        !WriteWholeFile(SettingsFolder() + Str::SettingsFileName.Text(), ByteSpan(data, size)))
        std::abort();

    const QStringList directories{GetCoverDirectory(), GetDataDirectory(), GetProgramDirectory()};
    const BOOL annotations = IsAnnotationVisibleByDefault();
    const std::vector<StampEntry> stamps = LoadStampList();
    for (const StampEntry& stamp : stamps) {
        if (stamp.description.size() > CInsertStampDialog::MaxDescription)
            std::abort();
    }
    if (!SaveStampList(stamps, nullptr) || LoadStampList() != stamps)
        std::abort();
    const QStringList after{GetCoverDirectory(), GetDataDirectory(), GetProgramDirectory()};
    if (after != directories || IsAnnotationVisibleByDefault() != annotations)
        std::abort();
    return 0;
}
