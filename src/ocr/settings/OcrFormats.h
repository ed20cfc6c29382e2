#pragma once

#include <QString>

namespace kvx {

/// The output formats that the converter writes, by the code that it is given.
enum class OcrFormat : int {
    AmiPro30 = 101,
    AmiPro20 = 102,
    AsciiStandard = 103,
    AsciiSmart = 104,
    AsciiStripped = 105,
    DBase4 = 106,
    Lotus123 = 111,
    Excel30 = 113,
    Excel40 = 114,
    Rtf = 115,
    PostScript = 118,
    WindowsWrite = 122,
    WordForWindows = 123,
    WordPerfect42 = 124,
    WordPerfect51 = 125,
    AsciiStandardDos = 127,
    WordPerfect60 = 128,
    RtfWord6 = 129,
    WordForWindows6 = 130,
    WordPerfect61 = 131,
};

/// The code that the host's recognition services start from.
[[nodiscard]] int OcrDefaultFormatCode();
/// The rows of the table, in the order in which the formats are offered.
[[nodiscard]] int OcrFormatCount();
/// The code of row `row`, from 0; 0 for a row that is not in the table.
[[nodiscard]] int OcrFormatCode(int row);
/// The text that offers the format, such as "RTF (*.rtf)"; empty for a code that is not in the table.
[[nodiscard]] QString OcrFormatName(int code);
/// The extension of the format's files, without the dot, such as "rtf"; empty for a code that is not in the table.
[[nodiscard]] QString OcrFormatExtension(int code);

} // namespace kvx
