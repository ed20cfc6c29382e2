#include "platform/window/GuiThread.h"
#include "print/PrintDialog.h"
#include "print/PrinterDefaults.h"
#include "print/UserAbort.h"
#include "print/controller/ControllerJob.h"
#include "print/setup/HeaderFieldGrid.h"
#include "print/setup/HeaderPage.h"
#include "print/setup/PageSetupSheet.h"
#include "print/setup/PagesPerSheetPicker.h"
#include "res/Strings.h"
#include "tests/print/PrintRuns.h"
#include "tests/print/SetupWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <kvxview/PrintController.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

// The host's print controller, printing to the test's own queues. These also run under ThreadSanitizer.
namespace kvx::test {
namespace {

/// Keeps a callback on the worker until the test opens it, or until the worker's run is stopped.
class Gate {
public:
    void Open()
    {
        const std::scoped_lock lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, CurrentStop(), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_open = false;
};

/// A one-bit page of a fax's proportions, white, or black all over.
QImage PageImage(bool black = false, QSize size = {216, 275})
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(black ? 0 : 1);
    return image;
}

/// A call of the image callback: the sheet and the cell it was for, and whether it came on the user-interface thread.
struct ImageCall {
    int sheet = 0;
    int cell = 0;
    bool operator==(const ImageCall&) const = default;
};

/// The host's side: its page images and what its callbacks were asked, which the worker writes and the test reads.
class Host {
public:
    static QImage Image(int sheet, int cell, KvxRect, int& ownsImages, std::intptr_t userValue)
    {
        auto& host = *reinterpret_cast<Host*>(userValue);
        {
            const std::scoped_lock lock(host.m_mutex);
            host.m_calls.push_back({sheet, cell});
            // A thread's own count starts afresh on a new thread, even one that takes an ended thread's id.
            thread_local int callsOnThisThread = 0;
            host.m_onThread.push_back(++callsOnThisThread);
            host.m_onGuiThread = host.m_onGuiThread || IsGuiThread();
        }
        if (host.onImage)
            host.onImage(sheet, cell);
        ownsImages = 1;
        return host.image;
    }

    [[nodiscard]] std::vector<ImageCall> Calls() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_calls;
    }
    /// For each call, how many calls its thread had made with it.
    [[nodiscard]] std::vector<int> OnThread() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_onThread;
    }
    [[nodiscard]] bool AnyOnGuiThread() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_onGuiThread;
    }
    void Forget()
    {
        const std::scoped_lock lock(m_mutex);
        m_calls.clear();
        m_onThread.clear();
    }

    /// Set before a print starts; runs on the worker.
    std::function<void(int sheet, int cell)> onImage;
    QImage image = PageImage();

private:
    mutable std::mutex m_mutex;
    std::vector<ImageCall> m_calls;
    std::vector<int> m_onThread;
    bool m_onGuiThread = false;
};

/// How many images pdfimages finds on each page of `pages`.
std::vector<int> ImagesPerPage(const QString& path, int pages)
{
    std::vector<int> counts(static_cast<std::size_t>(pages), 0);
    const QStringList lines = QString::fromUtf8(RunTool("pdfimages", {"-list", path}).output).split('\n');
    // Two lines of headings, then one line an image, its page first.
    for (qsizetype line = 2; line < lines.size(); ++line) {
        const int page = lines[line].section(' ', 0, 0, QString::SectionSkipEmpty).toInt();
        if (page >= 1 && page <= pages)
            ++counts[static_cast<std::size_t>(page - 1)];
    }
    return counts;
}

/// The pages' numbers of the notifications, in order.
std::vector<std::uint32_t> Values(const std::vector<Notification>& received)
{
    std::vector<std::uint32_t> values;
    for (const Notification& notification : received)
        values.push_back(notification.second);
    return values;
}

int DoneCount(const NotifyWindow& window)
{
    return static_cast<int>(std::ranges::count(window.received, Notification{PrintNotify::Done, 0}));
}

class PrintControllerTest : public FaxQueueTest {
protected:
    void SetUp() override
    {
        FaxQueueTest::SetUp();
        controller = std::make_unique<CKvxPrint>();
        controller->SetPrnImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    }

    void TearDown() override
    {
        controller.reset();
        FaxQueueTest::TearDown();
    }

    void Print(const char* document = nullptr, int ask = 0)
    {
        controller->OnFilePrint(document, &window, &progress, ask);
    }

