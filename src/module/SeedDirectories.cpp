// The host's folders, and the dictionary descriptors that the speller finds in the program directory.

#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "support/IniFile.h"

#include <kvxview/Settings.h>

#include <QFile>

namespace kvx {
namespace {

/// Writes the module's own descriptor of each dictionary that Debian ships where none of that name is, if it can:
/// the program directory may be any folder the host chose.
void SeedDescriptors()
{
    const QString folder = GetProgramDirectory();
    if (folder.isEmpty())
        return;
    for (const char* name : {"USENG.SPL", "UKENG.SPL"}) {
        const QString target = folder + QLatin1String(name);
        if (FileExists(target))
            continue;
        QFile resource(QStringLiteral(":/kvx/dictionaries/") + QLatin1String(name));
        if (!resource.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = resource.readAll();
        (void)WriteWholeFile(ResolveTargetPath(target), AsBytes(bytes));
    }
}

} // namespace
} // namespace kvx

using namespace kvx;

BOOL KvxSeedDirectories(const char* data, const char* cover, const char* program)
{
    const bool seeded = SeedDirectory(IniKey::Data, data) && SeedDirectory(IniKey::Cover, cover) &&
                        SeedDirectory(IniKey::Program, program);
    SeedDescriptors();
    return seeded;
}
