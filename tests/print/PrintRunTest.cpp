/*
 * Prints sample faxes through the print tool on the calling thread, then checks the messages the
 * window heard, the jobs the server counts and the PDF it holds. A test ties a handler to a tool
 * with the free SetUp, names a printer or registers an answer for the print dialog, and starts the
 * run. Answers are registered before the dialogs they are for can open. The handler is declared
 * before its tool, because the tool keeps its address. Messages pile up in `window.received`, so a
 * test clears it between runs.
 */
#include "platform/print/PrinterDC.h"
#include "print/PrintingDialog.h"
#include "res/Strings.h"
#include "tests/print/PrintRuns.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>

#include <gmock/gmock.h>

#include <unistd.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;
using testing::Field;

class PrintRun : public FaxQueueTest {
protected:
    /// Runs the tool here and waits for the job's last message.
    void RunHere(CPrintTool& tool, const QString& document = "Fax")
    {
        // The last argument keeps the run on this thread. The end message still comes through the
        // event loop afterwards, hence the wait. A failed assertion leaves just this helper, and
        // the test goes on.
        ASSERT_TRUE(tool.Run(&window, document, &tool, false));
        ASSERT_TRUE(window.WaitForEnd());
    }
};

std::vector<PdfWord> WordsOf(const std::vector<PdfWord>& words, const QString& text)
{
    std::vector<PdfWord> found;
    // Order is kept, so for a word found once on each sheet, entry 0 belongs to sheet 1 and entry
    // 1 to sheet 2.
    std::copy_if(words.begin(), words.end(), std::back_inserter(found),
                 [&](const PdfWord& word) { return word.text == text; });
    return found;
}

/// The box of a bold word of 12 points, as a plain PDF of Qt's holds it.
QRectF BoldWordBox(const QString& word)
{
    const QString path = ScratchPath("reference.pdf");
    {
        // The inner block ends the painter and then the writer, in reverse order of declaration.
        // The PDF must be finished that way before it is read below.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        QFont font("Liberation Sans");
        font.setPointSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QPointF(1000, 1000), word);
    }
    const std::vector<PdfWord> words = WordsOf(ReadPdfWords(path), word);
    return words.empty() ? QRectF() : words.front().box;
}

TEST_F(PrintRun, ASevenPageFaxPrintsFourPagesASheetUnderItsHeaderAndOverItsFooter)
{
    FaxHandler handler(WriteSampleFax("seven.fxs", 7));
    CPrintTool tool;
    test::SetUp(tool, handler, 7);
    tool.SetPrinter("fax");
    // Two columns by two rows hold 4 pages a sheet, so 7 pages fill one sheet and leave 3 for the
    // second.
    tool.m_nColumns = 2;
    tool.m_nRows = 2;
    tool.m_bBorders = true;
    tool.m_strHeader = "To:\nAnn & Co\nFrom:\nBob";
    tool.m_nHeaderColumns = 2;
    tool.m_nHeaderRows = 2;
    tool.m_strFaceName = "Liberation Sans";
    tool.m_nPointSize = 12;
    // Just the first @P becomes the sheet number: sheet 1 reads "Sheet 1 of @P". The second stays
    // as text and marks the footer's right end in the checks below.
    tool.m_strFooter = "Sheet @P of @P";
    tool.m_nFooterAlign = AlignRight;
    RunHere(tool);
    EXPECT_EQ(window.received, PagesThen(1, 7, PrintNotify::Done));

    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString pdf = server.OutputPdf("fax");
    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_EQ(info.pages, 2);
    const QString text = ReadPdfText(pdf);
    EXPECT_TRUE(text.contains("Sheet 1 of @P")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Sheet 2 of @P")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Ann & Co")) << qPrintable(text);

    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    const std::vector<PdfWord> footerEnds = WordsOf(words, "@P");
    ASSERT_EQ(footerEnds.size(), 2U);
    for (const PdfWord& end : footerEnds)
        EXPECT_GT(end.box.right(), info.pageSize.width() * 0.9) << "The footer is not at the right";

    const std::vector<PdfWord> labels = WordsOf(words, "To:");
    ASSERT_EQ(labels.size(), 2U);
    const QRectF reference = BoldWordBox("To:");
    ASSERT_FALSE(reference.isEmpty());
    // Only the size is compared, since the reference word is drawn at a place of its own.
    EXPECT_NEAR(labels[0].box.height(), reference.height(), reference.height() * 0.03);
    EXPECT_NEAR(labels[0].box.width(), reference.width(), reference.width() * 0.03);

    // At 50 pixels an inch the pages lie below the header's last line, two across and two down.
    constexpr int PixelsPerInch = 50;
    const std::vector<PdfWord> lastHeaderLine = WordsOf(words, "Bob");
    ASSERT_EQ(lastHeaderLine.size(), 2U);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const QImage image = RenderPdfPage(pdf, sheet, PixelsPerInch);
        ASSERT_FALSE(image.isNull());
        // PDF boxes are in points, 72 to the inch. A line that ends at 144 points gives row 100 in
        // the picture.
        const int top = static_cast<int>(lastHeaderLine[sheet - 1].box.bottom() * PixelsPerInch / 72);
        const std::vector<QRect> frames = FramedPictures(image, top);
        // Sheet 2 holds pages 5 to 7, so three framed pictures are expected there. The checks
        // below use entries 0 to 2, which both sheets have.
        ASSERT_EQ(frames.size(), sheet == 1 ? 4U : 3U) << "on sheet " << sheet;
        EXPECT_LE(frames[0].right(), frames[1].left());
        EXPECT_EQ(frames[0].top(), frames[1].top());
        EXPECT_EQ(frames[2].left(), frames[0].left());
        EXPECT_GE(frames[2].top(), frames[0].bottom());
    }
}

