// The converter's entry: the result file is read whole, converted in memory and written in one replacement.

#include "Writers.h"

#include <ResultReader.h>
#include <SafeReplace.h>
#include <kvxview/engines/OcrConverter.h>

namespace kvxocrconvert {
namespace {

// Picks the writer for a format number. The result is empty for an unknown number and also when a
// table writer refuses its input, for example a Lotus sheet of more than 256 columns.
std::optional<std::string> Convert(const Pages& pages, std::int32_t format)
{
    switch (format) {
    // The argument differs from the number in the format's name: 4 goes with Ami Pro 3, and 3 with
    // Ami Pro 2.
    case OCR_FORMAT_AMI_PRO_3:
        return WriteAmiPro(pages, 4);
    case OCR_FORMAT_AMI_PRO_2:
        return WriteAmiPro(pages, 3);
    case OCR_FORMAT_ASCII_STANDARD:
        return WriteStandardText(pages, Charset::Windows1252);
    case OCR_FORMAT_ASCII_SMART:
        return WriteSmartText(pages);
    case OCR_FORMAT_ASCII_STRIPPED:
        return WriteStrippedText(pages);
    case OCR_FORMAT_ASCII_STANDARD_DOS:
        return WriteStandardText(pages, Charset::Dos850);
    case OCR_FORMAT_DBASE_4:
        return WriteDbase(pages);
    case OCR_FORMAT_LOTUS_123:
        return WriteLotus(pages);
    case OCR_FORMAT_EXCEL_3:
        return WriteExcel(pages, 3);
    case OCR_FORMAT_EXCEL_4:
        return WriteExcel(pages, 4);
    case OCR_FORMAT_RTF:
    case OCR_FORMAT_RTF_WORD_6:
    // Word for Windows opens rich text under its own extension.
    case OCR_FORMAT_WORD_FOR_WINDOWS:
    case OCR_FORMAT_WORD_FOR_WINDOWS_6:
        return WriteRtf(pages);
    case OCR_FORMAT_POSTSCRIPT:
        return WritePostScript(pages);
    case OCR_FORMAT_WINDOWS_WRITE:
        return WriteWindowsWrite(pages);
    case OCR_FORMAT_WORDPERFECT_42:
        return WriteWordPerfect(pages, 42);
    // WriteWordPerfect compares for exactly 42, 5, 60 and 61. Passing 51 here would give the file
    // a version 6 prefix but version 5 line ends.
    case OCR_FORMAT_WORDPERFECT_51:
        return WriteWordPerfect(pages, 5);
    case OCR_FORMAT_WORDPERFECT_60:
        return WriteWordPerfect(pages, 60);
    case OCR_FORMAT_WORDPERFECT_61:
        return WriteWordPerfect(pages, 61);
    default:
        return std::nullopt;
    }
}

} // namespace
} // namespace kvxocrconvert

// Returns 1 on success and 0 on any failure, without telling the causes apart. The format is read
// through its pointer and not changed.
extern "C" OCR_CONVERTER_API int32_t cventry(char* base, const char* destination, int32_t* format)
{
    using namespace kvxocrconvert;
    if (base == nullptr || destination == nullptr || format == nullptr)
        return 0;
    // The base is a path without its extension, which is appended here.
    const std::optional<std::string> input = kvxsafe::ReadWholeFile(std::string(base) + OCR_CONVERTER_INPUT_EXTENSION);
    if (!input)
        return 0;
    const std::optional<kvxocr::ResultDocument> document = kvxocr::ReadResult(*input);
    if (!document)
        return 0;
    const std::optional<std::string> output = Convert(BuildPages(*document), *format);
    // The destination is first touched here, once the whole output exists in memory, so a failed
    // conversion leaves it alone. An empty optional skips the replacement.
    return output && kvxsafe::ReplaceFile(destination, *output) ? 1 : 0;
}
