#pragma once

#include <QString>

#include <cstdint>

namespace kvx {

class CIniFile;

/// What happens to the text once a run has recognised it.
enum class AfterOcrAction : std::uint16_t {
    EditText = 0,
    CopyToClipboard = 1,
    SaveToFile = 2,
};

/// The user's recognition preferences, in section OcrOptions of the settings file. Values are kept as read, without
/// validation: an action or a format code outside the lists stays as it is for the caller to judge.
class COcrSettings {
public:
    /// The defaults; the file is not read until Load().
    COcrSettings() { SetDefaults(); }

    void SetDefaults();
    /// Reads the eight keys, each with its default where it is missing. True: a missing or unreadable file leaves the
    /// defaults, which is no failure.
    bool Load(const CIniFile& file);
    bool Load();
    /// Writes the eight keys; false when they did not all reach the file.
    [[nodiscard]] bool Save(const CIniFile& file) const;
    [[nodiscard]] bool Save() const;

    /// The paths are kept whole, however long: a path cut short would name another file.
    void SetOutputFile(const QString& path) { m_outputFile = path; }
    void SetRunProgram(const QString& path) { m_runProgram = path; }

    std::int32_t m_manualSelect;
    std::int32_t m_applyAreasToAllPages;
    /// The index of the language in the setup sheet's list.
    std::int32_t m_language;
    /// Written for what cannot be recognised.
    QChar m_rejectCharacter;
    /// An AfterOcrAction, as read.
    std::uint16_t m_afterOcrAction;
    /// A format code of OcrFormats.h, as read.
    std::uint16_t m_outputFormat;
    QString m_outputFile;
    /// Started on the saved file; empty for none.
    QString m_runProgram;
};

} // namespace kvx
