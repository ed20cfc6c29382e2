// The output converter through its one entry, as the module calls it, with independent readers judging each format.

#include "platform/files/RuntimeLibrary.h"
#include "tests/support/FileFault.h"
#include "tests/support/OcrConversions.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/OcrConverter.h>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// A page as the engine writes it: a "[" escaped with its line feed, a gap before the row of three columns, closing
// lines, and "café" in Windows-1252.
const QByteArray InvoicePage = "[a;\"XDOC\"]\n"
                               "[f;0;\"<DEFAULT>\";0;0;1800][p;1000][g;0;0;0;1728;2200]\n"
                               "[s;0;-200;200;180]Invoice 4711 [[\nnet] due Friday[y;900;0;0;1]\n"
                               "[s;0;-200;200;260]Please pay the caf\xE9 by Friday.[y;1000;0;0;1]\n"
                               "[s;0;0;0;300][y;0;0;0;1]\n"
                               "[s;0;-200;200;400]Paper A4\t10\t4.50[y;1400;0;0;1]\n"
                               "[s;0;0;0;440][y;0;0;0;1]\n";

// It has no "[a;" tag of its own, because it is appended to InvoicePage to make one input of two
// pages.
const QByteArray SecondPage = "[f;0;\"<DEFAULT>\";0;0;1800][p;2000][g;0;0;0;1728;2200]\n"
                              "[s;0;-236;236;180]Page two[y;500;0;0;1]\n"
                              "[s;0;0;0;230][y;0;0;0;1]\n";

QString Python(const char* script)
{
    return QString::fromLatin1(script);
}

// Each record is printed as a Python list, so the expected strings carry Python's quotes and
// commas, as in ['Paper A4', '10', '4.50'].
const QString DbfRows = Python("import dbfread,sys\n"
                               "for r in dbfread.DBF(sys.argv[1]): print(list(r.values()))");
// Each cell with its type: 1 is text.
const QString XlsRows = Python("import xlrd,sys\n"
                               "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                               "for i in range(s.nrows): print([(c.ctype,c.value) for c in s.row(i) if c.ctype])");

// A judge without a program. The rows that use it list what stands in the file itself, such as RTF
// escapes, form feeds and code page bytes.
Judge Bytes()
{
    return {};
}
Judge Tool(const QString& program, QStringList arguments = {})
{
    return {program, std::move(arguments)};
}
// Extracts the text of a PostScript file to standard output. The quiet option keeps the start-up
// messages out of it, and the two options after it let the program run through and exit without
// waiting for a key.
Judge Ghostscript()
{
    return Tool("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=txtwrite", "-sOutputFile=-"});
}

// One conversion and one reader of its result. A code may appear in several rows with different
// judges, as 106 does with dbfread and dbview. The extension merely names the output file; the
// code selects the format.
struct Case {
    std::int32_t code;
    const char* extension;
    Judge judge;
    std::vector<QByteArray> expected;
};

// Writes the input once and converts it anew for each row, so a conversion must leave its input
// intact for the next one. A conversion that fails ends the helper, and the remaining rows are not
// run.
void ExpectJudged(const std::vector<Case>& cases, const QByteArray& input)
{
    const QString base = ScratchPath("result");
    WriteTextFile(base + OCR_CONVERTER_INPUT_EXTENSION, input);
    for (const Case& row : cases) {
        const QString file = ScratchPath(QString("out%1.%2").arg(row.code).arg(row.extension));
        // Rows with the same code and extension share a file name, for example out106.dbf.
        // Removing it first makes sure that the row judges its own conversion and not an earlier
        // result.
        QFile::remove(file);
        ASSERT_EQ(ConvertOcrResult(base, file, row.code), 1) << row.code;
        const QByteArray judged = Judged(row.judge, file);
        // Each expected string is searched for by itself, so the order in the list and any further
        // output of the reader do not matter.
        for (const QByteArray& expected : row.expected)
            EXPECT_TRUE(judged.contains(expected))
                << row.code << " " << qPrintable(row.judge.program) << " lacks " << expected.toStdString() << " in\n"
                << judged.toStdString();
    }
}