    [[nodiscard]] bool WaitForDone(int count)
    {
        return QTest::qWaitFor([&] { return DoneCount(window) >= count; }, PatienceMilliseconds);
    }

    Host host;
    NotifyWindow progress;
    std::unique_ptr<CKvxPrint> controller;
};

/// The dark runs along the row across the middle of a page, at the printer's resolution, where a frame is a line of
/// its own beside the picture that it holds.
int DarkRunsAcross(const QString& pdf, int page)
{
    constexpr int PixelsPerInch = 600;
    const QSizeF paper = ReadPdfInfo(pdf).pageSize * PixelsPerInch / 72;
    const QString prefix = ScratchPath("middle-row");
    const QString at = QString::number(page);
    RunTool("pdftoppm", {"-gray", "-r", QString::number(PixelsPerInch), "-f", at, "-l", at, "-x", "0", "-y",
                         QString::number(static_cast<int>(paper.height() / 2)), "-W",
                         QString::number(static_cast<int>(paper.width())), "-H", "1", "-singlefile", pdf, prefix});
    const QImage row(prefix + ".pgm");
    int runs = 0;
    bool dark = false;
    for (int x = 0; x < row.width(); ++x) {
        const bool ink = qGray(row.pixel(x, 0)) < 128;
        runs += ink && !dark ? 1 : 0;
        dark = ink;
    }
    return runs;
}

TEST_F(PrintControllerTest, PrintsThePagesOnSheetsOfTheMasterWithTheHostsImagesOnTheWorker)
{
    controller->FaxFileSize(5);
    ASSERT_TRUE(controller->SetupPageLayout(2, 1, 2, 1));
    Print();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    ProcessEvents();

    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}}));
    EXPECT_FALSE(host.AnyOnGuiThread());
    EXPECT_EQ(Values(progress.received), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(window.received, (std::vector<Notification>{{PrintNotify::Done, 0}}));

    const QString pdf = server.OutputPdf("fax");
    const PdfInfo info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.pages, 3);
    EXPECT_EQ(info.title, "Untitled");
    EXPECT_EQ(ImagesPerPage(pdf, 3), (std::vector<int>{2, 2, 1}));
    // The pictures are white, so what is dark is the frames' sides.
    for (const auto& [page, cells] : {std::pair{1, 2}, {2, 2}, {3, 1}})
        EXPECT_EQ(DarkRunsAcross(pdf, page), 2 * cells) << "page " << page;
}

/// The box of a word of 12 points, as a plain PDF of Qt's holds it.
QRectF TwelvePointBox(const QString& word)
{
    const QString path = ScratchPath("twelve-points.pdf");
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.setFont(QFont("Liberation Sans", 12));
        painter.drawText(QPointF(1000, 1000), word);
    }
    for (const PdfWord& found : ReadPdfWords(path))
        if (found.text == word)
            return found.box;
    return {};
}

/// A band callback that takes 150 pixels and writes its word and the sheet's number in 12-point type.
template <bool Header>
int Band(int sheet, QPainter* painter, KvxRect& rect, std::intptr_t, int measure)
{
    constexpr int Height = 150;
    if (measure != 0) {
        if (Header)
            rect.bottom = rect.top + Height;
        else
            rect.top = rect.bottom - Height;
        return 1;
    }
    painter->setFont(QFont("Liberation Sans", 12));
    painter->drawText(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)), Qt::AlignCenter,
                      QStringLiteral("%1 %2").arg(Header ? "Head" : "Foot").arg(sheet));
    return 1;
}

/// The rows of the page, in points, that are mostly ink.
std::pair<double, double> InkRows(const QImage& page, int pixelsPerInch)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        if (ink * 4 > page.width()) {
            top = top < 0 ? y : top;
            bottom = y + 1;
        }
    }
    const double points = 72.0 / pixelsPerInch;
    return {top * points, bottom * points};
}

