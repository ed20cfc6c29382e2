#pragma once

#include <QString>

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

} // namespace kvx::test
