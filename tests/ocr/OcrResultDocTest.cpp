#include "ocr/result/OcrResultDoc.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

struct Parsed {
    QByteArray text;
    bool loaded = false;
};

Parsed LoadResult(COcrResultDoc& doc, const QByteArray& result)
{
    const QString resultPath = WriteFile("result.xdc", AsBytes(result));
    const QString textPath = ScratchPath("result.@tx");
    Parsed parsed;
    parsed.loaded = doc.Load(resultPath, textPath);
    if (parsed.loaded)
        parsed.text = ReadTextFile(textPath);
    return parsed;
}

// The first lines of a page: character width 20, zone 3, a line 100 pixels in, so two spaces of indentation.
constexpr const char* Opening = "[f;0;\"<DEFAULT>\";0;0;2000][p;3][s;0;100;40;500]";

struct ParserCase {
    const char* name;
    QByteArrayView result;
    QByteArrayView text;
};

TEST(OcrResultDoc, ParsesTagStreamsIntoText)
{
    // Files around the size of one read, and the most that one tag may write.
    const QByteArray exactChunk = "[p;1000]" + QByteArray(4096 - 8 - 4, 'a') + "[s;]";
    const QByteArray exactChunkText(4096 - 8 - 4, 'a');
    const QByteArray overChunk = QByteArray(4096, 'b') + "c";
    const QByteArray thousandSpaces = QByteArray(1000, ' ') + "x";
    const QByteArray thousandFeeds = "x" + QByteArray(1000, '\n');
    const ParserCase cases[] = {
        {"indentation by the default font's width", "[f;0;\"<DEFAULT>\";0;0;2000][p;3][s;0;100;40;500]", "  "},
        {"a line end with two line feeds", "[f;0;\"<DEFAULT>\";0;0;2000][p;3][s;0;100;40;500]Hi[y;900;0;0;2]",
         "  Hi\n\n"},
        {"quotes, dashes and a doubled bracket", "\x93q\x94 \x91\x92\x85\x86 [[", "\"q\" ''-* ["},
        {"a duplicate line makes no line and no line feed",
         "[f;0;\"<DEFAULT>\";0;0;2000][p;3][s;0;100;40;500]a[y;900;0;0;1][s;0;100;40;500]b[y;900;0;0;3]", "  a\n  b"},
        {"an escaped bracket before a line feed, and a bracket outside a tag", "[[\nnet]", "[net]"},
        {"style marks are dropped up to their bracket", "[B]x[Sy]z[U]", "xyz"},
        {"a bracket before something that is no tag letter is dropped", "[Zq[1", "Zq1"},
        {"carriage returns and line feeds of the file are not text", "a\r\nb", "ab"},
        {"line and space tags", "a[l]b[h;3]c", "a b c"},
        {"huge indentation saturates and is cut", "[s;0;0;1000000000000;0]x", thousandSpaces},
        {"huge line feed counts are cut", "[p;1][s;0;0;0]x[y;1;0;0;99999999999]", thousandFeeds},
        {"negative indentation writes nothing", "[s;0;-40;0]x", "x"},
        {"a file of exactly one read", exactChunk, exactChunkText},
        {"a file one byte over a read", overChunk, overChunk},
    };
    for (const ParserCase& c : cases) {
        COcrResultDoc doc;
        const Parsed parsed = LoadResult(doc, c.result.toByteArray());
        EXPECT_TRUE(parsed.loaded) << c.name;
        EXPECT_EQ(parsed.text, c.text) << c.name;
    }
}

