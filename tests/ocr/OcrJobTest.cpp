/*
 * Runs recognition jobs on rendered fax pages and checks what comes out: text lines with their
 * places, kept result files, clipboard contents, saved files and the temporary files left behind.
 * A run sets the output kind first, then names file, page and page number before each
 * RecognizePage, and calls Finish once before results are asked for. Other tests skip the run and
 * load stored result files into a job. Temporary files lie in one private folder that jobs share,
 * so tests compare its listing before and after instead of expecting it to be empty.
 */
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrFormats.h"

#include "pagefile/graphic/Dib.h"
#include "platform/docview/ScrollView.h"
#include "platform/files/TempFolder.h"
#include "platform/gdi/Bitmap.h"
#include "platform/memory/Windows1252.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/OcrEngine.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

// A job through the real engine and converter, from a page file to the text, the clipboard and a file.
namespace kvx::test {
namespace {

/// Recognises the pages of `fax`, from page number 0, and finishes the run. Fails the test unless every page went.
std::unique_ptr<COcrJob> RecognisedJob(const QString& fax, int pages, int outputKind)
{
    auto job = std::make_unique<COcrJob>();
    job->SetOutput(outputKind, 0, u'~');
    for (int page = 0; page < pages; ++page) {
        // The input is named afresh for each page. The input page selects the page within the
        // file, the page number is the one that GetLinePage reports later.
        job->SetInputFile(fax, static_cast<int>(OcrInputKind::FilePage), 0);
        job->SetInputPage(page);
        job->SetPageNumber(page);
        EXPECT_TRUE(job->RecognizePage(nullptr)) << page;
    }
    job->Finish();
    EXPECT_EQ(job->GetState(), OcrJobState::Done);
    return job;
}

/// The lines of a text file as the result document writes it, each without the indentation before it.
QStringList TrimmedLines(const QString& path)
{
    // A text that ends with a line break gives one more, empty entry at the end, so the list is
    // one longer than the job's line count. Trimming also removes a carriage return.
    QStringList lines = FromWindows1252(ReadFile(path)).split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

TEST(OcrJobRun, TwoPagesGiveTheirLinesInOrderWithThePlaceOfEachOnItsPage)
{
    const std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 2, OCR_OUTPUT_RESULT);
    QString textFile;
    // Fetching the text file is what moves the job on from Done to Delivered.
    ASSERT_TRUE(job->GetResultTextFile(textFile));
    EXPECT_EQ(job->GetState(), OcrJobState::Delivered);
    EXPECT_TRUE(textFile.startsWith(PrivateTempFolder() + "/~fo")) << textFile.toStdString();
    EXPECT_TRUE(textFile.endsWith(".@tx"));
    const QStringList text = TrimmedLines(textFile);
    // Each zone ends with an empty line, which lets its last line be clicked.
    ASSERT_EQ(text, (QStringList{"Invoice 4711 [net]", "Please pay by Friday.", "", "Second page", "", ""}));
    ASSERT_EQ(job->GetLineCount(), 5);

    const std::vector<int> pages{0, 0, 0, 1, 1};
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(job->GetLinePage(line), pages[static_cast<std::size_t>(line)]) << line;
    EXPECT_EQ(job->GetLinePage(5), -1);
    EXPECT_EQ(job->GetPageRect(0), (CRect{0, 0, 1728, 2200}));
    EXPECT_EQ(job->GetPageRect(1), (CRect{0, 0, 1728, 2200}));
    EXPECT_TRUE(job->GetPageRect(2).IsEmpty());
    EXPECT_GT(job->GetResultWidth(), InvoiceTextLeft());

    // The first letter of each text line stands where it was rendered, give or take a character.
    const std::vector<std::pair<int, int>> textLines{{0, 0}, {1, 1}, {3, 0}};
    // Columns count the indentation, so the places are checked against the untrimmed lines.
    const QString raw = FromWindows1252(ReadFile(textFile));
    const QStringList rawLines = raw.split(u'\n');
    for (const auto& [line, rendered] : textLines) {
        const QString& lineText = rawLines[line];
        // The number of blanks before the text, as long as none follow it: a line of 14 characters
        // that trims to 11 has its first letter at column 3.
        const int firstLetter = static_cast<int>(lineText.size() - QStringView(lineText).trimmed().size());
        const CPoint point = job->GetLinePoint(line, firstLetter);
        // For the first line the box starts at x = 200 and runs from y = 225 to 272, so with a
        // character width of 22 the point may lie between 178 and 222.
        const CRect box = InvoiceTextBox(rendered);
        EXPECT_GE(point.x, box.left - InvoiceCharacterWidth()) << line;
        EXPECT_LE(point.x, box.left + InvoiceCharacterWidth()) << line;
        EXPECT_GE(point.y, box.top) << line;
        EXPECT_LT(point.y, box.bottom) << line;
    }

    // A click in the middle of "Please" finds that word; one above page 2's text its first line; one below a page's
    // text nothing.
    int line = -1;
    int column = -1;
    const CPoint please = InvoicePleaseMiddle();
    ASSERT_TRUE(job->FindTextAt(0, please.x, please.y, line, column));
    EXPECT_EQ(line, 1);
    // The word may start at any column because of the indentation, so the hit only has to fall on
    // one of its six letters.
    const qsizetype word = rawLines[1].indexOf("Please");
    EXPECT_GE(column, word);
    EXPECT_LT(column, word + 6);
    // Line numbers run through the whole result, not through each page: the first line of the
    // second page is 3.
    ASSERT_TRUE(job->FindTextAt(1, please.x, 20, line, column));
    EXPECT_EQ(line, 3);
    EXPECT_FALSE(job->FindTextAt(0, please.x, 1500, line, column));
    EXPECT_FALSE(job->FindTextAt(1, please.x, 1500, line, column));
}

TEST(OcrJobRun, AnyFileThatOpensPassesTheCheckButOnlyAPageThatDecodesIsRecognised)
{
    CDib dib;
    ASSERT_TRUE(dib.CreateFromBitmap(CBitmap::Mono({64, 32})));
    const QString bmp = WriteFile("page.bmp", dib.ToBmpFile());
    struct Case {
        QString path;
        bool passes;
    };
    // The check asks only whether the path opens as a file, so an empty file passes, while a
    // missing one and a folder do not.
    for (const Case& c : {Case{ScratchPath("missing.fxs"), false}, Case{WriteFile("empty.fxs", {}), true},
                          Case{bmp, true}, Case{ScratchPath(), false}})
        EXPECT_EQ(COcrJob::CheckInputFile(c.path), c.passes) << c.path.toStdString();

    // The page file services decode native and PCX pages alone.
    COcrJob job;
    job.SetOutput(OCR_OUTPUT_RESULT, 0, u'~');
    job.SetInputFile(bmp, static_cast<int>(OcrInputKind::FilePage), 0);
    // The message has to be announced before the call that shows it. After the failure the job
    // must not stay busy, or it would look as if a run were still going on.
    ExpectMessageBox("Errors in OCR processing.");
    EXPECT_FALSE(job.RecognizePage(nullptr));
    EXPECT_NE(job.GetState(), OcrJobState::Busy);
    EXPECT_FALSE(job.IsRecognizing());
}

TEST(OcrJobRun, TheKeptResultMovesToItsNameOverAnOlderOneOnAnyDisk)
{
    // The scratch folder lies on the private folder's disk; shared memory is another one.
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/kvx-kept-XXXXXX"));
    ASSERT_TRUE(otherDisk.isValid());
    struct stat here {};
    struct stat there {};
    ASSERT_EQ(::stat(QFile::encodeName(PrivateTempFolder()).constData(), &here), 0);
    ASSERT_EQ(::stat(QFile::encodeName(otherDisk.path()).constData(), &there), 0);
    // A file cannot be renamed from one file system to another, so a move there has to copy. If
    // both folders lay on one disk, the loop would test the plain rename twice.
    ASSERT_NE(here.st_dev, there.st_dev);

    for (const QString& kept : {ScratchPath("FX000120.ocr"), otherDisk.filePath("FX000120.ocr")}) {
        // The older file is there to be replaced; the checks below look for the new content at the
        // same name.
        WriteTextFile(kept, "an older result");
        // Taken before the job exists, so that the comparison at the end sees exactly what this
        // job left.
        const QStringList before = TemporaryFiles();
        auto job = std::make_unique<COcrJob>();
        // The name has to be known before the run ends, because the result is already at its place
        // after Finish, while the job is still alive.
        job->SetKeepResultFile(kept);
        job->SetOutput(OCR_OUTPUT_RESULT, 0, u'~');
        job->SetInputFile(InvoiceFax(), static_cast<int>(OcrInputKind::FilePage), 0);
        ASSERT_TRUE(job->RecognizePage(nullptr));
        job->Finish();
        EXPECT_GT(job->GetLineCount(), 0) << kept.toStdString();
        EXPECT_TRUE(ReadTextFile(kept).startsWith("[a;\"XDOC\"]")) << kept.toStdString();
        EXPECT_TRUE(ReadTextFile(kept).contains("Invoice 4711")) << kept.toStdString();
        // Deleting the job must remove its temporary files but not the result it has moved, which
        // no longer belongs to it.
        job.reset();
        EXPECT_TRUE(QFile::exists(kept));
        EXPECT_EQ(TemporaryFiles(), before) << kept.toStdString();
    }
}

/// The OCR page view in region mode: it passes the mouse on to the job.
class RegionPageView : public CScrollView {
public:
    // The view keeps a reference, so the job has to outlive it. The test declares the job first,
    // which destroys it last.
    explicit RegionPageView(COcrJob& job) : m_job(job) {}

protected:
    void OnDraw(CDC& dc) override { m_job.DrawRegions(dc); }
    void OnLButtonDown(MouseKeys, CPoint point) override { (void)m_job.RegionMouseDown(point.x, point.y, this); }
    void OnMouseMove(MouseKeys, CPoint point) override
    {
        // Moves without a drag, before the button goes down or after a refused RegionMouseDown,
        // are not the job's concern.
        if (m_job.IsRegionDragging())
            m_job.RegionMouseMove(point.x, point.y, this);
    }
    void OnLButtonUp(MouseKeys, CPoint point) override
    {
        if (m_job.IsRegionDragging())
            (void)m_job.RegionMouseUp(point.x, point.y, this);
    }

private:
    COcrJob& m_job;
};

TEST(OcrJobRun, TheRegionsApplyToTheRegionPageOrToEveryPage)
{
    struct Case {
        // The page, from 0, that the regions apply to, or -1 for every page.
        int regionPage;
        QStringList text;
        // One number for each line, of which the test reads only the thousands: 2001 / 1000 - 1 =
        // 1, the second page.
        std::vector<int> zones;
    };
    // The region holds the first line of each page; a page where the regions do not apply is read whole.
    const std::vector<Case> cases{
        {1, {"Invoice 4711 [net]", "Please pay by Friday.", "", "Second page", "", ""}, {1000, 1000, 1000, 2001, 2001}},
        {-1, {"Invoice 4711 [net]", "", "Second page", "", ""}, {1001, 1001, 2001, 2001}},
        {0, {"Invoice 4711 [net]", "", "Second page", "", ""}, {1001, 1001, 2000, 2000}},
    };
    for (const Case& c : cases) {
        COcrJob job;
        RegionPageView view(job);
        view.resize(600, 400);
        view.SetScrollSizes({864, 1100});
        view.show();
        ProcessEvents();
        // The view and both sizes have to be set before the drag, since the job turns view points
        // into page pixels with them: 1728 / 864 = 2.
        job.SetWindows(nullptr, &view, nullptr);
        EXPECT_EQ(job.SetPageSize(1728, 2200), 1728);
        job.SetDisplaySize(864, 1100);
        // The tool is static and so shared by all jobs. It is switched off right after the drag,
        // or it would still be on for later jobs.
        COcrJob::SetRegionTool(true);
        // At half size: the page's (160, 200) to (700, 280).
        Drag(view, {{80, 100}, {200, 120}, {350, 140}});
        COcrJob::SetRegionTool(false);
        ASSERT_EQ(job.GetRegionCount(), 1);
        // From y = 200 to 280 the region holds the first line's band, 225 to 272, and ends where
        // the second line's band begins. That is why "Please pay by Friday." is missing wherever
        // the region applies.
        EXPECT_EQ(job.GetRegion(0)->m_rect, (CRect{160, 200, 700, 280}));
        job.SetRegionPage(c.regionPage);

        job.SetOutput(OCR_OUTPUT_RESULT, 0, u'~');
        for (int page = 0; page < 2; ++page) {
            job.SetInputFile(InvoiceFax(), static_cast<int>(OcrInputKind::FilePage), 0);
            job.SetInputPage(page);
            job.SetPageNumber(page);
            ASSERT_TRUE(job.RecognizePage(nullptr)) << page;
        }
        job.Finish();
        QString textFile;
        ASSERT_TRUE(job.GetResultTextFile(textFile));
        EXPECT_EQ(TrimmedLines(textFile), c.text) << c.regionPage;
        ASSERT_EQ(job.GetLineCount(), static_cast<int>(c.zones.size())) << c.regionPage;
        for (int line = 0; line < job.GetLineCount(); ++line)
            EXPECT_EQ(job.GetLinePage(line), c.zones[static_cast<std::size_t>(line)] / 1000 - 1) << line;
        // A point in the region finds the region's line.
        int line = -1;
        int column = -1;
        EXPECT_TRUE(job.FindTextAt(1, 300, 250, line, column)) << c.regionPage;
        EXPECT_EQ(line, static_cast<int>(c.zones.size()) - 2) << c.regionPage;
    }
}

TEST(OcrJobResults, APlainCopyIsTheRunsOneResult)
{
    const std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT_FOR_CONVERTER);
    ASSERT_TRUE(job->CopyToClipboard(static_cast<int>(OcrFormat::AsciiStandard)));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasFormat("text/rtf"));
    EXPECT_TRUE(data->text().trimmed().startsWith("Invoice 4711 [net]")) << data->text().toStdString();
    // The first copy uses up the result and lets the engine go. A later copy or save on the same
    // job fails, and the failed save creates no file.
    EXPECT_FALSE(job->HasEngine());
    EXPECT_FALSE(job->CopyToClipboard(static_cast<int>(OcrFormat::AsciiStandard)));
    EXPECT_FALSE(job->SaveToFile(ScratchPath("after.txt"), static_cast<int>(OcrFormat::AsciiStandard)));
    EXPECT_FALSE(QFile::exists(ScratchPath("after.txt")));
}