TEST_F(PrintControllerTest, HeaderAndFooterCallbacksTakeTheirBandsAndDrawInPoints)
{
    controller->FaxFileSize(2);
    controller->SetDrawProc(&Band<true>, 0, KVXPRN_HEADER);
    controller->SetDrawProc(&Band<false>, 0, KVXPRN_FOOTER);
    host.image = PageImage(true);
    Print();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));

    const QString pdf = server.OutputPdf("fax");
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    const double twelvePoints = TwelvePointBox("Head").height();
    ASSERT_GT(twelvePoints, 0);
    for (int page = 1; page <= 2; ++page) {
        std::vector<PdfWord> onPage;
        std::ranges::copy_if(words, std::back_inserter(onPage),
                             [page](const PdfWord& word) { return word.page == page; });
        ASSERT_EQ(onPage.size(), 4U) << "page " << page;
        EXPECT_EQ(onPage[0].text, "Head");
        EXPECT_EQ(onPage[1].text, QString::number(page));
        EXPECT_EQ(onPage[2].text, "Foot");
        EXPECT_EQ(onPage[3].text, QString::number(page));
        for (const PdfWord& word : onPage)
            EXPECT_NEAR(word.box.height(), twelvePoints, 0.5) << word.text.toStdString();

        constexpr int PixelsPerInch = 100;
        const auto [imageTop, imageBottom] = InkRows(RenderPdfPage(pdf, page, PixelsPerInch), PixelsPerInch);
        EXPECT_LT(onPage[0].box.bottom(), imageTop);
        EXPECT_GT(onPage[2].box.top(), imageBottom);
        // Each band is 150 pixels at 600 per inch: 18 points, from the printable area's edge.
        EXPECT_LT(imageTop - onPage[0].box.top(), 36);
        EXPECT_LT(onPage[2].box.bottom() - imageBottom, 36);
    }
}

TEST_F(PrintControllerTest, ThePrintDialogsRangeChoosesTheSheets)
{
    controller->FaxFileSize(4);
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { PrintFrom(dialog, 2, 3); });
    Print("Range", 1);
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    ProcessEvents();
    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{2, 0}, {3, 0}}));
    EXPECT_EQ(Values(progress.received), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 2);
}

/// A job whose print information runs from sheet 3 to sheet 1, which Qt's print dialog cannot give.
class BackwardJob : public CPrintControllerJob {
protected:
    void OnBeginPrinting(CPrinterDC& printer, CPrintInfo& info) override
    {
        CPrintControllerJob::OnBeginPrinting(printer, info);
        info.dialog.fromPage = 3;
        info.dialog.toPage = 1;
    }
};

TEST_F(PrintControllerTest, ARangeThatRunsBackwardsPrintsTheLastSheetFirst)
{
    CFxPrintPageMan pages;
    pages.SetPageCount(3);
    pages.SetImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    BackwardJob job;
    CControllerRequest request{.pages = CPrintControllerJob::DataOf(pages), .progress = CPrintNotifier(&progress)};
    EXPECT_EQ(job.PrintPages(request), ControllerState::Completed);
    ProcessEvents();
    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{3, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(Values(progress.received), (std::vector<std::uint32_t>{2, 1, 0, 0xFFFF}));
    EXPECT_EQ(pages.GetSheetCount(), 0);
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 3);
}

TEST_F(PrintControllerTest, AKillDuringASheetEndsThePrintThereWithNothingPrinted)
{
    // The flag that a kill sets is the application's, which another print clears when it starts: the stop holds.
    for (const bool anotherPrintStarts : {false, true}) {
        SCOPED_TRACE(anotherPrintStarts ? "another print starts meanwhile" : "alone");
        std::latch reached(1);
        Gate gate;
        std::atomic<bool> returned = false;
        host.Forget();
        host.onImage = [&](int sheet, int) {
            if (sheet != 2)
                return;
            reached.count_down();
            gate.Wait();
            if (anotherPrintStarts)
                ClearUserAbort();
            returned = true;
        };
        controller->FaxFileSize(4);
        Print("Killed");
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));
        controller->OnKillPrint();
        EXPECT_TRUE(returned);
        EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 0}, {2, 0}}));
        ProcessEvents();
        EXPECT_EQ(DoneCount(window), 0);
        EXPECT_EQ(server.JobCount("fax"), 0);
    }

    host.onImage = nullptr;
    host.Forget();
    Print("Whole");
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(host.Calls().size(), 4U);
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 4);
}

