/*
 * Turns the engine's tagged result stream into a plain text file plus an index of lines and zones,
 * and answers position queries from that index. Load feeds the file in chunks to Parse, a
 * byte-by-byte state machine whose state lives in members, so a tag may straddle two chunks. Plain
 * characters pass through a small buffer to the text file, while a finished tag goes to
 * DispatchTag, which records geometry and adds spaces and line feeds. Tag order matters: "p" sets
 * the zone that later "g" and "s" tags use, and "s" opens the line that "y" ends.
 */
#include "ocr/result/OcrResultDoc.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace kvx {
namespace {

constexpr std::uint8_t CarriageReturn = 13;
constexpr std::uint8_t LineFeed = 10;
constexpr char TagLetters[] = "lcefrhadpgtxsyibwvqukjon";
constexpr std::int32_t ZonesPerPage = 1000;

bool IsTagLetter(std::uint8_t ch)
{
    // strchr also matches the terminating zero of the list, so a zero byte has to be ruled out
    // first.
    return ch != 0 && std::strchr(TagLetters, ch) != nullptr;
}

// Marks of the text's style, which this document does not keep: "[B", "[S" and "[U" up to their "]".
bool IsStyleMark(std::uint8_t ch)
{
    return ch == 'B' || ch == 'S' || ch == 'U';
}

std::int32_t Saturate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The product is formed in 64 bits before dividing, so multiplying first keeps precision without
// overflow for 32-bit columns and line widths. A zero divisor gives 0.
std::int32_t ScaledDivide(std::int64_t a, std::int64_t b, std::int64_t divisor)
{
    return divisor == 0 ? 0 : Saturate(a * b / divisor);
}

// Page 0 has zone 1000 and page 2 has zone 3000; region 4 of page 2 is then 3004.
std::int32_t PageZone(int page)
{
    return Saturate((static_cast<std::int64_t>(page) + 1) * ZonesPerPage);
}

} // namespace

std::int32_t COcrLineList::AddLine(std::int32_t start, std::int32_t top, std::int32_t zone)
{
    // Zone 0 is exempt from the duplicate check, so its lines are appended each time.
    if (zone != 0 && std::ranges::any_of(m_lines, [&](const COcrTextLine& line) {
            return line.m_start == start && line.m_top == top && line.m_zone == zone;
        }))
        return -1;
    m_lines.push_back({.m_start = start, .m_top = top, .m_zone = zone});
    m_lastAdded = GetCount() - 1;
    return m_lastAdded;
}

std::int32_t COcrLineList::AddEmptyLine(std::int32_t zone)
{
    // The top is one more than that of the last line in the list: after a line at 100, two empty
    // lines get 101 and 102.
    const std::int32_t top = m_lines.empty() ? 0 : Saturate(static_cast<std::int64_t>(m_lines.back().m_top) + 1);
    m_lines.push_back({.m_start = 0, .m_top = top, .m_zone = zone});
    m_lastAdded = GetCount() - 1;
    return m_lastAdded;
}

void COcrLineList::RemoveAll()
{
    m_lines.clear();
    m_lastAdded = -1;
}

// The pointer goes into the vector, so it must not be used after a line is added or the list is
// cleared.
COcrTextLine* COcrLineList::GetAt(std::int32_t index)
{
    return index >= 0 && index < GetCount() ? &m_lines[static_cast<std::size_t>(index)] : nullptr;
}

const COcrTextLine* COcrLineList::GetAt(std::int32_t index) const
{
    return index >= 0 && index < GetCount() ? &m_lines[static_cast<std::size_t>(index)] : nullptr;
}

bool COcrResultDoc::Load(const QString& resultPath, const QString& textPath)
{
    CFile result;
    if (!result.Open(resultPath, FileMode::Read))
        return false;
    // The result is checked before the text file is opened, so a missing or empty result leaves
    // the file at textPath untouched.
    const std::int64_t length = result.GetLength();
    if (length <= 0)
        return false;
    // A result of 10000 bytes is read as 4096, 4096 and 1808; a shorter one than ChunkSize gets a
    // buffer of just its length.
    Bytes chunk(static_cast<std::size_t>(std::min<std::int64_t>(length, ChunkSize)));

    if (!m_textFile.Open(textPath, FileMode::Create))
        return false;
    m_textFileOpen = true;
    m_textFileFailed = false;
    // Whatever a truncated earlier file left half read is not part of this one.
    m_previous = 0;
    m_tagLetter = 0;
    m_tagLength = 0;
    m_styleMarkOpen = false;
    m_textCount = 0;

    bool readFailed = false;
    for (;;) {
        const std::size_t count = result.Read(chunk);
        // Reaching the end of the file is the normal way out and does not count as a failure.
        readFailed = result.GetError() != FileError::None && result.GetError() != FileError::EndOfFile;
        Parse(ByteSpan(chunk).first(count));
        // A short read ends the loop. When the length is an exact multiple of the buffer, one more
        // read returns nothing and Parse gets an empty span.
        if (count < chunk.size() || readFailed)
            break;
    }
    // The rest of the buffer must go out while the file still counts as open, since FlushText
    // discards text otherwise.
    FlushText();
    m_textFileOpen = false;
    const bool closed = m_textFile.Close();
    // Closing is done before the flags are looked at, so the file is closed after a failed read or
    // write too. Lines and zones parsed up to then stay.
    return closed && !m_textFileFailed && !readFailed;
}

