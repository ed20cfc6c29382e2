/*
 * Turns recognised pages into the bytes of a result file and writes them page by page. FormatPage
 * measures the median character width, then has ZoneLines sort, space and number the lines of each
 * zone before they are appended with tags or as plain text. CResultWriter adds the file handling:
 * Open must succeed before AddPage, and DropLastPage can undo only the latest AddPage. The writer
 * remembers whether a page is present and where the last one starts, which decides the form feed
 * between plain pages and the place to cut.
 */
#include "ResultWriter.h"

#include "CodePages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace kvxocr {
namespace {

constexpr const char* kDocumentTag = "[a;\"XDOC\"]";

std::size_t CharacterCount(const std::string& utf8)
{
    // Every byte that does not continue a sequence starts a character.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// Also decides which lines ZoneLines keeps, so a line whose words are all empty leaves neither
// text nor a gap behind.
bool HasText(const RecognisedLine& line)
{
    return std::any_of(line.words.begin(), line.words.end(),
                       [](const RecognisedWord& word) { return !word.text.empty(); });
}

/// The line's words in Windows-1252, parted by spaces, or by tabs where a column begins.
std::string LineText(const RecognisedLine& line, double characterWidth, bool escape)
{
    std::string text;
    const RecognisedWord* previous = nullptr;
    for (const RecognisedWord& word : line.words) {
        if (word.text.empty())
            continue;
        // At a character width of 12.5 the limit is 37.5 pixels: a gap of 38 gives a tab, one of
        // 37 a space. Overlapping words have a negative gap and get a space. Empty words are
        // skipped above, so the gap runs between words that are written.
        if (previous != nullptr)
            text += word.box.left - previous->box.right > 3 * characterWidth ? '\t' : ' ';
        previous = &word;
        for (const char byte : RecognisedToWindows1252(word.text)) {
            // A "[" opens a tag unless doubled; the line feed after it keeps "[[" from being read as the start of a
            // longer tag name.
            if (escape && byte == '[')
                text += "[[\n";
            else
                text += byte;
        }
    }
    return text;
}

/// One line of a zone as it is written: its top, made unique, and its bytes.
struct OutputLine {
    int top = 0;
    int left = 0;
    int right = 0;
    bool empty = true;
    std::string text;
};

// Takes the lines by value because it removes and sorts them, leaving the caller's page as it was.
std::vector<OutputLine> ZoneLines(std::vector<RecognisedLine> lines, double characterWidth, bool escape)
{
    std::erase_if(lines, [](const RecognisedLine& line) { return !HasText(line); });
    // A stable sort keeps lines with equal tops in the order they came in.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RecognisedLine& a, const RecognisedLine& b) { return a.box.top < b.box.top; });
    std::vector<OutputLine> out;
    int lastTop = INT_MIN;
    // The result document finds a line by its top, so no two lines of a zone share one.
    auto uniqueTop = [&lastTop](int top) {
        // Tops strictly increase: 40, 40, 41 come out as 40, 41, 42. Empty lines pass through here
        // too, so they can push a following line down.
        lastTop = lastTop == INT_MIN ? top : std::max(top, lastTop + 1);
        return lastTop;
    };
    const RecognisedLine* above = nullptr;
    for (const RecognisedLine& line : lines) {
        // At least 1, so that a flat or inverted box does not turn every small distance into a
        // gap.
        const int height = std::max(1, line.box.bottom - line.box.top);
        if (above != nullptr && 2 * (line.box.top - above->box.bottom) > 3 * height)
            out.push_back({uniqueTop(above->box.bottom), 0, 0, true, {}});
        out.push_back(
            {uniqueTop(line.box.top), line.box.left, line.box.right, false, LineText(line, characterWidth, escape)});
        above = &line;
    }
    // The closing line lets the last line be clicked.
    if (above != nullptr)
        out.push_back({uniqueTop(above->box.bottom), 0, 0, true, {}});
    return out;
}

void AppendTaggedZone(std::string& out, const std::vector<RecognisedLine>& lines, double characterWidth)
{
    for (const OutputLine& line : ZoneLines(lines, characterWidth, true)) {
        if (line.empty) {
            out += "[s;0;0;0;" + std::to_string(line.top) + "][y;0;0;0;1]\n";
        } else {
            // A line from 120 to 900 with top 300 becomes [s;0;-120;120;300]text[y;900;0;0;1].
            // ReadResult picks these fields by position, so their order is fixed.
            out += "[s;0;" + std::to_string(-line.left) + ';' + std::to_string(line.left) + ';' +
                   std::to_string(line.top) + ']' + line.text + "[y;" + std::to_string(line.right) + ";0;0;1]\n";
        }
    }
}

void AppendPlainZone(std::string& out, const std::vector<RecognisedLine>& lines, double characterWidth)
{
    // Text is left unescaped here, and empty lines for gaps come out as blank lines.
    std::vector<OutputLine> zone = ZoneLines(lines, characterWidth, false);
    // The closing line is for clicks in the result document; plain text has no use for it.
    if (!zone.empty())
        zone.pop_back();
    for (const OutputLine& line : zone)
        out += line.text + "\r\n";
}

std::string Box(const PixelBox& box)
{
    return std::to_string(box.left) + ';' + std::to_string(box.top) + ';' + std::to_string(box.right) + ';' +
           std::to_string(box.bottom);
}

} // namespace

// Covers the page's own lines and those of its regions, so one width serves the whole page. Words
// without characters or with a box of no width are left out.
int MedianCharacterWidth(const RecognisedPage& page)
{
    // Each character counts with the average width of its word.
    std::vector<std::pair<double, std::size_t>> widths;
    std::size_t characters = 0;
    auto add = [&](const std::vector<RecognisedLine>& lines) {
        for (const RecognisedLine& line : lines) {
            for (const RecognisedWord& word : line.words) {
                const std::size_t count = CharacterCount(word.text);
                if (count == 0 || word.box.right <= word.box.left)
                    continue;
                widths.emplace_back(static_cast<double>(word.box.right - word.box.left) / static_cast<double>(count),
                                    count);
                characters += count;
            }
        }
    };
    add(page.lines);
    for (const RecognisedZone& zone : page.regions)
        add(zone.lines);
    if (widths.empty())
        return 100;
    std::sort(widths.begin(), widths.end());
    std::size_t seen = 0;
    double median = widths.back().first;
    for (const auto& [width, count] : widths) {
        seen += count;
        // The first width at which more than half of the characters are counted. With 3 characters
        // of width 10 and 4 of width 20, 2 × 3 is not above 7 but 2 × 7 is, so the median is 20
        // and the result 2000.
        if (2 * seen > characters) {
            median = width;
            break;
        }
    }
    return std::max(100, static_cast<int>(std::lround(median * 100)));
}

std::string FileHeader(ResultKind kind)
{
    return kind == ResultKind::Tagged ? kDocumentTag : "";
}

std::string FormatPage(const RecognisedPage& page, ResultKind kind, bool first)
{
    const int width = MedianCharacterWidth(page);
    const double characterWidth = width / 100.0;
    std::string out;
    if (kind == ResultKind::PlainText) {
        // The form feed belongs to the page after it, so dropping that page removes the separator
        // as well.
        if (!first)
            out += '\f';
        AppendPlainZone(out, page.lines, characterWidth);
        for (const RecognisedZone& zone : page.regions)
            AppendPlainZone(out, zone.lines, characterWidth);
        return out;
    }
    // Page 3 has zone 3000 and its region 2 has 3002. Region numbers must stay below 1000, or they
    // would run into the next page's zone.
    const int zone = page.number * 1000;
    out += "[f;0;\"<DEFAULT>\";0;0;" + std::to_string(width) + ']';
    out += "[p;" + std::to_string(zone) + "][g;0;0;0;" + std::to_string(page.width) + ';' +
           std::to_string(page.height) + ']';
    AppendTaggedZone(out, page.lines, characterWidth);
    for (const RecognisedZone& region : page.regions) {
        out += "[p;" + std::to_string(zone + region.number) + "][g;0;" + Box(region.box) + ']';
        AppendTaggedZone(out, region.lines, characterWidth);
    }
    return out;
}

bool CResultWriter::Open(const std::string& path, ResultKind kind)
{
    // Ends a file still open from an earlier call, whose handle would otherwise be lost.
    Close();
    m_file = std::fopen(path.c_str(), "wb");
    if (m_file == nullptr)
        return false;
    m_kind = kind;
    m_hasPage = false;
    // Forgets the offset of the earlier file, so DropLastPage cannot cut the new one there.
    m_lastPageStart = -1;
    const std::string header = FileHeader(kind);
    if (std::fwrite(header.data(), 1, header.size(), m_file) != header.size() || std::fflush(m_file) != 0) {
        Close();
        return false;
    }
    return true;
}

bool CResultWriter::AddPage(const RecognisedPage& page)
{
    if (m_file == nullptr)
        return false;
    const std::string bytes = FormatPage(page, m_kind, !m_hasPage);
    m_lastPageFirst = !m_hasPage;
    // Noted before the write, so a page that was written only in part can still be taken out by
    // DropLastPage.
    m_lastPageStart = std::ftell(m_file);
    m_hasPage = true;
    return std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size() && std::fflush(m_file) == 0;
}

bool CResultWriter::DropLastPage()
{
    if (m_file == nullptr || m_lastPageStart < 0)
        return false;
    // Flushing first keeps buffered bytes from landing after the cut. The seek is needed because
    // truncating does not move the write position, and the next page would otherwise follow a hole
    // of zero bytes.
    if (std::fflush(m_file) != 0 || ::ftruncate(::fileno(m_file), m_lastPageStart) != 0 ||
        std::fseek(m_file, m_lastPageStart, SEEK_SET) != 0)
        return false;
    // When the first page was dropped, the next one counts as first again and gets no form feed.
    m_hasPage = !m_lastPageFirst;
    // Only one page can be taken back; another call fails until AddPage has set a new start.
    m_lastPageStart = -1;
    return true;
}

bool CResultWriter::Close()
{
    if (m_file == nullptr)
        return true;
    const bool closed = std::fclose(m_file) == 0;
    // Cleared even when fclose fails, because the stream may not be used again after that; a
    // second Close then just returns true.
    m_file = nullptr;
    return closed;
}

} // namespace kvxocr