TEST(OcrConverter, WritesEveryFormatSoThatItsReaderFindsTheText)
{
    const QByteArray columns = "['Paper A4', '10', '4.50']";
    const QByteArray net = "[net]";
    // The same word in the two encodings that the readers print. Rows whose format has no place
    // for the accent, or stores a DOS code page, spell out their own bytes instead.
    const QByteArray cafeUtf8 = "caf\xC3\xA9";
    const QByteArray cafeLatin1 = "caf\xE9"; // unrtf writes its text in Latin-1
    const QByteArray invoice = "Invoice 4711 [net] due Friday";
    // The three text codes differ in layout. 103 keeps line ends, the empty line and tabs; 104
    // joins the first two lines with a space; 105 drops the empty line and turns tabs into spaces.
    // Code 127 stores the accented letter as 0x82, its DOS code. In the spreadsheet rows ssconvert
    // prints 10 and 4.50 without quotes, while xlrd reports the cells as text.
    ExpectJudged(
        {
            {101, "sam", Bytes(), {"[ver]", "Invoice 4711 [[net]", cafeLatin1}},
            {102, "sam", Bytes(), {"[ver]", "Invoice 4711 [[net]", cafeLatin1}},
            {103, "txt", Bytes(), {invoice + "\r\nPlease pay the caf\xE9 by Friday.\r\n\r\nPaper A4\t10\t4.50\r\n"}},
            {104, "txt", Bytes(), {invoice + " Please pay the caf\xE9 by Friday.\r\n\r\nPaper A4\t10\t4.50\r\n"}},
            {105, "txt", Bytes(), {invoice + "\r\nPlease pay the caf\xE9 by Friday.\r\nPaper A4 10 4.50\r\n"}},
            {127, "txt", Bytes(), {invoice + "\r\n", "caf\x82 by"}},
            {106, "dbf", Tool(SystemPython, {"-c", DbfRows}), {"['" + invoice + "', '', '']", columns}},
            {106, "dbf", Tool("dbview"), {invoice, "C3         : 4.50"}},
            {111, "wk1", Tool("wks2csv"), {invoice, "\"Paper A4\",\"10\",\"4.50\""}},
            {111, "wk1", Ssconvert(), {invoice, "\"Paper A4\",10,4.50"}},
            {113, "xls", Tool(SystemPython, {"-c", XlsRows}), {invoice, "[(1, 'Paper A4'), (1, '10'), (1, '4.50')]"}},
            {113, "xls", Ssconvert(), {invoice, "\"Paper A4\",10,4.50"}},
            {114, "xls", Tool(SystemPython, {"-c", XlsRows}), {invoice, "[(1, 'Paper A4'), (1, '10'), (1, '4.50')]"}},
            {114, "xls", Ssconvert(), {invoice, "\"Paper A4\",10,4.50"}},
            {115, "rtf", Tool("unrtf", {"--text"}), {invoice, cafeLatin1}},
            {129, "rtf", Tool("unrtf", {"--text"}), {invoice, cafeLatin1}},
            {123, "doc", Tool("unrtf", {"--text"}), {invoice, cafeLatin1}},
            {123, "doc", Tool("catdoc"), {invoice, cafeUtf8}},
            {130, "doc", Tool("catdoc"), {invoice, cafeUtf8}},
            {118, "ps", Ghostscript(), {invoice, cafeUtf8, "Paper A4        10      4.50"}},
            {122, "wri", Tool("wps2text"), {invoice, cafeUtf8, "Paper A4\t10\t4.50"}},
            {124, "wpf", Tool("wpd2text"), {invoice, "caf~", "Paper A4\t10\t4.50"}},
            {125, "wpf", Tool("wpd2text"), {invoice, cafeUtf8, "Paper A4\t10\t4.50"}},
            {128, "wpf", Tool("wpd2text"), {invoice, cafeUtf8, "Paper A4\t10\t4.50"}},
            {131, "wpf", Tool("wpd2text"), {invoice, cafeUtf8, "Paper A4\t10\t4.50"}},
        },
        InvoicePage);
}

TEST(OcrConverter, KeepsPagesApart)
{
    // In text the form feed stands directly before the first word of the second page, after the
    // line end of the first. In a sheet the separating row is as wide as the table, so with three
    // columns it reads ",,".
    ExpectJudged(
        {
            {103, "txt", Bytes(), {"4.50\r\n\fPage two\r\n"}},
            {104, "txt", Bytes(), {"4.50\r\n\fPage two\r\n"}},
            // One empty row between the pages of a sheet.
            {113, "xls", Ssconvert(), {"\"Paper A4\",10,4.50\n,,\n\"Page two\",,\n"}},
            {111, "wk1", Tool("wks2csv"), {"\"Paper A4\",\"10\",\"4.50\"\n\"\",\"\",\"\"\n\"Page two\""}},
            {118, "ps", Bytes(), {"%%Pages: 2\n", "%%Page: 2 2\n"}},
            {115, "rtf", Bytes(), {"\\page"}},
            {125, "wpf", Bytes(), {"4.50\x0A\x0CPage"}},
            {128, "wpf", Bytes(), {"4.50\xCC\xC7Page"}},
        },
        InvoicePage + SecondPage);
}

