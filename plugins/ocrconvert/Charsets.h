#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The character sets of the output formats. Whatever a set lacks is written as "~", as the engine writes what
// Windows-1252 lacks.
namespace kvxocrconvert {

inline constexpr char Missing = '~';

/// Windows-1252 bytes as characters.
[[nodiscard]] std::u32string DecodeWindows1252(std::string_view bytes);

/// The single-byte sets of the formats: Windows-1252, code page 850 or 437 of DOS, ISO Latin-1, or ASCII.
enum class Charset { Windows1252, Dos850, Dos437, Latin1, Ascii };
[[nodiscard]] char Encode(char32_t c, Charset charset);
[[nodiscard]] std::string Encode(const std::u32string& text, Charset charset);

/// A character of WordPerfect's own sets: the set (1 multinational, 4 typographic symbols) and the character's number
/// in it; set 0 is ASCII, and a character found in none is Missing in set 0.
struct WordPerfectCharacter {
    std::uint8_t set = 0;
    std::uint8_t number = 0;
};
[[nodiscard]] WordPerfectCharacter ToWordPerfect(char32_t c);

} // namespace kvxocrconvert