TEST_F(PrintRun, APageWithoutABitmapStillGetsItsFrame)
{
    // The fax has one page, so the run's second has no bitmap.
    FaxHandler handler(WriteSampleFax("one.fxs"));
    CPrintTool tool;
    test::SetUp(tool, handler, 2);
    tool.SetPrinter("fax");
    tool.m_nColumns = 2;
    tool.m_bBorders = true;
    RunHere(tool);
    ASSERT_TRUE(server.WaitForJobs("fax", 1));

    constexpr int PixelsPerInch = 50;
    const QImage image = RenderPdfPage(server.OutputPdf("fax"), 1, PixelsPerInch);
    ASSERT_FALSE(image.isNull());
    const std::vector<QRect> frames = FramedPictures(image, 0);
    // The empty frame is not counted among the framed pictures, so it has to be found by its ink.
    ASSERT_EQ(frames.size(), 1U);
    // The empty cell's frame goes on along the first one's top, as wide again.
    const QRect& first = frames[0];
    int ink = 0;
    for (int x = first.right() + 1; x <= first.right() + first.width(); ++x)
        ink += IsInk(image, x, first.top()) ? 1 : 0;
    // More than three quarters of the row must be dark: for a frame 200 pixels wide, at least 151
    // pixels.
    EXPECT_GT(ink * 4, first.width() * 3);
}

TEST_F(PrintRun, TheRangeOfThePrintDialogPrintsItsPagesOnlyAndARangePastTheEndNothing)
{
    FaxHandler handler(WriteSampleFax("five.fxs", 5));
    CPrintTool tool;
    test::SetUp(tool, handler, 5);
    tool.m_strFooter = "@P";
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { PrintFrom(dialog, 2, 3); });
    RunHere(tool);
    // Messages and footers carry the document's page numbers, 2 and 3, while the PDF counts its
    // own pages from 1.
    EXPECT_EQ(window.received, PagesThen(2, 3, PrintNotify::Done));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_THAT(ReadPdfWords(server.OutputPdf("fax")),
                ElementsAre(AllOf(Field(&PdfWord::page, 1), Field(&PdfWord::text, "2")),
                            AllOf(Field(&PdfWord::page, 2), Field(&PdfWord::text, "3"))));

    // Without this the old Done message would satisfy WaitForEnd at once, before the second run's
    // end is heard.
    window.received.clear();
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { PrintFrom(dialog, 7, 9); });
    RunHere(tool);
    // The range 1 to 0 holds no page, so Done is expected alone. The job counted below is still
    // the first run's.
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Done));
    EXPECT_EQ(server.JobCount("fax"), 1);
}

TEST_F(PrintRun, CancelInThePrintingDialogSendsNothingAndTheNextRunPrintsAll)
{
    FaxHandler handler(WriteSampleFax("twenty.fxs", 20));
    handler.m_job.m_bShowPrintingDialog = true;
    CPrintTool tool;
    test::SetUp(tool, handler, 20);
    tool.SetPrinter("fax");
    bool wasActiveModal = false;
    ExpectDialog<CPrintingDialog>([&](CPrintingDialog& dialog) {
        // Nothing but the printing dialog takes the user's input while the loop goes on.
        wasActiveModal = QApplication::activeModalWidget() == &dialog;
        ClickButton(dialog, "Cancel");
    });
    RunHere(tool);
    EXPECT_TRUE(wasActiveModal);
    EXPECT_EQ(window.received.back(), Notification(PrintNotify::Failed, 0));
    EXPECT_EQ(server.JobCount("fax"), 0);

    // A flag left set by the cancel does not cancel a run without a printing dialog.
    handler.m_job.m_bShowPrintingDialog = false;
    window.received.clear();
    RunHere(tool);
    EXPECT_EQ(window.received, PagesThen(1, 20, PrintNotify::Done));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 20);
}