void COcrResultDoc::Reset()
{
    m_lines.RemoveAll();
    m_currentZone = -1;
}

void COcrResultDoc::Parse(ByteSpan bytes)
{
    for (const std::uint8_t ch : bytes) {
        // Line breaks of the result file are only its layout and are dropped; those of the text
        // come from the "y" tag.
        if (ch == CarriageReturn || ch == LineFeed) {
            m_previous = ch;
            continue;
        }
        // The bracket is held back, because only the next byte tells whether a tag or a style mark
        // begins.
        if (ch == '[' && m_previous != '[') {
            m_previous = ch;
            continue;
        }
        if (m_previous == '[' && IsTagLetter(ch)) {
            m_tagLetter = ch;
        } else if (ch == ']') {
            // A "]" that closes neither a tag nor a style mark is a character of the text.
            if (m_tagLetter != 0)
                DispatchTag();
            else if (!m_styleMarkOpen)
                EmitChar(ch);
            m_styleMarkOpen = false;
            m_tagLetter = 0;
            m_tagLength = 0;
        } else if (m_previous == '[' && IsStyleMark(ch)) {
            // With no tag letter set, the characters after the mark go out as text: "[Bword]"
            // writes "word".
            m_tagLetter = 0;
            m_styleMarkOpen = true;
        } else if (m_tagLetter != 0) {
            // Tag text beyond MaxTagText is dropped, but the tag still runs to its "]".
            if (m_tagLength < MaxTagText)
                m_tagText[m_tagLength++] = static_cast<char>(ch);
        } else {
            EmitChar(ch);
        }
        m_previous = ch;
    }
}

// Each byte is replaced by exactly one byte, so the replacement does not shift the columns of a
// line.
void COcrResultDoc::EmitChar(std::uint8_t ch)
{
    // The engine's typographic quotes and dashes are written as their plain forms.
    switch (ch) {
    case 0x81:
    case 0x82:
    case 0x91:
    case 0x92:
        ch = '\'';
        break;
    case 0x83:
    case 0x84:
    case 0x93:
    case 0x94:
        ch = '"';
        break;
    case 0x85:
        ch = '-';
        break;
    case 0x86:
        ch = '*';
        break;
    default:
        break;
    }
    AppendChars(ch, 1);
}

void COcrResultDoc::AppendChars(std::uint8_t ch, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        m_textBuffer[m_textCount++] = ch;
        // Flushing as soon as the buffer is full keeps m_textCount below TextBufferSize on entry,
        // so the write above stays in range.
        if (m_textCount == TextBufferSize)
            FlushText();
    }
}

void COcrResultDoc::FlushText()
{
    if (m_textCount == 0)
        return;
    // A failed write is only remembered here, and Load reports it at the end; the count is reset
    // regardless, so parsing can go on.
    if (m_textFileOpen && !m_textFile.Write(ByteSpan(m_textBuffer).first(m_textCount)))
        m_textFileFailed = true;
    m_textCount = 0;
}

// Fields count from 0, the text before the first ";". The tag letter is not part of m_tagText, so
// "[p;1000]" leaves ";1000", whose field 1 is 1000. A tag with too few fields gives 0.
std::int32_t COcrResultDoc::GetField(int n) const
{
    std::size_t i = 0;
    for (int separators = 0; separators < n; ++i) {
        if (i >= m_tagLength)
            return 0;
        if (m_tagText[i] == ';')
            ++separators;
    }
    while (i < m_tagLength && !(m_tagText[i] >= '0' && m_tagText[i] <= '9') && m_tagText[i] != '-')
        ++i;
    const bool negative = i < m_tagLength && m_tagText[i] == '-';
    if (negative)
        ++i;
    // Every character counts as a digit here, as the engine's readers have always taken it; the value saturates.
    constexpr std::int64_t Limit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    // The limit is one above the largest 32-bit value, so that "-2147483648" still comes out
    // exactly, while the same digits without the sign saturate to 2147483647.
    std::int64_t value = 0;
    for (; i < m_tagLength && m_tagText[i] != ';'; ++i)
        value = std::clamp<std::int64_t>(value * 10 + (m_tagText[i] - '0'), -Limit, Limit);
    return Saturate(negative ? -value : value);
}

