#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The character sets of the output formats. Whatever a set lacks is written as "~", as the engine writes what
// Windows-1252 lacks.
namespace kvxocrconvert {

inline constexpr char Missing = '~';

/// Windows-1252 bytes as characters; the five bytes that the code page leaves undefined become U+FFFD.
[[nodiscard]] std::u32string DecodeWindows1252(std::string_view bytes);

/// One character in a single-byte code page: Windows-1252, code page 850 or 437 of DOS, ISO Latin-1, or ASCII.
enum class CodePage { Windows1252, Dos850, Dos437, Latin1, Ascii };
[[nodiscard]] char Encode(char32_t c, CodePage page);
[[nodiscard]] std::string Encode(const std::u32string& text, CodePage page);

/// A character of WordPerfect's own sets: the set (1 multinational, 4 typographic symbols) and the character's number
/// in it; set 0 is ASCII, and a character found in none is Missing in set 0.
struct WordPerfectCharacter {
    std::uint8_t set = 0;
    std::uint8_t number = 0;
};
[[nodiscard]] WordPerfectCharacter ToWordPerfect(char32_t c);

} // namespace kvxocrconvert
