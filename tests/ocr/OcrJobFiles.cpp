/*
 * Draws the test pages as PostScript, has Ghostscript render them at 200 dpi and packs the pixels
 * into native fax files in the scratch folder. The places that the tests expect on those pages are
 * computed from the same layout constants that drew the text, so drawing and expectation move
 * together. PostScript measures in points from the bottom of the page, the results in pixels from
 * its top, and the conversion happens here alone.
 */
#include "tests/ocr/OcrJobFiles.h"

#include "platform/files/TempFolder.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PagePixels.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// The page height in points: 2200 pixels at 200 per inch are 11 inches of 72 points. It has to
// agree with the size and resolution given to Ghostscript, or the computed boxes miss the text.
constexpr int PointsHigh = 792;
constexpr int Left = 72;
constexpr int FirstBaseline = 698;
constexpr int LineSpacing = 20;

// Integer division rounds down: 72 points give 200 pixels, 13 give 36 and 4 give 11.
int Pixels(int points)
{
    return points * 200 / 72;
}

/// A page of fax size, 1728 by 2200 pixels, that Ghostscript renders from `postScript`.
PagePixels Render(const QByteArray& postScript)
{
    // Each call overwrites the same two scratch files, so the image has to be read before the next
    // page is rendered.
    const QString source = WriteTextFile("job-page.ps", "%!PS\n" + postScript + "\nshowpage\n");
    const QString pbm = ScratchPath("job-page.pbm");
    const ToolResult result = RunTool("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pbmraw", "-r200",
                                             "-g1728x2200", "-sOutputFile=" + pbm, source});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QImage image(pbm, "PBM");
    EXPECT_EQ(image.size(), QSize(1728, 2200));
    return PagePixels::Of(image);
}

// Each line is put into a PostScript string as it is, so a backslash or an unpaired parenthesis in
// it would change the program. Square brackets are harmless there.
QByteArray Lines(const std::vector<QByteArray>& lines)
{
    QByteArray text = "/Helvetica findfont 14 scalefont setfont\n";
    int baseline = FirstBaseline;
    for (const QByteArray& line : lines) {
        text += QByteArray::number(Left) + ' ' + QByteArray::number(baseline) + " moveto (" + line + ") show\n";
        baseline -= LineSpacing;
    }
    return text;
}

} // namespace

QString InvoiceFax()
{
    // Rendered once; written for each test that asks.
    static const std::vector<FaxPage> pages = [] {
        std::vector<FaxPage> rendered(2);
        rendered[0].pixels = Render(Lines({"Invoice 4711 [net]", "Please pay by Friday."}));
        rendered[1].pixels = Render(Lines({"Second page"}));
        return rendered;
    }();
    return WriteFax("FX000123.FXS", pages);
}

CRect InvoiceTextBox(int line)
{
    const int baseline = Pixels(PointsHigh - FirstBaseline + LineSpacing * line);
    return {Pixels(Left), baseline - Pixels(13), Pixels(Left + 200), baseline + Pixels(4)};
}

int InvoiceTextLeft()
{
    return Pixels(Left);
}

int InvoiceCharacterWidth()
{
    return Pixels(8);
}

CPoint InvoicePleaseMiddle()
{
    // "Please" is 43 points wide in Helvetica 14; the middle of its x-height lies 3.5 points above the baseline.
    const int baseline = Pixels(PointsHigh - FirstBaseline + LineSpacing);
    return {Pixels(Left + 21), baseline - Pixels(4)};
}

QString LongFax()
{
    // The 45 baselines run from 725 down to 65 points, so all lines fit on the page.
    static const std::vector<FaxPage> pages = [] {
        QByteArray text = "/Times-Roman findfont 12 scalefont setfont\n";
        for (int line = 1; line <= 45; ++line)
            text += "72 " + QByteArray::number(740 - 15 * line) + " moveto (Line " + QByteArray::number(line) +
                    " of the long page holds words that the engine reads with care) show\n";
        std::vector<FaxPage> rendered(1);
        rendered[0].pixels = Render(text);
        return rendered;
    }();
    return WriteFax("LONG.FXS", pages);
}

QByteArray StoredResult()
{
    return "\r\n\r\n[a;\"XDOC\"][f;0;\"<DEFAULT>\";0;0;2000][p;1000][g;0;0;0;1728;2200]"
           "[s;0;-200;200;250]Stored text[y;600;0;0;1]\n[s;0;0;0;290][y;0;0;0;1]\n";
}

QStringList TemporaryFiles()
{
    // Sorted by QStringList's own order, so that a test can compare the list with one it has
    // extended and sorted itself.
    QStringList names = QDir(PrivateTempFolder()).entryList({QStringLiteral("~fo*")}, QDir::Files | QDir::System);
    names.sort();
    return names;
}

} // namespace kvx::test
