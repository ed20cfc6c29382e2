/*
 * Keeps one constant table that ties each output format code to its display text, and answers
 * every query from it. Callers walk the rows by index to get codes, then turn a code into a name
 * or a file extension. The extension is cut out of the display text, so that text is data as well
 * as a label.
 */
#include "ocr/settings/OcrFormats.h"

#include "res/Strings.h"

#include <array>

namespace kvx {
namespace {

struct FormatRow {
    OcrFormat code;
    StringId text;
};

constexpr std::array<FormatRow, 20> Formats{{
    {OcrFormat::AmiPro30, Str::OcrFormatAmiPro30},
    {OcrFormat::AmiPro20, Str::OcrFormatAmiPro20},
    {OcrFormat::AsciiStandard, Str::OcrFormatAsciiStandard},
    {OcrFormat::AsciiSmart, Str::OcrFormatAsciiSmart},
    {OcrFormat::AsciiStripped, Str::OcrFormatAsciiStripped},
    {OcrFormat::DBase4, Str::OcrFormatDBase4},
    {OcrFormat::Lotus123, Str::OcrFormatLotus123},
    {OcrFormat::Excel30, Str::OcrFormatExcel30},
    {OcrFormat::Excel40, Str::OcrFormatExcel40},
    {OcrFormat::Rtf, Str::OcrFormatRtf},
    {OcrFormat::PostScript, Str::OcrFormatPostScript},
    {OcrFormat::WindowsWrite, Str::OcrFormatWindowsWrite},
    {OcrFormat::WordForWindows, Str::OcrFormatWordForWindows},
    {OcrFormat::WordPerfect42, Str::OcrFormatWordPerfect42},
    {OcrFormat::WordPerfect51, Str::OcrFormatWordPerfect51},
    {OcrFormat::AsciiStandardDos, Str::OcrFormatAsciiStandardDos},
    {OcrFormat::WordPerfect60, Str::OcrFormatWordPerfect60},
    {OcrFormat::RtfWord6, Str::OcrFormatRtfWord6},
    {OcrFormat::WordForWindows6, Str::OcrFormatWordForWindows6},
    {OcrFormat::WordPerfect61, Str::OcrFormatWordPerfect61},
}};

// Each text's number follows from its code, which is how the formats were numbered from the start.
static_assert([] {
    // Checked while compiling: a row whose text number is not as far from the first text as its
    // code is from AmiPro30 stops the build.
    for (const FormatRow& row : Formats)
        if (row.text.number !=
            Str::OcrFormatAmiPro30.number + static_cast<int>(row.code) - static_cast<int>(OcrFormat::AmiPro30))
            return false;
    return true;
}());

} // namespace

int OcrDefaultFormatCode()
{
    return static_cast<int>(OcrFormat::AmiPro30);
}

int OcrFormatCount()
{
    return static_cast<int>(Formats.size());
}

int OcrFormatCode(int row)
{
    // The row is checked before the cast to an unsigned index, so a negative one cannot reach the
    // array.
    return row >= 0 && row < OcrFormatCount() ? static_cast<int>(Formats[static_cast<std::size_t>(row)].code) : 0;
}

QString OcrFormatName(int code)
{
    for (const FormatRow& row : Formats)
        if (static_cast<int>(row.code) == code)
            return row.text.Text();
    return {};
}

QString OcrFormatExtension(int code)
{
    const QString name = OcrFormatName(code);
    // In "RTF (*.rtf)" the "*." is at 5 and the last ")" at 10, so 3 characters from 7 on are
    // taken: "rtf".
    const qsizetype start = name.indexOf(QLatin1String("*."));
    const qsizetype end = name.lastIndexOf(QLatin1Char(')'));
    // Covers an unknown code's empty name and a text without the pattern, and keeps the length
    // from going negative.
    if (start < 0 || end < start + 2)
        return {};
    return name.mid(start + 2, end - start - 2);
}

} // namespace kvx
