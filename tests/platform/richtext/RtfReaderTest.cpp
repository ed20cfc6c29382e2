#include "platform/richtext/Rtf.h"
#include "tests/platform/richtext/Described.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TestFiles.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

QStringList Read(QByteArrayView rtf)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    InsertRtf(cursor, AsBytes(rtf));
    return Described(document);
}

} // namespace

TEST(RtfReader, ReadsEachParagraphAndRunOfSmallFiles)
{
    const std::pair<const char*, QStringList> cases[] = {
        // Tables of fonts and colours, sizes in half points.
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern\fprq1 Courier New;}})"
         R"({\colortbl;\red255\green0\blue0;}\f0\fs20 A \f1\cf1\fs28 B\par})",
         {"l: 'A '(Arial 10) 'B'(Courier New 14 #ff0000)"}},
        // Windows-1252 bytes, and Unicode with the fallback that follows it skipped.
        {R"({\rtf1\ansi caf\'e9 \u8364?})", {"l: 'café €'()"}},
        {R"({\rtf1\uc0\u937 x\uc2\u-28024\'3f\'3fy})", {QString::fromUtf16(u"l: 'Ωx\u9288y'()")}},
        {R"({\rtf1\ansi\ansicpg1251 \'c0\'e1})", {"l: 'Аб'()"}},
        // A fallback written as a control symbol is one character too, and the text after it stays.
        {"{\\rtf1 \\u160\\~x\\u8212\\-y\\u8209\\_z\\u8364\\\r\nw\\u937\\'3fv}",
         {QString::fromUtf16(u"l: '\u00a0x\u2014y\u2011z€wΩv'()")}},
        // A face name with Unicode escapes.
        {R"({\rtf1{\fonttbl{\f0 \u20320?A;}{\f1\uc2 B\u937\'3f\'3f;}}\f0 x\f1 y})", {"l: 'x'(你A) 'y'(BΩ)"}},
        // Destinations that hold no text of the document.
        {R"({\rtf1{\*\generator Writer 1.0;}{\stylesheet{\s0 Normal;}}{\info{\title T}}Text})", {"l: 'Text'()"}},
        {R"({\rtf1 A{\pict\pngblip\picw10 89504e470d0a}B})", {"l: 'AB'()"}},
        {"{\\rtf1 A{\\*\\blipuid \\bin6 }{\\}\\{}B}", {"l: 'AB'()"}},
        {R"({\rtf1 A{\header H}{\footer F}{\object{\objdata 01}}B})", {"l: 'AB'()"}},
        // Groups save the character state and give it back.
        {R"({\rtf1 a{\b b{\i c}d}e})", {"l: 'a'() 'b'(b) 'c'(b i) 'd'(b) 'e'()"}},
        {R"({\rtf1\b\i\ul a\b0 b\i0\ulnone c\ul d\ul0 e})", {"l: 'a'(b i u) 'b'(i u) 'c'() 'd'(u) 'e'()"}},
        // \plain resets the characters and \pard the paragraph.
        {R"({\rtf1\qc\li720\b x\par\pard\plain y\par\qr z})", {"c li720: 'x'(b)", "l: 'y'()", "r: 'z'()"}},
        {R"({\rtf1\li1440\ri720\fi-360\tx1800\tx3600 a\tab b})", {"l li1440 ri720 fi-360 tx1800 tx3600: 'a\tb'()"}},
        // Symbols and the words for punctuation.
        {R"({\rtf1 a\~b\-c\_d\line e\lquote\rquote\ldblquote\rdblquote\emdash\endash\bullet})",
         {QString::fromUtf16(u"l: 'a\u00a0b\u00adc\u2011d\u2028e‘’“”—–•'()")}},
        {R"({\rtf1 \{x\}\\y})", {"l: '{x}\\y'()"}},
        // A last paragraph mark ends the last paragraph; empty ones between stay.
        {R"({\rtf1 a\par\par b\par})", {"l: 'a'()", "l:", "l: 'b'()"}},
        // Unknown words are ignored, with their parameters.
        {R"({\rtf1\foo12\barbaz-3 x\expndtw20 y})", {"l: 'xy'()"}},
        // Damaged text ends where it ends.
        {R"({\rtf1 abc{\b def)", {"l: 'abc'() 'def'(b)"}},
        {R"({\rtf1 x\'4)", {"l: 'x'()"}},
        {R"({\rtf1 x}}} after)", {"l: 'x'()"}},
        {R"({\rtf1 \fs99999999999999 x\u99999999 \)", {"l: 'x'(1638)"}},
        {R"({\rtf1{\fonttbl{\f0 Broken)", {"l:"}},
    };
    for (const auto& [rtf, expected] : cases)
        EXPECT_EQ(Read(rtf), expected) << rtf;
}

TEST(RtfReader, NestingDeeperThanItKeepsStillEndsAndReadsTheText)
{
    QByteArray rtf = "{\\rtf1 ";
    rtf += QByteArray(200000, '{') + "\\b x";
    EXPECT_EQ(Read(rtf), QStringList{"l: 'x'(b)"});
}

TEST(RtfReader, ReadsAFileMadeByAnOutsideWriter)
{
    // pandoc -s -t rtf from a short Markdown note: paragraphs in groups, a list with bullets, tabs and indents.
    const Bytes rtf = ReadFile(SourcePath("tests/platform/richtext/pandoc-note.rtf"));
    const QStringList expected{
        "l: 'Delivery Note'(Helvetica)",
        "l: 'The parcel holds '(Helvetica) 'three boxes'(Helvetica b) ' and '(Helvetica) 'one crate'(Helvetica i) "
        "', sent to Zürich for 20 €.'(Helvetica)",
        "l: 'Totals:'(Helvetica)",
        "l li360 fi-360 tx360: '•\tfirst line'(Helvetica)",
        "l li360 fi-360 tx360: '•\tsecond line'(Helvetica)",
    };
    EXPECT_EQ(Read(AsChars(rtf)), expected);
}

} // namespace kvx::test
