// The code pages of the recognised text and of the converter's formats, with the standard library alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvxocr {

/// The single-byte code pages that the result file and the output formats are written in. Bytes below 128 are ASCII in
/// all of them.
enum class CodePage {
    Windows1252, ///< the result file, the plain texts and the Windows formats
    Dos850,      ///< the text for DOS
    Dos437       ///< what the readers of the DOS spreadsheet assume
};

/// The character of a byte. Windows-1252's five unassigned bytes stand for the control characters of their numbers.
[[nodiscard]] char32_t ToUnicode(CodePage page, unsigned char byte);

/// The byte of a character, or none when the code page has no such character.
[[nodiscard]] std::optional<unsigned char> FromUnicode(CodePage page, char32_t character);

/// The bytes of a text in a code page; each character that it lacks becomes `replacement`.
[[nodiscard]] std::string Encode(CodePage page, std::u32string_view text, char replacement = '~');

/// The characters of a text in a code page.
[[nodiscard]] std::u32string Decode(CodePage page, std::string_view bytes);

/// The characters of UTF-8 text; a malformed sequence stands for U+FFFD, one byte at a time.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

/// UTF-8 of characters.
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

/// The recognised text of the engine, UTF-8, in Windows-1252 as the result file holds it: ligatures as their letters,
/// "…" as "...", "ƒ" as "f", and every other character outside the code page as "~".
[[nodiscard]] std::string RecognisedToWindows1252(std::string_view utf8);

} // namespace kvxocr
