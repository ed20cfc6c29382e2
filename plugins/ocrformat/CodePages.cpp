/*
 * Converts text between Unicode characters, UTF-8 and three single-byte code pages. ToUnicode
 * indexes the tables below, and FromUnicode searches them through ToUnicode, so one edit to a
 * table changes both directions. Encode and Decode apply these two character by character, while
 * DecodeUtf8 and EncodeUtf8 need no table. RecognisedToWindows1252 chains DecodeUtf8,
 * substitutions of its own and FromUnicode. No state is kept between calls, and the functions that
 * convert whole texts put a replacement where a character cannot be represented, so they never
 * report failure.
 */
#include "CodePages.h"

#include <array>
#include <cstdint>

namespace kvxocr {
namespace {

// The upper halves, bytes 128 to 255.
using UpperHalf = std::array<char16_t, 128>;

// The position is the byte less 0x80, so the order of the entries is the data. Byte 0x9B is entry
// 27, U+00F8 here but U+00A2 in the table for Dos437.
constexpr UpperHalf kDos850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

constexpr UpperHalf kDos437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Windows-1252 differs from Latin-1 only in bytes 128 to 159.
constexpr std::array<char16_t, 32> kWindows1252Low = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t ToUnicode(CodePage page, unsigned char byte)
{
    // This test also guards the subtractions below, which would give a negative index for an ASCII
    // byte.
    if (byte < 0x80)
        return byte;
    switch (page) {
    case CodePage::Windows1252:
        // From 0xA0 on, byte and character have the same number, so the table stops at 32 entries.
        // Byte 0x80 gives entry 0, U+20AC, while 0xE9 is returned as it is.
        return byte < 0xA0 ? kWindows1252Low[byte - 0x80] : byte;
    case CodePage::Dos850:
        return kDos850[byte - 0x80];
    case CodePage::Dos437:
        return kDos437[byte - 0x80];
    }
    // Reached only when `page` holds a value that is none of the enumerators.
    return U'\uFFFD';
}

std::optional<unsigned char> FromUnicode(CodePage page, char32_t character)
{
    if (character < 0x80)
        return static_cast<unsigned char>(character);
    // Shortcut for the range where ToUnicode returns the byte itself. U+00E9 becomes 0xE9 at once,
    // whereas U+20AC has to be searched for and is found at 0x80.
    if (page == CodePage::Windows1252 && character >= 0xA0 && character <= 0xFF)
        return static_cast<unsigned char>(character);
    // The tables are small; a search is quicker than any index worth keeping.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // Asking ToUnicode means that a byte found here decodes back to the same character. U+00A2
        // is found at 0x9B in Dos437 and at 0xBD in Dos850.
        if (ToUnicode(page, static_cast<unsigned char>(byte)) == character)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

std::string Encode(CodePage page, std::u32string_view text, char replacement)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        const std::optional<unsigned char> byte = FromUnicode(page, character);
        // One byte goes out for each character, replaced or not, so positions in the result match
        // those in `text`.
        bytes.push_back(byte ? static_cast<char>(*byte) : replacement);
    }
    return bytes;
}

std::u32string Decode(CodePage page, std::string_view bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(ToUnicode(page, static_cast<unsigned char>(byte)));
    return text;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    // Each pass consumes at least one byte and adds one character, so the byte count is an upper
    // bound.
    characters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        // The smallest value that needs a sequence of this length. The bytes C0 80 decode to 0,
        // which is below 0x80, and are therefore refused as overlong.
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            least = 0x10000;
        }
        // The length stays 0 when the lead is a stray continuation byte or is 0xF8 or above. The
        // second condition keeps the loop from reading past the end when the text stops inside a
        // sequence.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82
            // to 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode's end are malformed too.
        valid = valid && value >= least && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (valid) {
            characters.push_back(value);
            i += length;
        } else {
            characters.push_back(U'\uFFFD');
            // Only the lead is skipped, so a good character right after a broken sequence is kept:
            // E2 41 gives U+FFFD and then "A".
            ++i;
        }
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values past the end of Unicode have no valid UTF-8 form. Replacing them
        // first means the branches below only see encodable values.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = U'\uFFFD';
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // The top four bits go into the lead and six into each byte after it, so U+20AC
            // becomes E2 82 AC.
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

std::string RecognisedToWindows1252(std::string_view utf8)
{
    std::string bytes;
    // Enough for the whole result, since no character grows: U+FB03 takes three bytes in UTF-8 and
    // becomes the three letters "ffi".
    bytes.reserve(utf8.size());
    for (const char32_t character : DecodeUtf8(utf8)) {
        switch (character) {
        case U'\uFB00':
            bytes += "ff";
            continue;
        case U'\uFB01':
            bytes += "fi";
            continue;
        case U'\uFB02':
            bytes += "fl";
            continue;
        case U'\uFB03':
            bytes += "ffi";
            continue;
        case U'\uFB04':
            bytes += "ffl";
            continue;
        case U'\uFB05':
        case U'\uFB06':
            bytes += "st";
            continue;
        // Windows-1252 has bytes for this character and for U+0192 below, so without these cases
        // FromUnicode would keep them as single bytes. `continue` moves on to the next character;
        // only the default leaves the switch for the code after it.
        case U'\u2026':
            bytes += "...";
            continue;
        case U'\u0192':
            bytes += 'f';
            continue;
        default:
            break;
        }
        // Control characters would break the file's lines; the engine gives none but tabs and line feeds, which the
        // writer places itself.
        if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
            bytes += '~';
            continue;
        }
        const std::optional<unsigned char> byte = FromUnicode(CodePage::Windows1252, character);
        bytes.push_back(byte ? static_cast<char>(*byte) : '~');
    }
    return bytes;
}

} // namespace kvxocr
