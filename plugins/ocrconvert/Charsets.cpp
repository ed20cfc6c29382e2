/*
 * Turns recognised text from bytes into characters and back into the bytes or codes of an output
 * format. DecodeWindows1252 feeds the page model, and the writers then call Encode for single-byte
 * sets or ToWordPerfect for WordPerfect's set and number pairs. Code page lookups go to the
 * CodePages library, while the WordPerfect tables are kept here. No call fails: a character
 * without a match becomes Missing, so a writer needs no error path for text.
 */
#include "Charsets.h"

#include <CodePages.h>

#include <optional>
#include <utility>

namespace kvxocrconvert {
namespace {

/// WordPerfect's multinational set 1 from its number 23 on, and the symbols of set 4 that Windows-1252 holds.
constexpr std::pair<char16_t, std::uint8_t> Multinational[] = {
    {u'\u00B0', 14},  {u'\u00DF', 23},  {u'\u00C1', 26},  {u'\u00E1', 27},  {u'\u00C2', 28},  {u'\u00E2', 29},
    {u'\u00C4', 30},  {u'\u00E4', 31},  {u'\u00C0', 32},  {u'\u00E0', 33},  {u'\u00C5', 34},  {u'\u00E5', 35},
    {u'\u00C6', 36},  {u'\u00E6', 37},  {u'\u00C7', 38},  {u'\u00E7', 39},  {u'\u00C9', 40},  {u'\u00E9', 41},
    {u'\u00CA', 42},  {u'\u00EA', 43},  {u'\u00CB', 44},  {u'\u00EB', 45},  {u'\u00C8', 46},  {u'\u00E8', 47},
    {u'\u00CD', 48},  {u'\u00ED', 49},  {u'\u00CE', 50},  {u'\u00EE', 51},  {u'\u00CF', 52},  {u'\u00EF', 53},
    {u'\u00CC', 54},  {u'\u00EC', 55},  {u'\u00D1', 56},  {u'\u00F1', 57},  {u'\u00D3', 58},  {u'\u00F3', 59},
    {u'\u00D4', 60},  {u'\u00F4', 61},  {u'\u00D6', 62},  {u'\u00F6', 63},  {u'\u00D2', 64},  {u'\u00F2', 65},
    {u'\u00DA', 66},  {u'\u00FA', 67},  {u'\u00DB', 68},  {u'\u00FB', 69},  {u'\u00DC', 70},  {u'\u00FC', 71},
    {u'\u00D9', 72},  {u'\u00F9', 73},  {u'\u0178', 74},  {u'\u00FF', 75},  {u'\u00C3', 76},  {u'\u00E3', 77},
    {u'\u00D8', 80},  {u'\u00F8', 81},  {u'\u00D5', 82},  {u'\u00F5', 83},  {u'\u00DD', 84},  {u'\u00FD', 85},
    {u'\u00D0', 86},  {u'\u00F0', 87},  {u'\u00DE', 88},  {u'\u00FE', 89},  {u'\u0152', 166}, {u'\u0153', 167},
    {u'\u0160', 176}, {u'\u0161', 177}, {u'\u017D', 206}, {u'\u017E', 207},
};
// Shares no character with Multinational, so the order in which ToWordPerfect searches the two
// tables does not affect its result.
constexpr std::pair<char16_t, std::uint8_t> Symbols[] = {
    {u'\u2022', 3},  {u'\u00B6', 5},  {u'\u00A7', 6},  {u'\u00A1', 7},  {u'\u00BF', 8},  {u'\u00AB', 9},
    {u'\u00BB', 10}, {u'\u00A3', 11}, {u'\u00A5', 12}, {u'\u0192', 14}, {u'\u00AA', 15}, {u'\u00BA', 16},
    {u'\u00BD', 17}, {u'\u00BC', 18}, {u'\u00A2', 19}, {u'\u00B2', 20}, {u'\u00AE', 22}, {u'\u00A9', 23},
    {u'\u00A4', 24}, {u'\u00BE', 25}, {u'\u00B3', 26}, {u'\u2019', 28}, {u'\u2018', 29}, {u'\u201D', 31},
    {u'\u201C', 32}, {u'\u2013', 33}, {u'\u2014', 34}, {u'\u2039', 35}, {u'\u203A', 36}, {u'\u2020', 39},
    {u'\u2021', 40}, {u'\u2122', 41}, {u'\u2026', 56}, {u'\u201A', 62}, {u'\u201E', 63}, {u'\u20AC', 72},
    {u'\u2030', 75}, {u'\u00B9', 78},
};

} // namespace

std::u32string DecodeWindows1252(std::string_view bytes)
{
    return kvxocr::Decode(kvxocr::CodePage::Windows1252, bytes);
}

char Encode(char32_t c, Charset charset)
{
    // ASCII is the same in all five sets and skips the lookup. Control characters pass too, which
    // lets WriteRtf still find a tab after encoding.
    if (c < 0x80)
        return static_cast<char>(c);
    std::optional<unsigned char> byte;
    switch (charset) {
    case Charset::Windows1252:
        byte = kvxocr::FromUnicode(kvxocr::CodePage::Windows1252, c);
        break;
    case Charset::Dos850:
        byte = kvxocr::FromUnicode(kvxocr::CodePage::Dos850, c);
        break;
    case Charset::Dos437:
        byte = kvxocr::FromUnicode(kvxocr::CodePage::Dos437, c);
        break;
    case Charset::Latin1:
        // Latin-1 numbers equal the Unicode ones from 0xA0 up, so U+00E9 becomes 0xE9. U+0080 to
        // U+009F are control codes and end as Missing, as does the euro sign U+20AC.
        if (c >= 0xA0 && c <= 0xFF)
            byte = static_cast<unsigned char>(c);
        break;
    case Charset::Ascii:
        break;
    }
    return byte ? static_cast<char>(*byte) : Missing;
}

// Gives exactly one byte per character, so limits counted in characters hold for bytes as well.
// WriteDbase depends on this when it pads a cell of at most 254 characters to its field length.
std::string Encode(const std::u32string& text, Charset charset)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text)
        bytes += Encode(c, charset);
    return bytes;
}

WordPerfectCharacter ToWordPerfect(char32_t c)
{
    // Control characters come back in set 0 unchanged; WriteWordPerfect handles tabs beforehand
    // and replaces other numbers outside 0x20 to 0x7E.
    if (c < 0x80)
        return {0, static_cast<std::uint8_t>(c)};
    // A linear search through both tables: U+00E9 gives set 1, number 41, and U+20AC is found in
    // the second table as set 4, number 72.
    for (const auto& [character, number] : Multinational) {
        if (character == c)
            return {1, number};
    }
    for (const auto& [character, number] : Symbols) {
        if (character == c)
            return {4, number};
    }
    return {0, static_cast<std::uint8_t>(Missing)};
}

} // namespace kvxocrconvert