QByteArray COcrResultDoc::GetStringField(int n) const
{
    std::size_t i = 0;
    for (int separators = 0; separators < n; ++i) {
        if (i >= m_tagLength)
            return {};
        if (m_tagText[i] == ';')
            ++separators;
    }
    // The opening quote is skipped and the text runs to the next quote or the end of the tag; a
    // ";" does not end it.
    if (i < m_tagLength && m_tagText[i] == '"')
        ++i;
    QByteArray text;
    for (; i < m_tagLength && m_tagText[i] != '"'; ++i)
        text.append(m_tagText[i]);
    return text;
}

void COcrResultDoc::DispatchTag()
{
    switch (m_tagLetter) {
    case 'p':
        m_currentZone = GetField(1);
        break;
    case 'f':
        // Only the default font sets the character width. The field is divided by 100 and
        // truncated, so 1250 gives 12.
        if (GetStringField(2) == "<DEFAULT>")
            m_characterWidth = GetField(5) / 100;
        break;
    case 's': {
        const std::int32_t offset = GetField(3);
        // A repeated line gives -1 here, and the "y" tag that follows then finds no line and does
        // nothing.
        m_currentLine =
            m_lines.AddLine(Saturate(static_cast<std::int64_t>(GetField(2)) + offset), GetField(4), m_currentZone);
        // The offset becomes leading spaces: 48 pixels at a character width of 12 make 4. Without
        // a known width the offset itself is the number, capped at MaxRepeat.
        const std::int32_t indent = m_characterWidth != 0 ? offset / m_characterWidth : offset;
        if (indent >= 1)
            AppendChars(' ', std::min(indent, MaxRepeat));
        break;
    }
    case 'l':
    case 'h':
        AppendChars(' ', 1);
        break;
    case 'g':
        AddZone({GetField(2), GetField(3), GetField(4), GetField(5)}, m_currentZone);
        break;
    case 'y': {
        COcrTextLine* line = m_lines.GetAt(m_currentLine);
        if (!line)
            break;
        line->m_end = Saturate(static_cast<std::int64_t>(GetField(1)) - GetField(2));
        m_widestLine = std::max(m_widestLine, line->m_end);
        const std::int32_t feeds = std::clamp(GetField(4), 1, MaxRepeat);
        AppendChars(LineFeed, feeds);
        // The count must be taken before FlushText resets it. As each ended line flushes, the
        // buffer holds only this line: 2 spaces of indent, 10 characters and 1 line feed make 13.
        line->m_characterCount = static_cast<std::int32_t>(m_textCount);
        FlushText();
        // The first feed ends the line itself, so 3 feeds add 2 empty lines. Adding may move the
        // vector's storage, so `line` must not be used from here on.
        for (std::int32_t i = 1; i < feeds; ++i)
            m_currentLine = m_lines.AddEmptyLine(m_currentZone);
        break;
    }
    default:
        break;
    }
}

void COcrResultDoc::AddZone(const CRect& rect, std::int32_t id)
{
    // The first rectangle given for an id stays; later ones are ignored.
    if (std::ranges::none_of(m_zones, [id](const COcrTextZone& zone) { return zone.m_id == id; }))
        m_zones.push_back({.m_id = id, .m_rect = rect});
}

std::int32_t COcrResultDoc::GetLineZone(std::int32_t line) const
{
    const COcrTextLine* found = m_lines.GetAt(line);
    return found ? found->m_zone : 0;
}

CRect COcrResultDoc::GetLineZoneRect(std::int32_t line) const
{
    const COcrTextLine* found = m_lines.GetAt(line);
    return found ? GetZoneRect(found->m_zone) : CRect{};
}

CRect COcrResultDoc::GetZoneRect(std::int32_t id) const
{
    const auto zone = std::ranges::find(m_zones, id, &COcrTextZone::m_id);
    return zone != m_zones.end() ? zone->m_rect : CRect{};
}

