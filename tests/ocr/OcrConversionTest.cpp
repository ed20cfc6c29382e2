/*
 * Recognises pages once into a result meant for the converter, then has the same engine convert
 * that result into one file after another. The recognition must be finished before the first
 * conversion. One test runs a table of format codes, each with a reader and the bytes it must
 * find; the other checks the break between pages and a conversion that writes over the result
 * itself.
 */
#include "ocr/engine/OcrEngine.h"
#include "ocr/settings/OcrFormats.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/OcrConversions.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

// The rendered page recognised for the converter and converted into each format through the connection, each file
// judged by a reader of that format that knows nothing of ours.
namespace kvx::test {
namespace {

/// Recognises `pages` in one document for the converter and ends it.
void RecogniseForConverter(COcrEngine& engine, std::initializer_list<const Bytes*> pages)
{
    // A failed ASSERT leaves only this helper, not the test that called it; the caller then meets
    // the failure again in its first conversion.
    ASSERT_TRUE(engine.Open());
    engine.SetOptions(OCR_OUTPUT_RESULT_FOR_CONVERTER, OCR_LANGUAGE_ENGLISH, u'~');
    ASSERT_TRUE(engine.StartMemoryDocument());
    int number = 1;
    for (const Bytes* page : pages) {
        // The number is set before each page and counts from 1, so the pages of one document stay
        // distinct.
        engine.SetPageNumber(number++);
        ASSERT_TRUE(engine.RecognizeDib(*page));
    }
    EXPECT_TRUE(engine.Finish());
}

// Python's join accepts only strings, so this reader also proves that each field of the table is
// stored as text: a numeric field would end the script with an error.
const Judge DbfRows{SystemPython,
                    {"-c", "import dbfread,sys\nfor r in dbfread.DBF(sys.argv[1]): print('|'.join(r.values()))"}};
// Cell type 1 is text in xlrd. Numbers and blanks are left out, so "Paper A4|10|4.50" appears only
// if all three cells hold text.
const Judge XlsRows{SystemPython,
                    {"-c", "import xlrd,sys\ns=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "for i in range(s.nrows): print('|'.join(str(c.value) for c in s.row(i) if c.ctype == 1))"}};

TEST(OcrConversion, EveryFormatOfTheTableHoldsTheRecognisedPage)
{
    // One recognition serves all rows of the table, so a conversion must leave the result fit for
    // the next one.
    COcrEngine engine;
    RecogniseForConverter(engine, {&InvoicePage()});

    const QByteArray invoice = "Invoice 4711";
    const QByteArray net = "[net]";
    const QByteArray cafe = "caf\xC3\xA9";
    const QByteArray cafeLatin1 = "caf\xE9"; // unrtf writes its text in Latin-1
    struct Case {
        int code;
        Judge judge;
        std::vector<QByteArray> expected;
    };
    // The expected bytes follow each reader's encoding: \x82 is the é of DOS code pages 437 and
    // 850, and code 124 shows the ~ given to SetOptions in its place. A code may stand in several
    // rows, once for each reader.
    const std::vector<Case> cases{
        // No reader of Ami Pro's layout in Debian: its files hold the words.
        {101, {}, {invoice}},
        {102, {}, {invoice}},
        {103, {}, {invoice + " [net] due Friday\r\n"}},
        {104, {}, {invoice}},
        {105, {}, {invoice}},
        {127, {}, {invoice, "caf\x82"}},
        {106, DbfRows, {invoice, "Paper A4|10|4.50"}},
        {106, {"dbview", {}}, {invoice}},
        {111, {"wks2csv", {}}, {invoice, "\"Paper A4\",\"10\",\"4.50\""}},
        {111, Ssconvert(), {invoice, "\"Paper A4\",10,4.50"}},
        {113, XlsRows, {invoice, "Paper A4|10|4.50"}},
        {113, Ssconvert(), {invoice, "\"Paper A4\",10,4.50"}},
        {114, XlsRows, {invoice, "Paper A4|10|4.50"}},
        {114, Ssconvert(), {invoice, "\"Paper A4\",10,4.50"}},
        {115, {"unrtf", {"--text"}}, {invoice, net, cafeLatin1}},
        {129, {"unrtf", {"--text"}}, {invoice, net, cafeLatin1}},
        {123, {"unrtf", {"--text"}}, {invoice, net, cafeLatin1}},
        {123, {"catdoc", {}}, {invoice, net, cafe}},
        {130, {"catdoc", {}}, {invoice, net, cafe}},
        {118, {"gs", {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=txtwrite", "-sOutputFile=-"}}, {invoice, net, cafe}},
        {122, {"wps2text", {}}, {invoice, net, cafe}},
        {124, {"wpd2text", {}}, {invoice, net, "caf~"}},
        {125, {"wpd2text", {}}, {invoice, net, cafe}},
        {128, {"wpd2text", {}}, {invoice, net, cafe}},
        {131, {"wpd2text", {}}, {invoice, net, cafe}},
    };
    // A set, because codes with two readers must count once: the 25 rows cover 20 codes.
    std::set<int> judged;
    for (const Case& c : cases) {
        const QString file = ScratchPath(QString("page%1.%2").arg(c.code).arg(OcrFormatExtension(c.code)));
        // Rows with the same code share a file name, so without this the file of an earlier row
        // could pass for the output of a conversion that wrote nothing.
        QFile::remove(file);
        ASSERT_TRUE(engine.ConvertOcrText(file, c.code)) << c.code;
        const QByteArray text = Judged(c.judge, file);
        for (const QByteArray& expected : c.expected)
            EXPECT_TRUE(text.contains(expected))
                << c.code << " " << qPrintable(c.judge.program) << " lacks " << expected.toStdString() << " in\n"
                << text.toStdString();
        judged.insert(c.code);
    }
    // Ties the rows to the format table: a format added there without a row here fails the test.
    EXPECT_EQ(judged.size(), static_cast<std::size_t>(OcrFormatCount()));
}

TEST(OcrConversion, PagesStayApartAndTheResultCanBeConvertedInPlace)
{
    COcrEngine engine;
    RecogniseForConverter(engine, {&InvoicePage(), &InvoicePage()});
    const QString text = ScratchPath("pages.txt");
    ASSERT_TRUE(engine.ConvertOcrText(text, 103));
    // The form feed stands between the last line of page one and the first line of page two, after
    // the line's own CR LF.
    EXPECT_TRUE(ReadTextFile(text).contains("4.50\r\n\fInvoice 4711")) << ReadTextFile(text).toStdString();

    // The clipboard's form: the result file itself is the destination.
    QString path;
    ASSERT_TRUE(engine.GetOutputPath(path));
    // Source and destination are the same file, so the converter must have what it needs from it
    // before overwriting it. The result is replaced by plain text, which is why this conversion
    // comes last and is compared with the copy made above.
    ASSERT_TRUE(engine.ConvertOcrText(path, 103));
    EXPECT_EQ(ReadTextFile(path), ReadTextFile(text));
}

} // namespace
} // namespace kvx::test
