#include "ocr/settings/OcrFormats.h"
#include "ocr/settings/OcrSettings.h"
#include "platform/files/SafeFile.h"
#include "support/IniFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <tuple>

using namespace kvx;

namespace {

auto Fields(const COcrSettings& settings)
{
    return std::tuple(settings.m_manualSelect, settings.m_applyAreasToAllPages, settings.m_language,
                      settings.m_rejectCharacter, settings.m_afterOcrAction, settings.m_outputFormat,
                      settings.m_outputFile, settings.m_runProgram);
}

} // namespace

// Whatever the settings file holds, the recognition settings read from it are saved and read back as they were, but
// for numbers, which the file keeps in sixteen bits; once saved, they come back the same. The neighbours of the
// settings in the file are left as they were.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    static const QTemporaryDir folder;

    const QString path = folder.filePath("kelvox.ini");
    if (!WriteWholeFile(path, ByteSpan(data, size)))
        std::abort();
    const CIniFile file(path);
    const QString neighbour = file.GetString(IniSection::Directories, IniKey::Data);

    COcrSettings read;
    if (!read.Load(file))
        std::abort();
    // The texts of the file are its to keep; the format code is judged where it is used.
    (void)OcrFormatExtension(read.m_outputFormat);
    if (!read.Save(file))
        return 0;
    COcrSettings saved;
    (void)saved.Load(file);
    if (saved.m_outputFile != read.m_outputFile || saved.m_runProgram != read.m_runProgram ||
        saved.m_rejectCharacter != read.m_rejectCharacter || saved.m_outputFormat != read.m_outputFormat ||
        saved.m_afterOcrAction != read.m_afterOcrAction || (saved.m_language ^ read.m_language) & 0xFFFF)
        std::abort();
    if (!saved.Save(file))
        std::abort();
    COcrSettings again;
    (void)again.Load(file);
    if (Fields(again) != Fields(saved) || file.GetString(IniSection::Directories, IniKey::Data) != neighbour)
        std::abort();
    return 0;
}
