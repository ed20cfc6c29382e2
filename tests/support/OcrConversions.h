#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kvx::test {

/// The output format codes that the converter writes, in the order of the format table.
inline constexpr std::array<std::int32_t, 20> OcrFormatCodes = {101, 102, 103, 104, 105, 106, 111, 113, 114, 115,
                                                                118, 122, 123, 124, 125, 127, 128, 129, 130, 131};

/// Converts base + ".@dc" into `destination` through the converter plug-in of the module's folder, loaded for the call
/// and released after it as the module does: the converter's answer, or -1 when the plug-in cannot be loaded.
[[nodiscard]] std::int32_t ConvertOcrResult(const QString& base, const QString& destination, std::int32_t code);

/// Converts base + ".@dc" into every format, as "<folder>/out<code>": how many were written.
int ConvertOcrResultToAllFormats(const QString& base, const QString& folder);

/// A reader of a format that knows nothing of ours, run on a converted file.
struct Judge {
    QString program;       ///< Empty: the file's own bytes are judged.
    QStringList arguments; ///< "%1" stands for the file; without it the file comes last
};

/// The Debian Python modules are seen only by the system's own interpreter.
inline const QString SystemPython = QStringLiteral("/usr/bin/python3");

/// A spreadsheet's first sheet as comma-separated values, read by Gnumeric.
[[nodiscard]] Judge Ssconvert();

/// What a judge makes of the file: its output, or the file's bytes. Fails the test when the judge does.
[[nodiscard]] QByteArray Judged(const Judge& judge, const QString& file);

} // namespace kvx::test
