/*
 * Builds the page model from a recognition result and offers the ways writers cut it up.
 * BuildPages turns pixel positions into character indents and decodes the text. TableRows then
 * splits lines into cells for the table formats, leaving the indent out, while ExpandTabs serves
 * output that has no tabs.
 */
#include "Pages.h"

#include "Charsets.h"

#include <algorithm>
#include <limits>

namespace kvxocrconvert {

Pages BuildPages(const kvxocr::ResultDocument& document)
{
    Pages pages;
    for (const kvxocr::ResultPage& resultPage : document.pages) {
        Page& page = pages.emplace_back();
        // The floor of 100 is one pixel; it keeps a zero or negative width out of the division
        // below.
        const std::int64_t characterWidth = std::max<std::int32_t>(100, resultPage.characterWidth);
        for (const kvxocr::ResultZone& zone : resultPage.zones) {
            // With left 125 and width 1000, (125 * 200 + 1000) / 2000 gives 13, as 12.5 rounds up.
            // A negative left counts as 0.
            auto indent = [&](const kvxocr::ResultLine& line) {
                // Rounded to the nearest character; x is in pixels, the width in hundredths of a pixel.
                return static_cast<std::size_t>((std::max<std::int64_t>(0, line.left) * 200 + characterWidth) /
                                                (2 * characterWidth));
            };
            // Stays at the maximum when a zone has no text, but then no line reaches the
            // subtraction below.
            std::size_t margin = std::numeric_limits<std::size_t>::max();
            for (const kvxocr::ResultLine& line : zone.lines) {
                if (!line.text.empty())
                    margin = std::min(margin, indent(line));
            }
            for (const kvxocr::ResultLine& line : zone.lines) {
                Line& converted = page.emplace_back();
                if (line.text.empty())
                    continue;
                // Cannot wrap below zero, since margin is the smallest indent over these same
                // non-empty lines.
                converted.indent = indent(line) - margin;
                converted.text = DecodeWindows1252(line.text);
            }
        }
        // A page without text ends up empty but remains in the list, so page breaks are kept.
        while (!page.empty() && page.back().text.empty())
            page.pop_back();
    }
    return pages;
}

std::vector<std::u32string> Cells(const std::u32string& text)
{
    std::vector<std::u32string> cells(1);
    for (char32_t c : text) {
        if (c == U'\t')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

std::vector<Row> TableRows(const Pages& pages, std::size_t longestCell, bool rowBetweenPages)
{
    std::vector<Row> rows;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && rowBetweenPages)
            rows.emplace_back();
        for (const Line& line : pages[p]) {
            Row& row = rows.emplace_back();
            if (line.text.empty())
                continue;
            for (const std::u32string& cell : Cells(line.text)) {
                // The loop below adds nothing for an empty cell, so it is added here to keep later
                // cells in their columns.
                if (cell.empty())
                    row.emplace_back();
                // With a limit of 254, a cell of 300 characters becomes 254 and 46, moving the
                // cells after it one column right. The limit must be above zero or the loop would
                // not end.
                for (std::size_t start = 0; start < cell.size(); start += longestCell)
                    row.push_back(cell.substr(start, longestCell));
            }
        }
    }
    return rows;
}

std::u32string ExpandTabs(const std::u32string& text, std::size_t column)
{
    std::u32string expanded;
    for (char32_t c : text) {
        if (c == U'\t') {
            // A tab gives at least one blank: from column 3 it adds 5, and from column 8 a full 8.
            do {
                expanded += U' ';
                ++column;
            } while (column % TabWidth != 0);
        } else {
            expanded += c;
            ++column;
        }
    }
    return expanded;
}

} // namespace kvxocrconvert