/// Runs twenty pages here and tells the application to quit at page 2: the run ends as a cancel, sending nothing.
bool QuitDuringRun(PrintServer& server, NotifyWindow& window)
{
    FaxHandler handler(WriteSampleFax("twenty.fxs", 20));
    // Runs inside the page loop. Pages count from 0 here, so 2 is the third page. sendEvent
    // handles the quit before it returns, thus before that page's bitmap is made.
    handler.onPage = [](int page) {
        if (page == 2) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        }
    };
    CPrintTool tool;
    test::SetUp(tool, handler, 20);
    tool.SetPrinter("fax");
    // The conditions run in order and stop at the first that fails. The result is a plain bool
    // because the caller turns it into a process's exit code.
    return tool.Run(&window, "Quit", &tool, false) && window.WaitForEnd() &&
           window.received.back() == Notification(PrintNotify::Failed, 0) && server.JobCount("fax") == 0;
}

TEST_F(PrintRun, QuittingDuringARunHereSendsNothingAndFails)
{
    // An application that has been told to quit prints nothing more, so the run has a process of its own, a copy
    // of this one made as it stands, which ends without taking the server down.
    GTEST_FLAG_SET(death_test_style, "fast");
    // _exit leaves without running static destructors or exit handlers. Code 0 carries the success
    // of all the conditions back to the parent process.
    EXPECT_EXIT(_exit(QuitDuringRun(server, window) ? 0 : 1), testing::ExitedWithCode(0), "");
}

/// The message of a document that did not reach its printer or file.
void ExpectPrintFailure()
{
    // Call this before the step that is to fail. The click on OK closes the box, so that the run
    // can go on to its Failed message.
    ExpectDialog<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), Str::FailedToStartPrint.Text());
        EXPECT_EQ(box.windowTitle(), "Kelvox ZUL 7.0");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        box.button(QMessageBox::Ok)->click();
    });
}

TEST_F(PrintRun, AQueueThatRefusesTheJobGivesTheMessageAndFails)
{
    ASSERT_TRUE(server.RejectJobs("fax"));
    FaxHandler handler(WriteSampleFax("one.fxs"));
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    tool.SetPrinter("fax");
    ExpectPrintFailure();
    RunHere(tool);
    // Refused as the document starts: no page is heard of as printed.
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
}

/// Prints one framed sheet on a job that writes into `path`, as a page loop of its own does.
class FileHandler : public CPrintHandler {
public:
    explicit FileHandler(QString path) : m_job(std::move(path)) {}

    bool PrintPages(const QString& documentName) override
    {
        m_job.m_strDevice = m_strDevice;
        if (!m_job.StartDoc(documentName, m_hWndNotify))
            return false;
        const bool drawn = m_job.StartPage() && m_job.DrawFrame({100, 100, 1000, 1000}) && m_job.EndPage();
        // EndDoc stands first so that it runs even when drawing failed. With the operands swapped,
        // a failed page would leave the document open.
        return m_job.EndDoc() && drawn;
    }

private:
    class FileJob : public CPrintJob {
    public:
        explicit FileJob(QString path) : m_path(std::move(path)) {}

        void OnBeginPrinting(CDC& dc, CPrintInfo& info) override
        {
            // The base class runs first, so that the file's device context is the one left in
            // `info` when this returns.
            CPrintJob::OnBeginPrinting(dc, info);
            info.dialog.printerDC = CPrinterDC::ForFile(m_path, info.dialog.devMode);
        }

    private:
        QString m_path;
    };

    FileJob m_job;
};

