// The engine's result file: the recognised lines of each page with their geometry, as the module's result document
// and the converter read them.
//
// A tagged file (output kinds 1 and 2) begins with [a;"XDOC"]. Each page follows as
//   [f;0;"<DEFAULT>";0;0;W]                    W: the page's median character width in pixels × 100, at least 100
//   [p;Z][g;0;0;0;width;height]                Z: page × 1000, the page's zone
//   [p;Z+k][g;0;left;top;right;bottom]          each recognised region k (from 1), clipped to the page
// and the lines of each zone, in order of top, one a line of the file:
//   [s;0;-x;x;top]text[y;right;0;0;1]          x: the line's left edge, so that its start is 0
// A gap of more than one and a half line heights before a line adds an empty line [s;0;0;0;b][y;0;0;0;1] at the bottom
// b of the line above, and each zone with lines ends with one at its last bottom. Words are parted by a space, or by a
// tab where they stand more than three character widths apart. A "[" of the text is written "[[" and a line feed.
// The plain text (output kind 102) holds the same lines, without tags or escapes, ended by CR LF, a form feed between
// pages. Both are Windows-1252.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kvxocr {

/// A rectangle in page pixels, origin at the top left; right and bottom are exclusive.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A word as the engine recognised it: UTF-8 text and its box.
struct RecognisedWord {
    std::string text;
    PixelBox box;
};

/// A line of words, left to right, with the box of the whole line.
struct RecognisedLine {
    std::vector<RecognisedWord> words;
    PixelBox box;
};

/// A recognised region of a page: its number from 1 in the order the regions were given, its rectangle clipped to the
/// page, and its lines.
struct RecognisedZone {
    int number = 0;
    PixelBox box;
    std::vector<RecognisedLine> lines;
};

/// One recognised page: without regions its lines are the page zone's; with regions the page zone has none.
struct RecognisedPage {
    int number = 1; ///< counted from 1
    int width = 0;
    int height = 0;
    std::vector<RecognisedLine> lines;
    std::vector<RecognisedZone> regions;
};

enum class ResultKind {
    Tagged,   ///< the result file of output kinds 1 and 2
    PlainText ///< output kind 102
};

/// The page's median character width in pixels × 100, at least 100: the unit of indentation and of the column gaps.
[[nodiscard]] int MedianCharacterWidth(const RecognisedPage& page);

/// The bytes that a page adds to a file of that kind; `first` tells whether it is the first page of the file.
[[nodiscard]] std::string FormatPage(const RecognisedPage& page, ResultKind kind, bool first);

/// The bytes that begin a file of that kind.
[[nodiscard]] std::string FileHeader(ResultKind kind);

/// Writes a result file page by page, each page flushed when it is added, so that what is done survives.
class CResultWriter {
public:
    CResultWriter() = default;
    ~CResultWriter() { Close(); }
    CResultWriter(const CResultWriter&) = delete;
    CResultWriter& operator=(const CResultWriter&) = delete;

    /// Creates (or empties) the file and writes its first tag. False when it cannot be written.
    [[nodiscard]] bool Open(const std::string& path, ResultKind kind);
    /// Appends a page. False when it could not be written whole.
    [[nodiscard]] bool AddPage(const RecognisedPage& page);
    /// Takes the last page added back out of the file, as if it had never been added. False when there is none or the
    /// file could not be cut back.
    [[nodiscard]] bool DropLastPage();
    /// Closes the file. False when its last bytes could not be written.
    bool Close();
    [[nodiscard]] bool IsOpen() const { return m_file != nullptr; }

private:
    std::FILE* m_file = nullptr;
    ResultKind m_kind = ResultKind::Tagged;
    bool m_hasPage = false;
    long m_lastPageStart = -1; ///< where the last page added begins, -1 when it is gone or there is none
    bool m_lastPageFirst = false;
};

} // namespace kvxocr
