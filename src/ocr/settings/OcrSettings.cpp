/*
 * Moves the recognition options between member fields and one section of an ini file. Load and
 * Save use the same keys, so what one writes the other reads back, with numbers cut to sixteen
 * bits on the way out. The overloads without a file work on the shared g_IniFile, and those with
 * one do the work.
 */
#include "ocr/settings/OcrSettings.h"

#include "ocr/settings/OcrFormats.h"
#include "support/IniFile.h"

namespace kvx {
namespace {

constexpr QChar DefaultRejectCharacter = u'~';
constexpr auto DefaultFormat = static_cast<std::uint16_t>(OcrFormat::AsciiStandard);

// Numbers are stored in sixteen bits, as the fields that read them back hold them.
QString Number(std::int32_t value)
{
    // Only the low sixteen bits survive: 65537 is stored as 1 and -1 as 65535.
    return QString::number(static_cast<int>(static_cast<std::uint32_t>(value) & 0xFFFFU));
}

} // namespace

// Sets the fields in memory only; the ini file changes when Save is called.
void COcrSettings::SetDefaults()
{
    m_manualSelect = 0;
    m_applyAreasToAllPages = 0;
    m_language = 0;
    m_rejectCharacter = DefaultRejectCharacter;
    m_afterOcrAction = static_cast<std::uint16_t>(AfterOcrAction::EditText);
    m_outputFormat = DefaultFormat;
    m_outputFile.clear();
    m_runProgram.clear();
}

bool COcrSettings::Load()
{
    return Load(g_IniFile);
}

// Replaces every field that Save writes, so nothing set earlier survives. It returns true in every
// case, as an absent key is no failure.
bool COcrSettings::Load(const CIniFile& file)
{
    constexpr IniSection section = IniSection::OcrOptions;
    m_manualSelect = file.GetInt(section, IniKey::ManualSelect, 0);
    m_applyAreasToAllPages = file.GetInt(section, IniKey::ApplyAreasToAllPages, 0);
    m_language = file.GetInt(section, IniKey::Language, 0);
    // An empty text takes the default too; a longer one gives its first character.
    const QString reject = file.GetString(section, IniKey::RejectCharacter);
    // The empty case has to be tested first, because front() needs at least one character.
    m_rejectCharacter = reject.isEmpty() ? DefaultRejectCharacter : reject.front();
    m_afterOcrAction = static_cast<std::uint16_t>(file.GetInt(section, IniKey::AfterOcrAction, 0));
    // The cast keeps the low sixteen bits of the stored number; it does not check that they name a
    // format in the table.
    m_outputFormat = static_cast<std::uint16_t>(file.GetInt(section, IniKey::OutputFormat, DefaultFormat));
    m_outputFile = file.GetString(section, IniKey::OutputFile);
    m_runProgram = file.GetString(section, IniKey::RunProgram);
    return true;
}

bool COcrSettings::Save() const
{
    return Save(g_IniFile);
}

bool COcrSettings::Save(const CIniFile& file) const
{
    // In one write: a failure leaves the settings as they were, not some of them changed.
    return file.PutStrings(IniSection::OcrOptions, {
                                                       {IniKey::ManualSelect, Number(m_manualSelect)},
                                                       {IniKey::ApplyAreasToAllPages, Number(m_applyAreasToAllPages)},
                                                       {IniKey::Language, Number(m_language)},
                                                       {IniKey::RejectCharacter, QString(m_rejectCharacter)},
                                                       {IniKey::AfterOcrAction, Number(m_afterOcrAction)},
                                                       {IniKey::OutputFile, m_outputFile},
                                                       {IniKey::OutputFormat, Number(m_outputFormat)},
                                                       {IniKey::RunProgram, m_runProgram},
                                                   });
}

} // namespace kvx
