#pragma once

#include <kvxview/engines/OcrConverter.h>

#include <QString>

namespace kvx {

/// The output formats that the converter writes, by the code that it is given.
enum class OcrFormat : int {
    AmiPro30 = OCR_FORMAT_AMI_PRO_3,
    AmiPro20 = OCR_FORMAT_AMI_PRO_2,
    AsciiStandard = OCR_FORMAT_ASCII_STANDARD,
    AsciiSmart = OCR_FORMAT_ASCII_SMART,
    AsciiStripped = OCR_FORMAT_ASCII_STRIPPED,
    DBase4 = OCR_FORMAT_DBASE_4,
    Lotus123 = OCR_FORMAT_LOTUS_123,
    Excel30 = OCR_FORMAT_EXCEL_3,
    Excel40 = OCR_FORMAT_EXCEL_4,
    Rtf = OCR_FORMAT_RTF,
    PostScript = OCR_FORMAT_POSTSCRIPT,
    WindowsWrite = OCR_FORMAT_WINDOWS_WRITE,
    WordForWindows = OCR_FORMAT_WORD_FOR_WINDOWS,
    WordPerfect42 = OCR_FORMAT_WORDPERFECT_42,
    WordPerfect51 = OCR_FORMAT_WORDPERFECT_51,
    AsciiStandardDos = OCR_FORMAT_ASCII_STANDARD_DOS,
    WordPerfect60 = OCR_FORMAT_WORDPERFECT_60,
    RtfWord6 = OCR_FORMAT_RTF_WORD_6,
    WordForWindows6 = OCR_FORMAT_WORD_FOR_WINDOWS_6,
    WordPerfect61 = OCR_FORMAT_WORDPERFECT_61,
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
