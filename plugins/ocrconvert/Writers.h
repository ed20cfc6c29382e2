#pragma once

#include "Charsets.h"
#include "Pages.h"

#include <optional>
#include <string>

// The writers of the output formats: each gives the whole file, or nothing when the pages do not fit the format.
namespace kvxocrconvert {

/// Ami Pro's tagged text layout; version 4 for Ami Pro 3.0, 3 for 2.0.
[[nodiscard]] std::string WriteAmiPro(const Pages& pages, int version);

/// The lines with their indentation, CR LF, a form feed between pages, in Windows-1252 or code page 850.
[[nodiscard]] std::string WriteStandardText(const Pages& pages, Charset charset);
/// Paragraphs of joined lines, an empty line between paragraphs.
[[nodiscard]] std::string WriteSmartText(const Pages& pages);
/// Each line with no indentation, its blanks and tabs as single spaces, no empty lines.
[[nodiscard]] std::string WriteStrippedText(const Pages& pages);

/// A dBASE IV table without memo fields, a record a line.
[[nodiscard]] std::optional<std::string> WriteDbase(const Pages& pages);
/// A Lotus 1-2-3 release 2 worksheet of labels.
[[nodiscard]] std::optional<std::string> WriteLotus(const Pages& pages);
/// An Excel 3.0 (biffVersion 3) or 4.0 (4) worksheet of labels.
[[nodiscard]] std::optional<std::string> WriteExcel(const Pages& pages, int biffVersion);

/// Rich text in Windows-1252 with a monospaced font.
[[nodiscard]] std::string WriteRtf(const Pages& pages);
/// PostScript in Courier, a sheet a page.
[[nodiscard]] std::string WritePostScript(const Pages& pages);
/// A Windows Write 3.0 document.
[[nodiscard]] std::string WriteWindowsWrite(const Pages& pages);
/// WordPerfect 4.2, 5.1 (5), 6.0 (60) or 6.1 (61).
[[nodiscard]] std::string WriteWordPerfect(const Pages& pages, int version);

} // namespace kvxocrconvert