TEST_F(PrintControllerTest, APrintAskedForDuringAPrintRunsAfterItOnTheSameWorker)
{
    // While the first prints a sheet, or while its print dialog is open.
    for (const bool inItsDialog : {false, true}) {
        SCOPED_TRACE(inItsDialog ? "during its print dialog" : "during a sheet");
        const int before = server.JobCount("fax");
        window.received.clear();
        host.Forget();
        Gate gate;
        std::latch reached(1);
        controller->FaxFileSize(2);
        if (inItsDialog) {
            host.onImage = nullptr;
            ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
                controller->OnFilePrint("Second", &window, &progress, 0);
                controller->OnFilePrint("Third", &window, &progress, 0);
                PrintFrom(dialog);
            });
            Print("First", 1);
        } else {
            host.onImage = [&](int sheet, int) {
                if (sheet == 1 && !reached.try_wait()) {
                    reached.count_down();
                    gate.Wait();
                }
            };
            Print("First");
            ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));
            controller->OnFilePrint("Second", &window, &progress, 0);
            controller->OnFilePrint("Third", &window, &progress, 0);
            gate.Open();
        }
        ASSERT_TRUE(WaitForDone(2));
        ASSERT_TRUE(server.WaitForJobs("fax", before + 2));
        ProcessEvents();
        EXPECT_EQ(DoneCount(window), 2);

        // A later request replaces an earlier one.
        const std::vector<PrintedJob> jobs = server.PrintedJobs("fax");
        ASSERT_GE(jobs.size(), 2U);
        EXPECT_EQ(jobs[jobs.size() - 2].name, "First");
        EXPECT_EQ(jobs.back().name, "Third");
        EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 0}, {2, 0}, {1, 0}, {2, 0}}));
        const std::vector<int> onThread = host.OnThread();
        ASSERT_EQ(onThread.size(), 4U);
        EXPECT_EQ(onThread.back() - onThread.front(), 3);
        EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 2);
    }
}

TEST_F(PrintControllerTest, APrintAskedForDuringAKilledPrintIsDroppedAndTheNextStartsANewWorker)
{
    Gate gate;
    std::latch reached(1);
    host.onImage = [&](int sheet, int) {
        if (sheet == 1 && !reached.try_wait()) {
            reached.count_down();
            gate.Wait();
        }
    };
    controller->FaxFileSize(2);
    Print("First");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));
    controller->OnFilePrint("Second", &window, &progress, 0);
    controller->OnKillPrint();
    ProcessEvents();
    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 0}}));
    EXPECT_EQ(DoneCount(window), 0);
    EXPECT_EQ(server.JobCount("fax"), 0);

    host.Forget();
    Print("Third");
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(server.PrintedJobs("fax").back().name, "Third");
    EXPECT_EQ(host.OnThread(), (std::vector<int>{1, 2}));
}

TEST_F(PrintControllerTest, AKillOnTheLastSheetLetsItCompleteAndRunsNothingAfterIt)
{
    Gate gate;
    std::latch reached(1);
    host.onImage = [&](int sheet, int) {
        if (sheet == 2) {
            reached.count_down();
            gate.Wait();
        }
    };
    controller->FaxFileSize(2);
    Print("Last");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));
    controller->OnFilePrint("Dropped", &window, &progress, 0);
    controller->OnKillPrint();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    ProcessEvents();
    EXPECT_EQ(window.received, (std::vector<Notification>{{PrintNotify::Done, 0}}));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 2);

    // Killing or destroying a controller whose print has completed prints nothing again.
    controller->OnKillPrint();
    controller.reset();
    ProcessEvents();
    EXPECT_EQ(server.JobCount("fax"), 1);
    EXPECT_EQ(host.Calls().size(), 2U);
}

TEST_F(PrintControllerTest, AKillOrTheDestructorClosesThePrintDialogAndPrintsNothing)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "killed");
        if (!controller) {
            controller = std::make_unique<CKvxPrint>();
            controller->SetPrnImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
        }
        bool closed = false;
        ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
            if (destroy)
                controller.reset();
            else
                controller->OnKillPrint();
            closed = !dialog.isVisible();
        });
        Print("Asked", 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, PatienceMilliseconds));
        ProcessEvents();
        EXPECT_TRUE(host.Calls().empty());
        EXPECT_TRUE(window.received.empty());
        EXPECT_EQ(server.JobCount("fax"), 0);
    }
}

