/*
 * Makes fax files out of plain text: each page is written as PostScript, drawn by Ghostscript into
 * a bitmap and read back as pixels, and the collected pages then go to WriteFax together.
 */
#include "tests/ocr/OcrFaxFiles.h"

#include "tests/support/FaxFiles.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

PagePixels RenderTextPage(const QStringList& lines)
{
    QByteArray source = "%!PS\n/Helvetica findfont 14 scalefont setfont\n";
    // In points from the bottom: 2200 rows at 200 dpi are 11 inches, or 792 points, so 720 lies an
    // inch below the top and the third line stands at 576.
    int baseline = 720;
    for (const QString& line : lines) {
        source += "72 " + QByteArray::number(baseline) + " moveto (" + line.toLatin1() + ") show\n";
        baseline -= 72;
    }
    source += "showpage\n";
    // Each page reuses these two scratch names, so its pixels must be read before the next is
    // rendered.
    const QString ps = WriteTextFile("text-page.ps", source);
    const QString pbm = ScratchPath("text-page.pbm");
    const ToolResult result = RunTool("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pbmraw", "-r200",
                                             "-g1728x2200", "-sOutputFile=" + pbm, ps});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QImage image(pbm, "PBM");
    EXPECT_EQ(image.size(), QSize(1728, 2200));
    return PagePixels::Of(image);
}

} // namespace

QString WriteTextFax(const QString& path, const std::vector<QStringList>& pages)
{
    std::vector<FaxPage> faxPages;
    for (const QStringList& lines : pages)
        faxPages.push_back({.pixels = RenderTextPage(lines)});
    return WriteFax(path, faxPages);
}

} // namespace kvx::test