TEST(OcrJobResults, TheWordSixFormatsGoToTheClipboardAsRichTextAndRtfAsItsPlainText)
{
    struct Case {
        OcrFormat format;
        bool richText;
    };
    for (const Case& c :
         {Case{OcrFormat::RtfWord6, true}, Case{OcrFormat::WordForWindows6, true}, Case{OcrFormat::Rtf, false}}) {
        // Each format needs a run of its own, because a copy consumes the result.
        const std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT_FOR_CONVERTER);
        const int code = static_cast<int>(c.format);
        ASSERT_TRUE(job->CopyToClipboard(code)) << code;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->hasFormat("text/rtf"), c.richText) << code;
        // For OcrFormat::Rtf the clipboard's plain text is the RTF source itself, so the same
        // search works on either kind of data.
        const QByteArray bytes = c.richText ? data->data("text/rtf") : data->text().toLatin1();
        EXPECT_TRUE(bytes.contains("Invoice 4711")) << code;
        if (c.format != OcrFormat::WordForWindows6) {
            EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << code << " " << bytes.left(40).toStdString();
        }
    }
}

TEST(OcrJobResults, ASaveThatFailsSaysSoAndLeavesWhatWasThere)
{
    const int rtf = static_cast<int>(OcrFormat::Rtf);
    {
        const std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT_FOR_CONVERTER);
        EXPECT_FALSE(job->SaveToFile(ScratchPath("missing/out.rtf"), rtf));
        // A failed save ends the job's result just as a successful one does, which is why each
        // attempt below starts with a new job.
        EXPECT_FALSE(job->HasEngine());
    }
    QDir().mkpath(ScratchPath("out"));
    const QString existing = WriteTextFile("out/FX000120.rtf", "the text saved before");
    {
        const std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT_FOR_CONVERTER);
        // The block limits how long the folder is read-only. It has to be writable again for the
        // last save, which goes to the same file.
        const ReadOnlyFolder readOnly(ScratchPath("out"));
        EXPECT_FALSE(job->SaveToFile(existing, rtf));
    }
    EXPECT_EQ(ReadTextFile(existing), "the text saved before");
    // The failed save must leave no partly written file beside the old one either.
    EXPECT_EQ(ListFolder(ScratchPath("out")), QStringList{"FX000120.rtf"});

    const std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT_FOR_CONVERTER);
    ASSERT_TRUE(job->SaveToFile(existing, rtf));
    // A separate program reads the file back, so the test does not depend on the converter's own
    // idea of RTF.
    const ToolResult read = RunTool("unrtf", {"--text", existing});
    EXPECT_TRUE(read.output.contains("Invoice 4711")) << read.output.toStdString();
}