TEST_F(PrintRun, AFileInAFolderThatIsAPlainFileGivesTheMessageAndFails)
{
    WriteTextFile("plain", "not a folder");
    // The path leads through "plain", a file and not a folder, so nothing can be created there.
    FileHandler handler(ScratchPath("plain/out.pdf"));
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    tool.SetPrinter("fax");
    ExpectPrintFailure();
    RunHere(tool);
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
    EXPECT_EQ(ListFolder(), QStringList{"plain"});
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(PrintRun, AFileThatCannotBeReplacedKeepsItsOldBytes)
{
    const Bytes old = ReadFile(WriteTextFile("old.pdf", "%PDF-1.4 the old document"));
    FaxHandler handler(WriteSampleFax("one.fxs"));
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    // The later boxes are registered here, in the order they are expected, before PrintFrom
    // accepts the dialog: first the question about replacing the file, then the failure.
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, ScratchPath("old.pdf"));
        ExpectMessageBox("already exists", BoxAnswer::Yes);
        ExpectPrintFailure();
        PrintFrom(dialog);
    });
    {
        // The fault lasts for this block alone. Triggered shows that the run did reach a rename,
        // so the failure has the intended cause.
        const FileFault refused(FileOperation::Rename);
        RunHere(tool);
        EXPECT_TRUE(refused.Triggered());
    }
    // The page counts as printed, since the failure comes when the finished file is to replace the
    // old one.
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Failed));
    EXPECT_EQ(ReadFile(ScratchPath("old.pdf")), old);
    EXPECT_EQ(ListFolder(), (QStringList{"old.pdf", "one.fxs"}));
}

TEST_F(PrintRun, ALongDocumentNameIsCutToThirtyOneCharactersForThePdfAndTheQueue)
{
    const QString name = "A document name of forty characters, yes";
    ASSERT_EQ(name.size(), 40);
    FaxHandler handler(WriteSampleFax("one.fxs"));
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    tool.SetPrinter("fax");
    RunHere(tool, name);
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    // The first 31 characters are "A document name of forty charac".
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).title, name.left(31));
    // The server's log keeps the jobs of earlier queues of the same name before this one's.
    const std::vector<PrintedJob> jobs = server.PrintedJobs("fax");
    ASSERT_FALSE(jobs.empty());
    EXPECT_EQ(jobs.back().name, name.left(31));
}

struct NamedPrinterCase {
    const char* device;
    const char* driver;
    const char* port;
};

TEST_F(PrintRun, APrinterThatIsNotFoundByItsNamesGivesWayToTheDefaultOrTheDialog)
{
    ASSERT_TRUE(server.AddQueue("other"));
    FaxHandler handler(WriteSampleFax("one.fxs"));
    handler.m_job.m_bUsePrintDialog = false;
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    // The first names no queue at all. The second names one that exists, but with another driver
    // and port, and must not print there. Both runs end on the default, "fax".
    const NamedPrinterCase cases[] = {{"nosuch", "", ""}, {"other", "Other driver", "Other port"}};
    int printed = 0;
    for (const NamedPrinterCase& test : cases) {
        tool.SetPrinter(test.device, test.driver, test.port);
        window.received.clear();
        RunHere(tool);
        EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done)) << test.device;
        EXPECT_TRUE(server.WaitForJobs("fax", ++printed)) << test.device;
        EXPECT_EQ(server.JobCount("other"), 0) << test.device;
    }

    // Asked instead, the user may decline.
    handler.m_job.m_bUsePrintDialog = true;
    tool.SetPrinter("nosuch", "", "");
    window.received.clear();
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    RunHere(tool);
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
    EXPECT_EQ(server.JobCount("fax"), printed);
}

TEST_F(PrintRun, ANotifierClosedBeforeTheEndIsDeliveredDeliversNothing)
{
    FaxHandler handler(WriteSampleFax("one.fxs"));
    // The test supplies the notifier itself, so that it can close it between the run and the
    // delivery.
    handler.m_pNotifier = std::make_shared<CPrintNotifier>(&window);
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    tool.SetPrinter("fax");
    // Run is called directly, since RunHere would wait for the end message that must stay
    // undelivered here.
    ASSERT_TRUE(tool.Run(&window, "Fax", &tool, false));
    handler.m_pNotifier->Close();
    const std::vector<Notification> heard = window.received;
    ProcessEvents();
    EXPECT_EQ(window.received, heard);
    EXPECT_FALSE(window.Ended());
    EXPECT_TRUE(server.WaitForJobs("fax", 1));
}

TEST_F(PrintRun, WithoutPageDataNothingRunsAndNothingIsPosted)
{
    CPrintHandler handler;
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    // The third argument is null, where the other runs pass the tool itself.
    EXPECT_FALSE(tool.Run(&window, "Fax", nullptr, false));
    // A posted message would arrive here, so the empty list below shows that none was sent.
    ProcessEvents();
    EXPECT_TRUE(window.received.empty());
}

} // namespace
} // namespace kvx::test
