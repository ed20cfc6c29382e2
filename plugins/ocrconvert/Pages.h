#pragma once

#include <ResultReader.h>

#include <cstddef>
#include <string>
#include <vector>

// The one model that every output format is written from: pages of lines, each line cells apart by tabs.
namespace kvxocrconvert {

struct Line {
    std::size_t indent = 0; ///< In characters, the margin that all lines of its zone share left out.
    std::u32string text;    ///< Empty for an empty line.
};

using Page = std::vector<Line>;
using Pages = std::vector<Page>;

/// The pages of a result document: its zones' lines in order, the empty line that closes a zone kept between zones
/// and dropped at the end of a page, so that a page ends with its last text.
[[nodiscard]] Pages BuildPages(const kvxocr::ResultDocument& document);

/// The cells of a line: its text split at each tab.
[[nodiscard]] std::vector<std::u32string> Cells(const std::u32string& text);

/// The rows of a table: one a line, each cell longer than `longestCell` split into cells that are not, and with
/// `rowBetweenPages` one empty row between pages.
using Row = std::vector<std::u32string>;
[[nodiscard]] std::vector<Row> TableRows(const Pages& pages, std::size_t longestCell, bool rowBetweenPages);

/// Tabs set every this many characters, where a format has no tabs of its own.
inline constexpr std::size_t TabWidth = 8;

/// The text with its tabs turned into blanks up to the next tab stop, counting from `column`.
[[nodiscard]] std::u32string ExpandTabs(const std::u32string& text, std::size_t column = 0);

} // namespace kvxocrconvert