TEST_F(PrintControllerTest, TheChosenPrinterIsTheControllersOwnAndTheDefaultNameGoesBackToTheDefault)
{
    ASSERT_TRUE(server.AddQueue("second"));
    EXPECT_EQ(controller->SetPrinterA("second"), 0) << "no printers listed yet";
    ASSERT_EQ(controller->GetPrinters(), 2);
    QString device;
    ASSERT_TRUE(controller->GetDefPrinterName(device));
    EXPECT_EQ(device, "fax");
    EXPECT_EQ(controller->SetPrinterA("none such"), 0);

    // A queue that sorts before the others moves the chosen one along the list that GetPrinters fills again.
    ASSERT_EQ(controller->SetPrinterA("second"), 1);
    ASSERT_TRUE(server.AddQueue("another"));
    ASSERT_EQ(controller->GetPrinters(), 3);
    Print("To the second");
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("second", 1));
    EXPECT_EQ(server.JobCount("fax"), 0);
    EXPECT_EQ(server.JobCount("another"), 0);

    // The default printer's name undoes a choice made before it.
    ASSERT_EQ(controller->SetPrinterA("second"), 1);
    EXPECT_EQ(controller->SetPrinterA("fax"), 1);
    Print("To the default");
    ASSERT_TRUE(WaitForDone(2));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(server.JobCount("second"), 1);
}

TEST_F(PrintControllerTest, HostValuesCountAsSettled)
{
    struct Case {
        int columns, rows, perSheet, pages;
        std::vector<int> images;
    };
    const Case cases[] = {
        {0, 0, 0, 2, {1, 1}},
        {-3, 1, 1, 1, {1}},
        {1, 1, 4, 2, {1, 1}},
        {2, 1, 3, 3, {2, 1}},
    };
    int printed = 0;
    for (const Case& given : cases) {
        SCOPED_TRACE(testing::Message() << given.columns << " × " << given.rows << ", " << given.perSheet);
        controller->SetupPageLayout(given.columns, given.rows, given.perSheet, 0);
        controller->FaxFileSize(given.pages);
        Print();
        ++printed;
        ASSERT_TRUE(WaitForDone(printed));
        ASSERT_TRUE(server.WaitForJobs("fax", printed));
        const QString pdf = server.OutputPdf("fax");
        EXPECT_EQ(ImagesPerPage(pdf, static_cast<int>(given.images.size())), given.images);
        EXPECT_EQ(ReadPdfInfo(pdf).pages, static_cast<int>(given.images.size()));
    }

    // No pages, or fewer: nothing prints and nothing is told. A real print after them on the same job is the one
    // job more.
    CFxPrintPageMan pages;
    pages.SetImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    CControllerRequest request{.pages = CPrintControllerJob::DataOf(pages), .progress = CPrintNotifier(&progress)};
    CPrintControllerJob job;
    progress.received.clear();
    for (const int count : {0, -1}) {
        pages.SetPageCount(count);
        EXPECT_EQ(job.PrintPages(request), ControllerState::Preparing) << count;
    }
    ProcessEvents();
    EXPECT_TRUE(progress.received.empty());
    pages.SetPageCount(1);
    EXPECT_EQ(job.PrintPages(request), ControllerState::Completed);
    ASSERT_TRUE(server.WaitForJobs("fax", printed + 1));
    EXPECT_EQ(server.JobCount("fax"), printed + 1);
    EXPECT_EQ(DoneCount(window), printed);
}

TEST_F(PrintControllerTest, AQueueThatRefusesTheJobShowsTheFailedStartBox)
{
    ASSERT_TRUE(server.RejectJobs("fax"));
    controller->FaxFileSize(1);
    QString caption;
    ExpectDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), QString(Str::FailedToStartPrint));
        caption = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    });
    Print();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !caption.isEmpty(); }, PatienceMilliseconds));
    // Past its box the print ends at once, whatever stops it.
    controller.reset();
    ProcessEvents();
    EXPECT_EQ(caption, "Kelvox ZUL 7.0");
    EXPECT_TRUE(window.received.empty());
    // Refused as the document starts: no sheet was begun.
    EXPECT_TRUE(progress.received.empty());
}