TEST(OcrConverter, EscapesCharactersThatFormatsGiveAMeaning)
{
    const QByteArray input = "[a;\"XDOC\"][f;0;\"<DEFAULT>\";0;0;1800][p;1000][g;0;0;0;1728;2200]\n"
                             "[s;0;-200;200;100]{a\\b} (c) <d> [[\ne][y;900;0;0;1]\n";
    // Each format escapes its own special characters and leaves the others alone. RTF puts a
    // backslash before braces and backslashes but not before parentheses, PostScript does so for
    // parentheses and backslashes but not for braces, and the sam format doubles "[" and "<" but
    // not their closing partners. Where a reader is used too, it has to give back the plain text.
    ExpectJudged(
        {
            {115, "rtf", Bytes(), {"\\{a\\\\b\\} (c)"}},
            {115, "rtf", Tool("unrtf", {"--text"}), {"{a\\b} (c) <d> [e]"}},
            {118, "ps", Bytes(), {"({a\\\\b} \\(c\\) <d> [e])"}},
            {118, "ps", Ghostscript(), {"{a\\b} (c) <d> [e]"}},
            {101, "sam", Bytes(), {"{a\\b} (c) <<d> [[e]"}},
        },
        input);
}

TEST(OcrConverter, TakesItsOwnInputOfSignsLongCellsAndFormulas)
{
    // Indented by two characters against the other line, a sign outside the DOS code pages, a cell too long for any
    // format and a cell that a spreadsheet would take for a formula.
    const QByteArray longCell(300, 'x');
    const QByteArray input = "[a;\"XDOC\"][f;0;\"<DEFAULT>\";0;0;1000][p;1000][g;0;0;0;1728;2200]\n"
                             "[s;0;-120;120;100]caf\xE9 \x80[y;900;0;0;1]\n"
                             "[s;0;-100;100;150]" +
                             longCell + "\t=1+1[y;900;0;0;1]\n";
    // A DBF cell here holds 254 characters, so the 300 are split into 254 and 46, and the
    // remainder moves into the next column.
    const QByteArray rest254 = "'" + QByteArray(46, 'x') + "'";
    // Plain text keeps the long cell whole. The others split it at their own limit: 239 and 61 for
    // wk1, 254 and 46 for dbf, 255 and 45 for xls. The split pushes "=1+1" into the third column,
    // where it must stay text: ssconvert would print 2 if it had become a formula. The euro sign
    // turns into "~" in codes 111, 124 and 127 and survives in the others that check it.
    ExpectJudged(
        {
            {103, "txt", Bytes(), {"  caf\xE9 \x80\r\n" + longCell + "\t=1+1\r\n"}},
            {127, "txt", Bytes(), {"  caf\x82 ~\r\n"}},
            {111, "wk1", Bytes(), {"'caf\x82 ~"}},
            {111,
             "wk1",
             Tool("wks2csv"),
             {"\"" + QByteArray(239, 'x') + "\",\"" + QByteArray(61, 'x') + "\",\"=1+1\""}},
            {111, "wk1", Ssconvert(), {QByteArray(239, 'x') + "," + QByteArray(61, 'x') + ",=1+1"}},
            {106,
             "dbf",
             Tool(SystemPython, {"-c", DbfRows}),
             {"['caf\xC3\xA9 \xE2\x82\xAC', '', '']", "['" + QByteArray(254, 'x') + "', " + rest254 + ", '=1+1']"}},
            {113,
             "xls",
             Tool(SystemPython, {"-c", XlsRows}),
             {"[(1, '" + QByteArray(255, 'x') + "'), (1, '" + QByteArray(45, 'x') + "'), (1, '=1+1')]"}},
            {113, "xls", Ssconvert(), {QByteArray(255, 'x') + "," + QByteArray(45, 'x') + ",=1+1"}},
            {114,
             "xls",
             Tool(SystemPython, {"-c", XlsRows}),
             {"[(1, '" + QByteArray(255, 'x') + "'), (1, '" + QByteArray(45, 'x') + "'), (1, '=1+1')]"}},
            {114, "xls", Ssconvert(), {QByteArray(255, 'x') + "," + QByteArray(45, 'x') + ",=1+1"}},
            {124, "wpf", Tool("wpd2text"), {"caf~ ~"}},
            {125, "wpf", Tool("wpd2text"), {"caf\xC3\xA9 \xE2\x82\xAC"}},
            {131, "wpf", Tool("wpd2text"), {"caf\xC3\xA9 \xE2\x82\xAC"}},
        },
        input);
}