CPoint COcrResultDoc::LinePoint(const COcrTextLine& line, std::int32_t column) const
{
    const std::int64_t width = static_cast<std::int64_t>(line.m_end) - line.m_start;
    int x = 0;
    // Characters are taken as equally wide: column 10 of 40 characters over 800 pixels gives x
    // 200.
    if (line.m_characterCount >= 1)
        x = ScaledDivide(column, width, line.m_characterCount);
    else if (m_characterWidth > 0)
        x = ScaledDivide(column, width, m_characterWidth);
    return {x, line.m_top};
}

CPoint COcrResultDoc::LineColumnToPoint(std::int32_t line, std::int32_t column) const
{
    const COcrTextLine* found = m_lines.GetAt(line);
    if (!found)
        return {};
    if (found->m_end != 0)
        return LinePoint(*found, column);

    // A line without an end of its own is placed between the nearest lines of its zone that have one.
    const auto nearest = [&](std::int32_t step) -> std::int32_t {
        // The walk stops at the list's end, where GetAt returns null, or at the first line of
        // another zone.
        for (std::int32_t i = line + step; const COcrTextLine* other = m_lines.GetAt(i); i += step) {
            if (other->m_zone != found->m_zone)
                break;
            if (other->m_end != 0)
                return i;
        }
        return -1;
    };
    const std::int32_t before = nearest(-1);
    const std::int32_t after = nearest(+1);
    if (before >= 0 && after >= 0) {
        const std::int64_t yBefore = LinePoint(*m_lines.GetAt(before), column).y;
        const std::int64_t yAfter = LinePoint(*m_lines.GetAt(after), column).y;
        return {0, Saturate(yAfter + (yBefore - yAfter) * (line - after) / (before - after))};
    }
    // With a neighbour on one side only, its top is taken, with x 0.
    if (before >= 0 || after >= 0)
        return LinePoint(*m_lines.GetAt(before >= 0 ? before : after), 0);
    return {};
}

bool COcrResultDoc::FindLineColumn(std::int32_t zone, int x, int y, std::int32_t* line, std::int32_t* column) const
{
    std::int32_t candidate = -1;
    bool found = false;
    for (std::int32_t i = 0; i < m_lines.GetCount(); ++i) {
        const COcrTextLine& current = *m_lines.GetAt(i);
        if (current.m_zone != zone)
            continue;
        // The candidate starts at the zone's own first line, so that a point above it finds that line.
        if (candidate < 0)
            candidate = i;
        // The search relies on tops growing within a zone. With tops 100, 120 and 140, y 130
        // passes the first two and stops at the third, so the line at 120 is the hit; y 150 stops
        // nowhere and gives false.
        if (current.m_top < y) {
            candidate = i;
        } else {
            found = true;
            break;
        }
    }
    std::int32_t foundLine = 0;
    std::int32_t foundColumn = 0;
    if (found) {
        const COcrTextLine& hit = *m_lines.GetAt(candidate);
        const std::int64_t width = static_cast<std::int64_t>(hit.m_end) - hit.m_start;
        // A line without a positive width, such as an empty one, gives column 0.
        if (width > 0) {
            if (hit.m_characterCount >= 1)
                foundColumn = ScaledDivide(x, hit.m_characterCount, width);
            else if (m_characterWidth > 0)
                foundColumn = ScaledDivide(x, m_characterWidth, width);
        }
        foundLine = candidate;
    }
    if (line)
        *line = foundLine;
    if (column)
        *column = foundColumn;
    return found;
}

int COcrResultDoc::GetLinePage(std::int32_t line) const
{
    const COcrTextLine* found = m_lines.GetAt(line);
    // Zone 3002 gives 3 - 1 = page 2; ids from 0 to 999 belong to no page and give -1.
    return found ? found->m_zone / ZonesPerPage - 1 : -1;
}

CRect COcrResultDoc::GetPageRect(int page) const
{
    return page >= 0 ? GetZoneRect(PageZone(page)) : CRect{};
}

bool COcrResultDoc::FindTextAt(int page, int x, int y, std::int32_t* line, std::int32_t* column) const
{
    if (page < 0) {
        if (line)
            *line = 0;
        if (column)
            *column = 0;
        return false;
    }
    const std::int32_t pageZone = PageZone(page);
    std::int32_t zone = pageZone;
    for (const COcrTextZone& region : m_zones) {
        // For page 2 this accepts ids 3001 to 3999; the page's own zone 3000 is left out, as it is
        // the fallback.
        const bool ofPage = region.m_id > pageZone && region.m_id / ZonesPerPage == pageZone / ZonesPerPage;
        if (ofPage && region.m_rect.Contains({x, y})) {
            zone = region.m_id;
            break;
        }
    }
    // The search runs in the chosen zone alone.
    return FindLineColumn(zone, x, y, line, column);
}

} // namespace kvx