TEST_F(PrintControllerTest, ChangesDuringAPrintReachTheLaterSheetsAndThePrintCompletes)
{
    Gate gate;
    std::latch reached(1);
    host.onImage = [&](int sheet, int) {
        if (sheet == 1) {
            reached.count_down();
            gate.Wait();
        }
    };
    controller->FaxFileSize(3);
    Print("Changed");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));

    // Sheet 3 gets its image from the host before it prints, and the manager that the print reads goes.
    EXPECT_TRUE(controller->SetPrintImage(2, PageImage(true), 0));
    EXPECT_FALSE(controller->SetPrintImage(2, QImage(), 0));
    CFxPrintPageMan hosts;
    hosts.SetPageCount(1);
    hosts.SetImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    controller->SetFxPrintPageInfo(&hosts);
    gate.Open();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 0}, {2, 0}}));
    EXPECT_EQ(ImagesPerPage(server.OutputPdf("fax"), 3), (std::vector<int>{1, 1, 1}));

    // The next print is the host manager's, with its one page and its callback.
    host.Forget();
    host.onImage = nullptr;
    Print("Next");
    ASSERT_TRUE(WaitForDone(2));
    ASSERT_TRUE(server.WaitForJobs("fax", 2));
    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 0}}));
    controller.reset();
}

TEST_F(PrintControllerTest, ImagesThatASheetHoldsAreNotAskedForOrAddedAgain)
{
    CFxPrintPageMan pages;
    pages.SetupLayout(2, 1, 2, 1);
    pages.SetPageCount(2);
    ASSERT_EQ(pages.BuildSheets(), 1);
    ASSERT_TRUE(pages.AddSheetImage(0, PageImage(true), 0));
    pages.SetImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    controller->SetFxPrintPageInfo(&pages);
    Print();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(host.Calls(), (std::vector<ImageCall>{{1, 1}}));
    EXPECT_EQ(ImagesPerPage(server.OutputPdf("fax"), 1), (std::vector<int>{2}));
    controller.reset();
}

/// The "Pages:" field of the default header, as the Header page shows it.
QString PagesField(CPrintPageSetupSheet& sheet)
{
    ClickTab(sheet, "Header");
    ClickButton(sheet, "Default");
    const CHeaderFieldGrid* grid = sheet.HeaderPage()->FieldGrid();
    QString label;
    QString value;
    for (int row = 0; grid && row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if (grid->GetCellText(column, row, label, value) && label == "Pages:")
                return value;
    return "no such field";
}

/// Chooses `rows` × `columns` pages a sheet in the Layout page's picker, then OK.
void ChooseAndConfirm(CPrintPageSetupSheet& sheet, int rows, int columns)
{
    ClickTab(sheet, "Layout");
    ClickButton(sheet, "Modify");
    CPagesPerSheetPicker* picker = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = dynamic_cast<CPagesPerSheetPicker*>(window); shown && shown->isVisible())
            picker = shown;
    ASSERT_NE(picker, nullptr);
    Drag(*picker, {picker->CellRect(0, 0).Center(), picker->CellRect(rows - 1, columns - 1).Center()});
    ClickButton(sheet, "OK");
}

TEST_F(PrintControllerTest, ThePageSetupSheetShapesTheSheetsFromTheOneItIsGiven)
{
    QWidget owner;
    owner.setGeometry(100, 80, 900, 700);
    owner.show();
    controller->SetupPageLayout(1, 2, 2, 1);
    controller->ResetupPrinter(KVXPRN_LANDSCAPE, 0, 3);
    ExpectDialog<CPrintPageSetupSheet>([](CPrintPageSetupSheet& sheet) {
        ProcessEvents();
        EXPECT_TRUE(ShowsLabel(sheet, "2x1"));
        EXPECT_EQ(PagesField(sheet), "5");
        ClickTab(sheet, "Footer");
        ClickButton(sheet, "Page number");
        ChooseAndConfirm(sheet, 2, 2);
    });
    EXPECT_EQ(controller->OnPageSetup(&owner, 5, 0), 1);
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->mode.orientation, DevMode::Portrait);
    EXPECT_EQ(defaults->mode.copies, 1);
    Print();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    EXPECT_EQ(ImagesPerPage(server.OutputPdf("fax"), 2), (std::vector<int>{4, 1}));
    // The page number footer is the sheet's number, last on each sheet.
    std::map<int, QString> lastWords;
    for (const PdfWord& word : ReadPdfWords(server.OutputPdf("fax")))
        lastWords[word.page] = word.text;
    EXPECT_EQ(lastWords, (std::map<int, QString>{{1, "1"}, {2, "2"}}));

    // Five sheets of one page, then from the second on four to a sheet: the first keeps its one page.
    ExpectDialog<CPrintPageSetupSheet>([](CPrintPageSetupSheet& sheet) { ChooseAndConfirm(sheet, 1, 1); });
    EXPECT_EQ(controller->OnPageSetup(&owner, 5, 0), 1);
    ExpectDialog<CPrintPageSetupSheet>([](CPrintPageSetupSheet& sheet) { ChooseAndConfirm(sheet, 2, 2); });
    EXPECT_EQ(controller->OnPageSetup(&owner, 5, 2), 1);
    Print();
    ASSERT_TRUE(WaitForDone(2));
    ASSERT_TRUE(server.WaitForJobs("fax", 2));
    EXPECT_EQ(ImagesPerPage(server.OutputPdf("fax"), 2), (std::vector<int>{1, 4}));
    EXPECT_EQ(controller->OnPageSetup(nullptr, 5, 0), 0);
}

