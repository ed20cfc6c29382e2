#include "ResultReader.h"

#include <algorithm>
#include <charconv>

namespace kvxocr {
namespace {

/// The fields of one tag, its name first; quoted fields keep their quotes, within which ";" and "]" are text.
using Fields = std::vector<std::string_view>;

/// Reads the tag that opens at `position` and moves past it; false when its closing bracket is missing.
bool ReadTag(std::string_view bytes, std::size_t& position, Fields& fields)
{
    fields.clear();
    std::size_t start = position + 1;
    bool quoted = false;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ';' || c == ']')) {
            fields.push_back(bytes.substr(start, i - start));
            start = i + 1;
            if (c == ']') {
                position = i + 1;
                return true;
            }
        }
    }
    return false;
}

std::int32_t Number(const Fields& fields, std::size_t index)
{
    std::int32_t value = 0;
    if (index < fields.size())
        std::from_chars(fields[index].data(), fields[index].data() + fields[index].size(), value);
    return value;
}

} // namespace

std::optional<ResultDocument> ReadResult(std::string_view bytes)
{
    constexpr std::string_view Opening = "[a;\"XDOC\"]";
    if (!bytes.starts_with(Opening))
        return std::nullopt;

    ResultDocument document;
    auto page = [&]() -> ResultPage& {
        if (document.pages.empty())
            document.pages.emplace_back();
        return document.pages.back();
    };
    auto zone = [&]() -> ResultZone& {
        if (page().zones.empty())
            page().zones.emplace_back();
        return page().zones.back();
    };

    std::optional<ResultLine> line;
    Fields fields;
    std::size_t position = Opening.size();
    while (position < bytes.size()) {
        const char c = bytes[position];
        if (c != '[') {
            // Between tags stand only the line feeds after lines; inside a line, line feeds are not text.
            if (line && c != '\n' && c != '\r')
                line->text += c;
            ++position;
            continue;
        }
        if (position + 1 < bytes.size() && bytes[position + 1] == '[') {
            // An escaped bracket, with the line feed that follows it.
            if (line)
                line->text += '[';
            position += 2;
            if (position < bytes.size() && bytes[position] == '\n')
                ++position;
            continue;
        }
        if (!ReadTag(bytes, position, fields))
            return std::nullopt;
        const std::string_view name = fields[0];
        if (line) {
            if (name == "y") {
                line->right = Number(fields, 1);
                zone().lines.push_back(std::move(*line));
                line.reset();
            }
        } else if (name == "f") {
            document.pages.emplace_back().characterWidth = std::max<std::int32_t>(100, Number(fields, 5));
        } else if (name == "p") {
            page().zones.emplace_back().id = Number(fields, 1);
        } else if (name == "g") {
            ResultZone& current = zone();
            current.left = Number(fields, 2);
            current.top = Number(fields, 3);
            current.right = Number(fields, 4);
            current.bottom = Number(fields, 5);
        } else if (name == "s") {
            line.emplace();
            line->left = Number(fields, 3);
            line->top = Number(fields, 4);
        }
    }
    if (line)
        return std::nullopt;
    return document;
}

} // namespace kvxocr