TEST(OcrResultDoc, KeepsLinesAndZonesOfTheTags)
{
    COcrResultDoc doc;
    LoadResult(doc, QByteArray(Opening) + "Hi[y;900;0;0;2][g;0;5;6;700;800][g;0;1;1;1;1]");
    EXPECT_EQ(doc.GetCharacterWidth(), 20);
    ASSERT_EQ(doc.GetLineCount(), 2);
    const COcrTextLine& line = *doc.GetLine(0);
    EXPECT_EQ(line.m_start, 140);
    EXPECT_EQ(line.m_top, 500);
    EXPECT_EQ(line.m_zone, 3);
    EXPECT_EQ(line.m_end, 900);
    EXPECT_EQ(line.m_characterCount, 6); // two spaces, "Hi", two line feeds
    const COcrTextLine& empty = *doc.GetLine(1);
    EXPECT_EQ(empty.m_start, 0);
    EXPECT_EQ(empty.m_top, 501);
    EXPECT_EQ(empty.m_zone, 3);
    EXPECT_EQ(doc.GetMaxLineWidth(), 900);
    // The first rectangle of a zone counts.
    EXPECT_EQ(doc.GetZoneRect(3), CRect(5, 6, 700, 800));
    EXPECT_EQ(doc.GetLineZoneRect(1), CRect(5, 6, 700, 800));
    EXPECT_EQ(doc.GetZoneCount(), 1);
    EXPECT_EQ(doc.GetLineZone(2), 0);
    EXPECT_TRUE(doc.GetLineZoneRect(2).IsEmpty());

    // Reset forgets the lines but keeps what the next result is measured with.
    doc.Reset();
    EXPECT_EQ(doc.GetLineCount(), 0);
    EXPECT_EQ(doc.GetZoneCount(), 1);
    EXPECT_EQ(doc.GetCharacterWidth(), 20);
    EXPECT_EQ(doc.GetMaxLineWidth(), 900);
}

TEST(OcrResultDoc, FieldValuesSaturate)
{
    COcrResultDoc doc;
    LoadResult(doc, "[p;99999999999999999999][s;0;-99999999999999;0;1][y;99999999999999;-99999999999999;0;1]");
    ASSERT_EQ(doc.GetLineCount(), 1);
    EXPECT_EQ(doc.GetLine(0)->m_zone, 2147483647);
    EXPECT_EQ(doc.GetLine(0)->m_start, -2147483647 - 1);
    EXPECT_EQ(doc.GetLine(0)->m_end, 2147483647);
}

TEST(OcrResultDoc, LongLineCountsShort)
{
    COcrResultDoc doc;
    const Parsed parsed = LoadResult(doc, "[p;1][s;0;0;0]" + QByteArray(300, 'w') + "[y;3000;0;0;1]");
    EXPECT_EQ(parsed.text.size(), 301);
    ASSERT_EQ(doc.GetLineCount(), 1);
    EXPECT_LT(doc.GetLine(0)->m_characterCount, 301);
}

TEST(OcrResultDoc, RefusesWhatItCannotRead)
{
    COcrResultDoc doc;
    EXPECT_FALSE(doc.Load(ScratchPath("missing.xdc"), ScratchPath("a.@tx")));
    EXPECT_FALSE(doc.Load(WriteFile("empty.xdc", {}), ScratchPath("b.@tx")));
    EXPECT_FALSE(doc.Load(WriteTextFile("ok.xdc", "text"), ScratchPath("no/such/folder/c.@tx")));
    EXPECT_EQ(ListFolder(), QStringList({"empty.xdc", "ok.xdc"}));

    // A text that could not be written is no success.
    const FileFault fault(FileOperation::Write);
    EXPECT_FALSE(doc.Load(ScratchPath("ok.xdc"), ScratchPath("d.@tx")));
    EXPECT_TRUE(fault.Triggered());
}

TEST(OcrResultDoc, ATagLeftOpenByOneFileIsNotPartOfTheNext)
{
    COcrResultDoc doc;
    EXPECT_TRUE(LoadResult(doc, "cut [p;10").loaded);
    EXPECT_EQ(LoadResult(doc, "whole]").text, "whole]");
}