TEST_F(PrintControllerTest, ARequestPrintsTheManagerThatItWasMadeWith)
{
    Gate gate;
    std::latch reached(1);
    host.onImage = [&](int sheet, int) {
        if (sheet == 1 && !reached.try_wait()) {
            reached.count_down();
            gate.Wait();
        }
    };
    controller->FaxFileSize(2);
    Print("First");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));
    // Remembered, and then its manager is no longer the controller's.
    controller->OnFilePrint("Second", &window, &progress, 0);
    controller->SetFxPrintPageInfo(nullptr);
    gate.Open();
    ASSERT_TRUE(WaitForDone(2));
    ASSERT_TRUE(server.WaitForJobs("fax", 2));
    EXPECT_EQ(server.PrintedJobs("fax").back().name, "Second");
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 2);
    EXPECT_EQ(host.Calls().size(), 4U);
}

TEST_F(PrintControllerTest, ASheetPrintsNoMoreImagesThanItHasCells)
{
    controller->SetupPageLayout(1, 1, 1, 0);
    ASSERT_TRUE(controller->SetPrintImage(0, PageImage(true), 0));
    ASSERT_TRUE(controller->SetPrintImage(0, PageImage(true), 0));
    Print();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    const QString pdf = server.OutputPdf("fax");
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
    EXPECT_EQ(ImagesPerPage(pdf, 1), (std::vector<int>{1}));
}

/// A cells callback that writes "Cell" and the cell's place in it, counting its calls in the atomic it is given.
int WriteCell(int, QPainter* painter, KvxRect& rect, std::intptr_t userValue, int)
{
    auto& calls = *reinterpret_cast<std::atomic<int>*>(userValue);
    painter->setFont(QFont("Liberation Sans", 12));
    painter->drawText(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)), Qt::AlignCenter,
                      QStringLiteral("Cell %1").arg(calls++));
    return 1;
}

TEST_F(PrintControllerTest, ACellsCallbackDrawsTheCellsInPlaceOfTheImagesUntilClearedAll)
{
    std::atomic<int> calls = 0;
    controller->FaxFileSize(2);
    controller->SetupPageLayout(2, 1, 2, 0);
    controller->SetDrawProc(&WriteCell, reinterpret_cast<std::intptr_t>(&calls), KVXPRN_CELLS);
    host.image = PageImage(true);
    Print();
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    QStringList words;
    for (const PdfWord& word : ReadPdfWords(server.OutputPdf("fax")))
        words << word.text;
    EXPECT_EQ(words, (QStringList{"Cell", "0", "Cell", "1"}));
    EXPECT_EQ(ImagesPerPage(server.OutputPdf("fax"), 1), (std::vector<int>{0}));

    // Clearing all drops the cells callback too: the images print again, and no cell is written.
    controller->SetDrawProc(&WriteCell, reinterpret_cast<std::intptr_t>(&calls), KVXPRN_HEADER);
    controller->SetDrawProc(nullptr, 0, KVXPRN_CLEARALL);
    Print();
    ASSERT_TRUE(WaitForDone(2));
    ASSERT_TRUE(server.WaitForJobs("fax", 2));
    EXPECT_TRUE(ReadPdfWords(server.OutputPdf("fax")).empty());
    EXPECT_EQ(ImagesPerPage(server.OutputPdf("fax"), 1), (std::vector<int>{2}));
    EXPECT_EQ(calls, 2);
}

/// Counts the cells it is asked to draw, and holds the third until the run is stopped.
struct CellCounter {
    static int Draw(int, QPainter*, KvxRect&, std::intptr_t userValue, int)
    {
        auto& counter = *reinterpret_cast<CellCounter*>(userValue);
        if (++counter.calls == 3) {
            counter.reached.count_down();
            counter.gate.Wait();
        }
        return 1;
    }

