/*
 * Renders PostScript into packed fax pages through Ghostscript, records the engine's notices, and
 * reruns tests in a folder that holds chosen plugins. Both sample pages take one path: the font
 * prologue is put before the drawing, gs writes a bitmap file, and that becomes a CDib block. Each
 * sample is rendered at its first use and kept for the rest of the process, and the invoice's line
 * bands repeat its text coordinates by hand, so the two must change together.
 */
#include "tests/ocr/OcrPages.h"

#include "pagefile/graphic/Dib.h"
#include "platform/files/Paths.h"
#include "platform/files/RuntimeLibrary.h"
#include "platform/gdi/Bitmap.h"
#include "tests/support/RunTool.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <filesystem>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// Helvetica and Times re-encoded to ISO Latin-1, so that "\351" is é.
constexpr const char* Prologue = R"(%!PS
/latin { findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall
         /Encoding ISOLatin1Encoding def currentdict end definefont pop } def
/Sans /Helvetica latin
/Serif /Times-Roman latin
)";

} // namespace

// The caller passes drawing operators alone: the prologue defines /Sans and /Serif, and showpage
// is added here. At 200 dots per inch, 2200 pixels are 11 inches or 792 points, the height from
// which text positions count down. Failures are recorded with EXPECT, since ASSERT cannot return
// from a function with a result, so the later steps still run.
Bytes RenderPage(const QByteArray& postScript)
{
    const QString source = WriteTextFile("page.ps", QByteArray(Prologue) + postScript + "\nshowpage\n");
    const QString pbm = ScratchPath("page.pbm");
    const ToolResult result = RunTool("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pbmraw", "-r200",
                                             "-g1728x2200", "-sOutputFile=" + pbm, source});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    // Ghostscript writes a comment line into the header, which the reader skips.
    const QImage image(pbm, "PBM");
    EXPECT_EQ(image.size(), QSize(1728, 2200));
    CDib dib;
    EXPECT_TRUE(dib.CreateFromBitmap(CBitmap::FromImage(image)));
    return dib.GetBlock();
}

const Bytes& InvoicePage()
{
    // 792 points high: the lines stand at 1.3, 1.7 and 2.1 inches from the top.
    static const Bytes page = RenderPage(R"(
/Sans findfont 14 scalefont setfont 72 698 moveto (Invoice 4711 [net] due Friday) show
/Serif findfont 12 scalefont setfont 72 669 moveto (Please pay the caf\351 by Friday.) show
/Sans findfont 12 scalefont setfont
72 640 moveto (Paper A4) show 252 640 moveto (10) show 432 640 moveto (4.50) show
)");
    return page;
}

CRect InvoiceLine(int line)
{
    // Baselines at 94, 123 and 152 points from the top; a band of 29 points around each, 200 / 72 pixels a point.
    const int baseline = 94 + 29 * line;
    const auto pixels = [](int points) { return points * 200 / 72; };
    return {pixels(40), pixels(baseline - 19), pixels(600), pixels(baseline + 10)};
}

const Bytes& LongPage()
{
    static const Bytes page = [] {
        QByteArray text = "/Serif findfont 12 scalefont setfont\n";
        for (int line = 1; line <= 45; ++line)
            text += "72 " + QByteArray::number(740 - 15 * line) + " moveto (Line " + QByteArray::number(line) +
                    " of the long page holds words that the engine reads with care) show\n";
        return RenderPage(text);
    }();
    return page;
}

CNoticeWindow::CNoticeWindow()
{
    MapMessage(WM_OCRENGINESTATUS, [this](OcrEngineNotice code, std::int32_t value) {
        notices.push_back({code, value});
        if (onNotice)
            onNotice(notices.back());
    });
}

std::vector<int> CNoticeWindow::Codes() const
{
    std::vector<int> codes;
    for (const Notice& notice : notices)
        codes.push_back(static_cast<int>(notice.code));
    return codes;
}

int CNoticeWindow::Count(OcrEngineNotice code) const
{
    return static_cast<int>(
        std::count_if(notices.begin(), notices.end(), [code](const Notice& notice) { return notice.code == code; }));
}

void DeliverPosted()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

void RunInModuleFolder(const QString& folder, const std::vector<std::pair<QString, QString>>& plugins,
                       const QString& filter)
{
    const std::filesystem::path place = PathToNative(ScratchPath(folder)).toStdString();
    std::filesystem::create_directories(place);
    const QString program = QCoreApplication::applicationFilePath();
    const std::filesystem::path copy = place / QFile::encodeName(QFileInfo(program).fileName()).toStdString();
    std::error_code linked;
    // A hard link gives the program a second path without copying it; where one cannot be made, as
    // across file systems, the file is copied.
    std::filesystem::create_hard_link(QFile::encodeName(program).toStdString(), copy, linked);
    if (linked)
        std::filesystem::copy_file(QFile::encodeName(program).toStdString(), copy);
    // The filesystem calls here throw if a plugin is missing or its link name already exists, so
    // each run needs a fresh folder.
    for (const auto& [plugin, name] : plugins)
        std::filesystem::create_symlink(
            std::filesystem::canonical(QFile::encodeName(ModuleFolder() + plugin).toStdString()),
            place / QFile::encodeName(name).toStdString());

    const SpawnResult run =
        Spawn(PathFromNative(copy.c_str()), {"--gtest_filter=" + filter}, ScratchPath(folder), {}, 240'000);
    ASSERT_TRUE(run.finished) << "it hung";
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
    // A filter that matches nothing also exits with 0 and prints "[  PASSED  ] 0 tests", so the
    // exit code alone would let a misspelt name pass.
    EXPECT_TRUE(run.output.contains("[  PASSED  ]") && !run.output.contains("[  PASSED  ] 0 tests"))
        << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("[  FAILED  ]")) << run.output.toStdString();
}

} // namespace kvx::test
