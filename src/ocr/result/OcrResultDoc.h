#pragma once

#include "platform/Geometry.h"
#include "platform/files/File.h"
#include "platform/memory/Bytes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kvx {

/// One line of recognised text: where it starts and ends on the page, its top, how many characters of the text file it
/// holds and the zone it belongs to. A further line break of the result makes an empty line (start 0, end 0).
struct COcrTextLine {
    std::int32_t m_start = 0;
    std::int32_t m_top = 0;
    std::int32_t m_end = 0;
    /// Characters of the text file, line feeds included; short for a line longer than the text buffer.
    std::int32_t m_characterCount = 0;
    std::int32_t m_zone = 0;
};

/// A text zone of the result: the engine's id (page × 1000 for a page, + k for its region k) and its rectangle.
struct COcrTextZone {
    std::int32_t m_id = 0;
    CRect m_rect;
};

/// The lines of a result in the order of the text, with the index of the line added last.
class COcrLineList {
public:
    /// Appends a line; -1 and nothing added when a line of the same start, top and nonzero zone exists.
    std::int32_t AddLine(std::int32_t start, std::int32_t top, std::int32_t zone);
    /// Appends the empty line that a further line break makes, just below the line added last.
    std::int32_t AddEmptyLine(std::int32_t zone);
    void RemoveAll();

    [[nodiscard]] std::int32_t GetCount() const { return static_cast<std::int32_t>(m_lines.size()); }
    /// Null outside 0 to count - 1.
    [[nodiscard]] COcrTextLine* GetAt(std::int32_t index);
    [[nodiscard]] const COcrTextLine* GetAt(std::int32_t index) const;

private:
    std::vector<COcrTextLine> m_lines;
    std::int32_t m_lastAdded = -1;
};

/// The recognised text of one result with its geometry. Load reads the engine's tagged result file once, writes the
/// plain text (Windows-1252, line feeds) to a text file and keeps, for every text line, where it stands on the page,
/// and for every zone its rectangle. All positions are pixels of the page image as the engine reports them.
///
/// The result file is text and tags: "[" + a tag letter + fields separated by ";" + "]". A "[[" is a "[" of the text.
class COcrResultDoc {
public:
    COcrResultDoc() = default;
    COcrResultDoc(const COcrResultDoc&) = delete;
    COcrResultDoc& operator=(const COcrResultDoc&) = delete;

    /// Parses the result file at `resultPath` and writes its text to `textPath`. False, with no message, when the
    /// result file is missing or empty or the text file cannot be made.
    [[nodiscard]] bool Load(const QString& resultPath, const QString& textPath);
    /// Forgets the lines before a new result; zones, character width and widest line stay.
    void Reset();

    /// Parses the next bytes of a result file. Text goes to the text file while Load has it open, else nowhere.
    void Parse(ByteSpan bytes);

    [[nodiscard]] std::int32_t GetLineCount() const { return m_lines.GetCount(); }
    /// Null outside 0 to count - 1.
    [[nodiscard]] const COcrTextLine* GetLine(std::int32_t line) const { return m_lines.GetAt(line); }
    [[nodiscard]] std::int32_t GetZoneCount() const { return static_cast<std::int32_t>(m_zones.size()); }

    /// The line's zone id; 0 without such a line.
    [[nodiscard]] std::int32_t GetLineZone(std::int32_t line) const;
    /// The rectangle of the line's zone; empty when there is none.
    [[nodiscard]] CRect GetLineZoneRect(std::int32_t line) const;
    /// The rectangle of the first zone with that id; empty when there is none.
    [[nodiscard]] CRect GetZoneRect(std::int32_t id) const;

    /// Where the column of a line stands on the page; lines without an end of their own are placed between their
    /// zone's neighbours. (0, 0) for a line that does not exist.
    [[nodiscard]] CPoint LineColumnToPoint(std::int32_t line, std::int32_t column) const;
    /// The line of `zone` that holds the point, and the column within it. False, with 0 and 0, when the point lies
    /// below the zone's last line.
    bool FindLineColumn(std::int32_t zone, int x, int y, std::int32_t* line, std::int32_t* column) const;
    [[nodiscard]] std::int32_t GetMaxLineWidth() const { return m_widestLine; }
    /// The width of one character of the default font, in page pixels; 0 when the result gave none.
    [[nodiscard]] std::int32_t GetCharacterWidth() const { return m_characterWidth; }

    // The page link, with pages counted from 0 as the job counts them.

    /// The page of the line's zone; -1 without such a line.
    [[nodiscard]] int GetLinePage(std::int32_t line) const;
    /// The rectangle of the page's zone; empty when there is none.
    [[nodiscard]] CRect GetPageRect(int page) const;
    /// The line and column at a point of a page: in the first region of the page that holds the point, else in the
    /// page's own zone. False when neither has a line there.
    bool FindTextAt(int page, int x, int y, std::int32_t* line, std::int32_t* column) const;

    /// The most characters one tag can turn into spaces or line feeds, whatever its fields say.
    static constexpr std::int32_t MaxRepeat = 1000;

private:
    static constexpr std::size_t ChunkSize = 4096;
    static constexpr std::size_t TextBufferSize = 256;
    static constexpr std::size_t MaxTagText = 127;

    void EmitChar(std::uint8_t ch);
    void AppendChars(std::uint8_t ch, std::int32_t count);
    void FlushText();
    void DispatchTag();
    [[nodiscard]] std::int32_t GetField(int n) const;
    [[nodiscard]] QByteArray GetStringField(int n) const;
    void AddZone(const CRect& rect, std::int32_t id);
    [[nodiscard]] CPoint LinePoint(const COcrTextLine& line, std::int32_t column) const;

    COcrLineList m_lines;
    std::vector<COcrTextZone> m_zones;
    std::uint8_t m_previous = 0;
    std::uint8_t m_tagLetter = 0;
    std::array<char, MaxTagText + 1> m_tagText{};
    std::size_t m_tagLength = 0;
    std::array<std::uint8_t, TextBufferSize> m_textBuffer{};
    std::size_t m_textCount = 0;
    CFile m_textFile;
    bool m_textFileOpen = false;
    /// A "[B", "[S" or "[U" was read, and its "]" is not text.
    bool m_styleMarkOpen = false;
    bool m_textFileFailed = false;
    std::int32_t m_currentZone = -1;
    std::int32_t m_currentLine = -1;
    std::int32_t m_characterWidth = 0;
    std::int32_t m_widestLine = 0;
};

} // namespace kvx