// A page of two lines and a region with one, as the engine writes them, with the empty lines that close each zone.
constexpr const char* TwoZones = "[a;\"XDOC\"]\r\n"
                                 "[f;0;\"<DEFAULT>\";0;0;5000]\r\n"
                                 "[p;1000][g;0;0;0;1000;1400]\r\n"
                                 "[p;1001][g;0;600;800;900;900]\r\n"
                                 "[p;1000]\r\n"
                                 "[s;0;-100;100;100]Invoice 4711 [[\r\nnet][y;700;0;0;1]\r\n"
                                 "[s;0;-100;100;200]Please pay[y;600;0;0;1]\r\n"
                                 "[s;0;0;0;240][y;0;0;0;1]\r\n"
                                 "[p;1001]\r\n"
                                 "[s;0;-600;600;820]Boxed[y;850;0;0;1]\r\n"
                                 "[s;0;0;0;860][y;0;0;0;1]\r\n"
                                 "[f;0;\"<DEFAULT>\";0;0;5000]\r\n"
                                 "[p;2000][g;0;0;0;1000;1400]\r\n"
                                 "[s;0;-100;100;300]Second page[y;800;0;0;1]\r\n"
                                 "[s;0;0;0;340][y;0;0;0;1]\r\n";

TEST(OcrResultDoc, AnswersThePageLink)
{
    COcrResultDoc doc;
    const Parsed parsed = LoadResult(doc, TwoZones);
    ASSERT_TRUE(parsed.loaded);
    EXPECT_EQ(parsed.text,
              "  Invoice 4711 [net]\n  Please pay\n\n" + QByteArray(12, ' ') + "Boxed\n\n  Second page\n\n");
    ASSERT_EQ(doc.GetLineCount(), 7);
    const int pages[] = {0, 0, 0, 0, 0, 1, 1};
    for (int line = 0; line < 7; ++line)
        EXPECT_EQ(doc.GetLinePage(line), pages[line]) << line;
    EXPECT_EQ(doc.GetLinePage(7), -1);
    EXPECT_EQ(doc.GetPageRect(1), CRect(0, 0, 1000, 1400));
    EXPECT_TRUE(doc.GetPageRect(2).IsEmpty());
    EXPECT_TRUE(doc.GetPageRect(-1).IsEmpty());

    std::int32_t line = -1;
    std::int32_t column = -1;
    // Inside "Please", 50 pixels a character from 100: the second line, a column within the word.
    EXPECT_TRUE(doc.FindTextAt(0, 250, 230, &line, &column));
    EXPECT_EQ(line, 1);
    EXPECT_GE(column, 2);
    EXPECT_LT(column, 8);
    // Above page 2's first line: that line, not page 1's.
    EXPECT_TRUE(doc.FindTextAt(1, 150, 10, &line, &column));
    EXPECT_EQ(line, 5);
    // Inside the region: its own line.
    EXPECT_TRUE(doc.FindTextAt(0, 700, 850, &line, &column));
    EXPECT_EQ(line, 3);
    // Below a zone's last line: nothing.
    EXPECT_FALSE(doc.FindTextAt(0, 100, 1300, &line, &column));
    EXPECT_EQ(line, 0);
    EXPECT_EQ(column, 0);
    EXPECT_FALSE(doc.FindTextAt(5, 100, 100, &line, &column));

    // The lines' points lie on their lines; the empty ones on their own top, between their neighbours.
    EXPECT_EQ(doc.LineColumnToPoint(0, 0), CPoint(0, 100));
    EXPECT_EQ(doc.LineColumnToPoint(1, 11), CPoint(11 * 600 / 13, 200));
    EXPECT_EQ(doc.LineColumnToPoint(2, 5), CPoint(0, 200)); // only the line before it has an end
    EXPECT_EQ(doc.LineColumnToPoint(9, 5), CPoint(0, 0));
    EXPECT_EQ(doc.GetMaxLineWidth(), 850);
}

TEST(OcrResultDoc, InterpolatesEmptyLinesBetweenTheirNeighbours)
{
    COcrResultDoc doc;
    LoadResult(doc, "[p;1000][s;0;0;0;100]a[y;500;0;0;3][s;0;0;0;400]b[y;500;0;0;1]");
    ASSERT_EQ(doc.GetLineCount(), 4);
    EXPECT_EQ(doc.GetLine(1)->m_top, 101);
    // Lines 1 and 2 stand a third and two thirds of the way from line 0 to line 3.
    EXPECT_EQ(doc.LineColumnToPoint(1, 0), CPoint(0, 200));
    EXPECT_EQ(doc.LineColumnToPoint(2, 0), CPoint(0, 300));
}

} // namespace
} // namespace kvx::test
