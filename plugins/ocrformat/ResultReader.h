#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The recognition result file, as the engine writes it: Windows-1252 text of tags in brackets. It opens with
// [a;"XDOC"]; each page opens with its font tag [f;0;"<DEFAULT>";0;0;W], W the median character width × 100; each zone
// with [p;Z][g;0;left;top;right;bottom]; each line is [s;0;-x;x;top]text[y;right;0;0;1] and a line feed. A "[" of the
// text is written "[[" and a line feed. An empty line, [s;0;0;0;b][y;0;0;0;1], stands for a gap and closes each zone.
namespace kvxocr {

struct ResultLine {
    std::int32_t left = 0;  ///< x, the left edge in page pixels.
    std::int32_t top = 0;   ///< Unique within its zone.
    std::int32_t right = 0; ///< 0 for an empty line.
    std::string text;       ///< Windows-1252, "[[" read back as "["; words apart by spaces or, between columns, tabs.
};

struct ResultZone {
    std::int32_t id = 0; ///< The page × 1000, plus the region's number from 1 for a region.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::vector<ResultLine> lines; ///< In order of top.
};

struct ResultPage {
    std::int32_t characterWidth = 100; ///< The median character width in pixels × 100, at least 100.
    std::vector<ResultZone> zones;
};

struct ResultDocument {
    std::vector<ResultPage> pages;
};

/// The document of a result file; nothing when the bytes are not one: no opening [a;"XDOC"], a tag without its
/// closing bracket, or a line without its end tag. Tags it does not know are passed over.
[[nodiscard]] std::optional<ResultDocument> ReadResult(std::string_view bytes);

} // namespace kvxocr