TEST(OcrJobResults, AbortAndDeletionLeaveNoTemporaryFileButAReadOnlyOne)
{
    const QStringList before = TemporaryFiles();
    {
        std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT);
        QString textFile;
        ASSERT_TRUE(job->GetResultTextFile(textFile));
        // Shows that the job really had files in the folder; otherwise the later comparison would
        // prove nothing.
        EXPECT_NE(TemporaryFiles(), before);
        EXPECT_TRUE(job->Abort());
        EXPECT_FALSE(job->HasEngine());
        // After Abort the job is idle again, as one that has never run.
        EXPECT_EQ(job->GetState(), OcrJobState::Idle);
    }
    EXPECT_EQ(TemporaryFiles(), before);

    // Without Abort too: the engine's files and the job's text go with the job, except what is read-only.
    QString kept;
    {
        std::unique_ptr<COcrJob> job = RecognisedJob(InvoiceFax(), 1, OCR_OUTPUT_RESULT);
        QString textFile;
        ASSERT_TRUE(job->GetResultTextFile(textFile));
        // On Linux a file's own permissions do not prevent its deletion, only the folder's do.
        // That the file stays is therefore the job's own rule.
        ASSERT_TRUE(QFile::setPermissions(textFile, QFile::ReadOwner | QFile::ReadGroup));
        kept = QFileInfo(textFile).fileName();
    }
    QStringList expected = before + QStringList{kept};
    // TemporaryFiles returns its names sorted, so the added name has to be brought into the same
    // order.
    expected.sort();
    EXPECT_EQ(TemporaryFiles(), expected);
    // The job leaves this file for good, so the test removes it from the shared folder itself.
    QFile::remove(PrivateTempFolder() + "/" + kept);
}