    std::atomic<int> calls = 0;
    std::latch reached{1};
    Gate gate;
};

TEST_F(PrintControllerTest, HugeHostValuesCostNoMoreThanAPrintCanReach)
{
    // Sheets past the last that a range can name are never made.
    CFxPrintPageMan pages;
    pages.SetPageCount(std::numeric_limits<int>::max());
    EXPECT_EQ(pages.BuildSheets(), static_cast<int>(LastPrintPage));
    EXPECT_EQ(pages.RebuildSheets(2), static_cast<int>(LastPrintPage));

    // A kill reaches between the cells of a sheet that has ever so many, the first of two.
    CellCounter counter;
    controller->SetPrnImageProc(nullptr, 0);
    controller->SetupPageLayout(100000, 100000, std::numeric_limits<int>::max() - 1, 0);
    controller->FaxFileSize(std::numeric_limits<int>::max());
    controller->SetDrawProc(&CellCounter::Draw, reinterpret_cast<std::intptr_t>(&counter), KVXPRN_CELLS);
    Print();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.reached.try_wait(); }, PatienceMilliseconds));
    controller->OnKillPrint();
    EXPECT_EQ(counter.calls, 3);
    ProcessEvents();
    EXPECT_EQ(DoneCount(window), 0);
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(PrintControllerTest, ACancelledPrintDialogPrintsNothingAndLeavesTheChosenPrinter)
{
    ASSERT_TRUE(server.AddQueue("second"));
    ASSERT_EQ(controller->GetPrinters(), 2);
    ASSERT_EQ(controller->SetPrinterA("second"), 1);
    controller->FaxFileSize(1);
    bool closed = false;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        dialog.reject();
        closed = true;
    });
    Print("Cancelled", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, PatienceMilliseconds));
    controller->OnKillPrint();
    ProcessEvents();
    EXPECT_TRUE(host.Calls().empty());
    EXPECT_TRUE(window.received.empty());
    EXPECT_TRUE(progress.received.empty());
    EXPECT_EQ(server.JobCount("fax") + server.JobCount("second"), 0);

    // The print that did start its document is the chosen printer's.
    Print("Chosen");
    ASSERT_TRUE(WaitForDone(1));
    ASSERT_TRUE(server.WaitForJobs("second", 1));
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(PrintControllerTest, ASheetThatGoesDuringAPrintEndsTheDocumentWithThoseBefore)
{
    CFxPrintPageMan pages;
    pages.SetPageCount(3);
    pages.SetImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    controller->SetFxPrintPageInfo(&pages);
    Gate gate;
    std::latch reached(1);
    host.onImage = [&](int sheet, int) {
        if (sheet == 1) {
            reached.count_down();
            gate.Wait();
        }
    };
    Print("Shortened");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.try_wait(); }, PatienceMilliseconds));
    // Three pages on two sheets from now on: the print has no third.
    pages.SetupLayout(2, 1, 2, 0);
    ASSERT_EQ(pages.RebuildSheets(1), 2);
    gate.Open();
    ASSERT_TRUE(server.WaitForJobs("fax", 1));
    controller.reset();
    ProcessEvents();
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("fax")).pages, 2);
    EXPECT_EQ(DoneCount(window), 0);
}

TEST_F(PrintControllerTest, AFileThatCannotBeWrittenIsNoFailedStart)
{
    // The file's place becomes a folder once the print dialog has let the file through.
    const QString path = ScratchPath("blocked.pdf");
    host.onImage = [&](int, int) { QDir().mkpath(path + "/inside"); };
    CFxPrintPageMan pages;
    pages.SetPageCount(1);
    pages.SetImageProc(&Host::Image, reinterpret_cast<std::intptr_t>(&host));
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, path);
        PrintFrom(dialog);
    });
    CPrintControllerJob job;
    CControllerRequest request{
        .pages = CPrintControllerJob::DataOf(pages), .progress = CPrintNotifier(&progress), .ask = true};
    // A failed-start box would open unannounced, which fails the test.
    EXPECT_EQ(job.PrintPages(request), ControllerState::Failed);
    EXPECT_EQ(host.Calls().size(), 1U);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

} // namespace
} // namespace kvx::test
