// The result file's rules on plain pages, and the code pages, without the engine.

#include <CodePages.h>
#include <ResultWriter.h>

#include <gmock/gmock.h>

namespace kvxocr {
namespace {

// Builds small pages by hand and compares what the formatter and the code page functions return
// with exact expected strings. Word and Line turn pixel boxes into recognised words and lines, the
// page tests pass those to FormatPage and MedianCharacterWidth, and the other tests call the
// conversion functions directly. The expected strings spell out the output format, so a change of
// tag, order or line ending shows up here.
RecognisedWord Word(const char* text, int left, int top, int right, int bottom)
{
    return {text, {left, top, right, bottom}};
}

// The line's box is the union of its words' boxes: "second" from 100 to 160 and "col" from 200 to
// 230 give 100 to 230. The list must not be empty, since the first word seeds the box.
RecognisedLine Line(std::vector<RecognisedWord> words)
{
    PixelBox box = words.front().box;
    for (const RecognisedWord& word : words) {
        box.left = std::min(box.left, word.box.left);
        box.top = std::min(box.top, word.box.top);
        box.right = std::max(box.right, word.box.right);
        box.bottom = std::max(box.bottom, word.box.bottom);
    }
    return {std::move(words), box};
}

TEST(ResultFile, LinesInOrderOfTopWithUniqueTopsGapsColumnsAndAClosingLine)
{
    // Words of 10 pixels a character; the second and third line share a top, and a wide gap lies before the last.
    RecognisedPage page;
    page.number = 2;
    page.width = 1000;
    page.height = 800;
    // Stored tops are 100, 50, 100, 200. In the output "third" keeps its place before "second",
    // which has the same top, and "second" moves down to 101.
    page.lines = {
        Line({Word("third", 300, 100, 350, 120)}),
        Line({Word("first", 100, 50, 150, 70), Word("word", 160, 50, 200, 70)}),
        Line({Word("second", 100, 100, 160, 120), Word("col", 200, 100, 230, 120)}),
        Line({Word("far", 100, 200, 130, 220)}),
    };
    // The unit is a hundredth of a pixel: "third" is 50 pixels wide with 5 characters, so 10
    // pixels give 1000.
    EXPECT_EQ(MedianCharacterWidth(page), 1000);
    // Page 2 becomes 2000. The 10 pixels between "first" and "word" give a space, the 40 between
    // "second" and "col" a tab. The 80 pixels from bottom 120 to top 200 give an empty line at
    // 120, and the closing line sits at the last bottom, 220.
    EXPECT_EQ(FormatPage(page, ResultKind::Tagged, true), "[f;0;\"<DEFAULT>\";0;0;1000][p;2000][g;0;0;0;1000;800]"
                                                          "[s;0;-100;100;50]first word[y;200;0;0;1]\n"
                                                          "[s;0;-300;300;100]third[y;350;0;0;1]\n"
                                                          "[s;0;-100;100;101]second\tcol[y;230;0;0;1]\n"
                                                          "[s;0;0;0;120][y;0;0;0;1]\n"
                                                          "[s;0;-100;100;200]far[y;130;0;0;1]\n"
                                                          "[s;0;0;0;220][y;0;0;0;1]\n");
    // Plain text keeps the lines and the gap, without tags or the closing line, and parts pages by a form feed.
    EXPECT_EQ(FormatPage(page, ResultKind::PlainText, false), "\ffirst word\r\nthird\r\nsecond\tcol\r\n\r\nfar\r\n");
}

TEST(ResultFile, RegionsFollowThePageZoneWhichHasNoLines)
{
    RecognisedPage page;
    page.width = 300;
    page.height = 200;
    // Regions keep their stored order, so number 2 at top 40 comes before number 3 at top 0. On
    // page 1 they are written as 1002 and 1003. The opening bracket of "[net]" comes out doubled
    // and followed by a line break.
    page.regions = {{2, {0, 40, 300, 80}, {Line({Word("[net]", 10, 50, 60, 70)})}}, {3, {0, 0, 300, 10}, {}}};
    page.regions[1].lines.push_back(Line({Word("ab", 5, 2, 6, 8)}));
    EXPECT_EQ(FormatPage(page, ResultKind::Tagged, true), "[f;0;\"<DEFAULT>\";0;0;1000][p;1000][g;0;0;0;300;200]"
                                                          "[p;1002][g;0;0;40;300;80]"
                                                          "[s;0;-10;10;50][[\nnet][y;60;0;0;1]\n"
                                                          "[s;0;0;0;70][y;0;0;0;1]\n"
                                                          "[p;1003][g;0;0;0;300;10]"
                                                          "[s;0;-5;5;2]ab[y;6;0;0;1]\n"
                                                          "[s;0;0;0;8][y;0;0;0;1]\n");
    // The unit is one pixel at least.
    page.regions.pop_back();
    // One pixel across four characters would be 25 hundredths, yet 100 is expected.
    page.regions[0].lines = {Line({Word("abcd", 5, 2, 6, 8)})};
    EXPECT_EQ(MedianCharacterWidth(page), 100);
    EXPECT_EQ(MedianCharacterWidth(RecognisedPage{}), 100);
}

TEST(ResultFile, RecognisedTextIsMappedToWindows1252)
{
    // Ligatures, the ellipsis and the florin sign become plain letters and dots, and each
    // character without a counterpart becomes one tilde. The literal after \x80 is split because
    // the 5 would otherwise be read as a further hex digit.
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"caf\u00e9 \u20ac5", "caf\xE9 \x80"
                              "5"},
        {"\ufb01ne \ufb02ow \ufb00 \ufb03 \ufb04 \ufb06", "fine flow ff ffi ffl st"},
        {"wait\u2026 \u0192", "wait... f"},
        {"\u03b1\u2192\U0001F600", "~~~"},
        {"tab\there", "tab~here"},
        {"\xC3(", "~("}, // a broken sequence
    };
    for (const auto& test : cases) {
        EXPECT_EQ(RecognisedToWindows1252(test.utf8), test.bytes) << test.utf8;
    }
}

TEST(CodePages, EveryByteStandsForOneCharacter)
{
    for (const CodePage page : {CodePage::Windows1252, CodePage::Dos850, CodePage::Dos437}) {
        // The counter is an int because an unsigned char would wrap at 255 and the loop would not
        // end.
        for (int byte = 0; byte < 256; ++byte) {
            const char32_t character = ToUnicode(page, static_cast<unsigned char>(byte));
            // The round trip can hold for all 256 bytes only if no two of them decode to the same
            // character.
            EXPECT_EQ(FromUnicode(page, character), byte) << static_cast<int>(page) << " " << byte;
        }
    }
    EXPECT_EQ(FromUnicode(CodePage::Dos850, U'\u00e9'), 0x82);
    EXPECT_EQ(FromUnicode(CodePage::Dos437, U'\u00e9'), 0x82);
    EXPECT_EQ(FromUnicode(CodePage::Dos850, U'\u20ac'), std::nullopt);
    // Encode puts a tilde where the code page lacks the character, while FromUnicode reports
    // nullopt.
    EXPECT_EQ(Encode(CodePage::Dos437, U"caf\u00e9 \u20ac"), "caf\x82 ~");
    EXPECT_EQ(Decode(CodePage::Windows1252, "\x80\x9F"), U"\u20ac\u0178");
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"caf\u00e9 \U0001F600")), U"caf\u00e9 \U0001F600");
}

} // namespace
} // namespace kvxocr