TEST(OcrJobTakeOver, EachKindOfStoredResultNamesTheTextThatTheViewShows)
{
    // What the host finds beside a fax, and what it hands over: the text file, the result file, the text flag and the
    // result flag.
    struct Case {
        const char* name;
        std::vector<const char*> stored;
        const char* textFile;
        const char* resultFile;
        bool richTextTest;
        bool parse;
        const char* resultName;
        int textFormat;
    };
    // The name decides the text format, and in exact case: ".rtf" gives 2, while ".RTF" gives 1
    // like the text files. In the first case the text file named does not exist; the job writes
    // the result's text to "FX000120.@tx" instead.
    const std::vector<Case> cases{
        {"result", {"FX000120.ocr"}, "FX000120.txt", "FX000120.ocr", false, true, "FX000120.@tx", 1},
        {"result and rich text",
         {"FX000120.ocr", "FX000120.rtf"},
         "FX000120.rtf",
         "FX000120.ocr",
         true,
         true,
         "FX000120.rtf",
         2},
        {"foreign", {"FX000120.ocr"}, "FX000120.ocr", "", false, false, "FX000120.ocr", 1},
        {"text", {"FX000120.txt"}, "FX000120.txt", "", true, false, "FX000120.txt", 1},
        {"rich text", {"FX000120.rtf"}, "FX000120.rtf", "", true, false, "FX000120.rtf", 2},
        {"capitals", {"FX000120.RTF"}, "FX000120.RTF", "", true, false, "FX000120.RTF", 1},
        {"capital text", {"FX000120.TXT"}, "FX000120.TXT", "", true, false, "FX000120.TXT", 1},
    };
    for (const Case& c : cases) {
        const QString folder = ScratchPath(c.name);
        QDir().mkpath(folder);
        for (const char* stored : c.stored) {
            // Only a result that is to be parsed gets the engine's syntax. All other files hold
            // the same rich text, even those named .txt, so a difference in format cannot come
            // from the content.
            const bool result = QByteArray(stored).endsWith(".ocr") && c.parse;
            WriteTextFile(folder + "/" + stored, result ? StoredResult() : QByteArray("{\\rtf1 stored text}"));
        }
        // Stands for the name reserved beside the fax. It is removed only when a result is parsed,
        // as the checks below show.
        WriteTextFile(folder + "/FX000120.tmp", "");
        const QString resultFile = *c.resultFile ? folder + "/" + c.resultFile : QString();

        COcrJob job;
        ASSERT_TRUE(job.LoadResultFiles(folder + "/" + c.textFile, resultFile, c.richTextTest, c.parse)) << c.name;
        EXPECT_EQ(job.GetResultName(), folder + "/" + c.resultName) << c.name;
        EXPECT_EQ(job.GetTextFormat(), c.textFormat) << c.name;
        EXPECT_EQ(job.GetState(), OcrJobState::Done) << c.name;
        QString shown;
        ASSERT_TRUE(job.GetResultTextFile(shown)) << c.name;
        EXPECT_EQ(shown, folder + "/" + c.resultName) << c.name;
        // The geometry comes from a result file only; its text is written beside it unless the stored text is
        // shown, and the reserved name goes.
        EXPECT_EQ(job.GetLineCount() > 0, c.parse) << c.name;
        EXPECT_EQ(QFile::exists(folder + "/FX000120.@tx"), c.parse && !c.richTextTest) << c.name;
        EXPECT_EQ(QFile::exists(folder + "/FX000120.tmp"), !c.parse) << c.name;
        if (c.parse && !c.richTextTest) {
            EXPECT_EQ(TrimmedLines(shown).front(), "Stored text") << c.name;
        }
    }

    // Parsing needs a result file that exists, and an empty name is refused in either call. A
    // refused load leaves a new job idle. The folders "result" and "text" are those that the loop
    // has filled.
    COcrJob job;
    EXPECT_FALSE(job.LoadResultFiles(ScratchPath("result/FX000120.txt"), {}, false, true));
    EXPECT_FALSE(job.LoadResultFiles(ScratchPath("result/FX000120.txt"), ScratchPath("none.ocr"), false, true));
    EXPECT_FALSE(job.LoadResultFile({}, false));
    EXPECT_FALSE(job.LoadResultFile(ScratchPath("none.ocr"), true));
    EXPECT_EQ(job.GetState(), OcrJobState::Idle);

    ASSERT_TRUE(job.LoadResultFile(ScratchPath("result/FX000120.ocr"), true));
    EXPECT_EQ(job.GetResultName(), ScratchPath("result/FX000120.@tx"));
    // The two blank lines at the start of the stored result are not counted.
    EXPECT_EQ(job.GetLineCount(), 2);
    // A second load on the same job replaces the name that the first one set.
    ASSERT_TRUE(job.LoadResultFile(ScratchPath("text/FX000120.txt"), false));
    EXPECT_EQ(job.GetResultName(), ScratchPath("text/FX000120.txt"));
}

} // namespace
} // namespace kvx::test