TEST(OcrConverter, ConvertsTheResultFileIntoItselfForTheClipboard)
{
    // Some 200 KB of lines, which the converter reads whole before it writes over them.
    QByteArray input = "[a;\"XDOC\"][f;0;\"<DEFAULT>\";0;0;1800][p;1000][g;0;0;0;1728;2200]\n";
    // The number after the last semicolon grows by 10 with each line, from 0 to 39990, so each
    // line has its own position on the page.
    for (int i = 0; i < 4000; ++i)
        input += "[s;0;-200;200;" + QByteArray::number(i * 10) + "]Line " + QByteArray::number(i) +
                 " of the clipboard[y;900;0;0;1]\n";
    // Keeps the test meaningful if the generated lines are ever shortened.
    ASSERT_GT(input.size(), 200'000);
    const QString base = ScratchPath("clip");
    const QString result = base + OCR_CONVERTER_INPUT_EXTENSION;
    for (std::int32_t code : {103, 115}) {
        // The input is written again for each code, because the previous conversion has replaced
        // it with its output.
        WriteTextFile(result, input);
        ASSERT_EQ(ConvertOcrResult(base, result, code), 1) << code;
        const QByteArray converted = ReadTextFile(result);
        // The converted text is shorter than the tagged input, so a leftover tail of the old
        // contents would show up here as tags.
        EXPECT_FALSE(converted.contains("[s;")) << code;
        EXPECT_TRUE(converted.contains("Line 0 of the clipboard")) << code;
        EXPECT_TRUE(converted.contains("Line 3999 of the clipboard")) << code;
        // The result file is the single file left, so no temporary file remains beside it.
        EXPECT_EQ(ListFolder(), QStringList{"clip.@dc"}) << code;
    }
}

TEST(OcrConverter, FailsWithoutTouchingAnExistingDestination)
{
    const QString base = ScratchPath("result");
    const QString input = base + OCR_CONVERTER_INPUT_EXTENSION;
    const QString destination = ScratchPath("kept.txt");
    const QByteArray kept = "the user's own file\r\n";
    const struct {
        const char* what;
        // A missing value and an empty array are different cases: the first leaves no file at all,
        // the second writes one of zero bytes.
        std::optional<QByteArray> input; ///< None: no result file.
        std::int32_t code;
        QString destination;
        std::optional<FileOperation> fault;
    } cases[] = {
        {"a code that no format has", InvoicePage, 107, destination, {}},
        {"no result file", std::nullopt, 103, destination, {}},
        {"an empty result file", QByteArray(), 103, destination, {}},
        {"a file that is no result", "Invoice 4711\r\n", 103, destination, {}},
        {"a tag without its bracket", "[a;\"XDOC\"][s;0;-1;1;1]text[y;1", 103, destination, {}},
        {"a destination in a missing folder", InvoicePage, 103, ScratchPath("missing/out.txt"), {}},
        {"a failed write", InvoicePage, 106, destination, FileOperation::Write},
        {"a failed flush", InvoicePage, 113, destination, FileOperation::Flush},
        {"a failed rename", InvoicePage, 118, destination, FileOperation::Rename},
    };
    // The three fault rows use the codes 106, 113 and 118, so the failing stages are met by the
    // dbf, xls and ps output and not by one format alone.
    for (const auto& row : cases) {
        // The row before may have left a result file, which would spoil the case that needs none.
        QFile::remove(input);
        if (row.input)
            WriteTextFile(input, *row.input);
        WriteTextFile(destination, kept);
        // Taken after the row's files are in place, so any difference later is the converter's
        // doing.
        const QStringList before = ListFolder();
        // Neither success (1) nor failure (0), so the check below cannot pass on the starting
        // value.
        std::int32_t result = -1;
        if (row.fault) {
            // The fault lives just for this block. The file comparisons after it must run with
            // file operations working normally.
            FileFault fault(*row.fault);
            result = ConvertOcrResult(base, row.destination, row.code);
            EXPECT_TRUE(fault.Triggered()) << row.what;
        } else {
            result = ConvertOcrResult(base, row.destination, row.code);
        }
        EXPECT_EQ(result, 0) << row.what;
        EXPECT_EQ(ReadTextFile(destination), kept) << row.what;
        // No temporary file may stay behind, not even after a failed rename, when the output has
        // already been written.
        EXPECT_EQ(ListFolder(), before) << row.what;
    }
}

TEST(OcrConverter, ExportsOnlyItsEntry)
{
    CRuntimeLibrary library;
    ASSERT_TRUE(library.Open(OCR_CONVERTER_LIBRARY_NAME)) << qPrintable(library.Error());
    EXPECT_NE(library.Find("cventry"), nullptr);
    // Lists the dynamic symbols that the library itself defines, leaving out those it imports.
    const ToolResult symbols = RunTool("nm", {"-D", "--defined-only", ModuleFolder() + OCR_CONVERTER_LIBRARY_NAME});
    QStringList exported;
    for (const QByteArray& line : symbols.output.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A line of nm reads address, type, name, and type T is a global symbol in the code
        // section. Names with a leading underscore are passed over, as the toolchain's _init and
        // _fini have one.
        if (fields.size() == 3 && fields[1] == "T" && !fields[2].startsWith('_'))
            exported << fields[2];
    }
    EXPECT_EQ(exported, QStringList{"cventry"});
}

} // namespace
} // namespace kvx::test
