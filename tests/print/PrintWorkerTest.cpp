/*
 * Runs the print tool on its worker thread and stops it, starts it again or lets it ask for a
 * printer at chosen moments. Handler callbacks count down a latch and hold the worker. The test
 * polls that latch with qWaitFor, which keeps the event loop turning, because the worker's print
 * dialog opens on this thread. Handlers and latches are declared before the tool, so that they
 * still exist while its end stops the worker. Messages also come through the event loop, so events
 * are processed before the messages are compared.
 */
#include "platform/print/PrinterDC.h"
#include "platform/window/GuiThread.h"
#include "print/PrintDialog.h"
#include "print/PrinterDefaults.h"
#include "print/PrinterList.h"
#include "print/UserAbort.h"
#include "tests/print/PrintRuns.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PrintServer.h"

#include <QPrintDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

// Runs of the print tool on its worker. These also run under ThreadSanitizer.
namespace kvx::test {
namespace {

/// Holds the calling worker until its run is stopped.
void WaitForStop()
{
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    // Nobody notifies and the predicate stays false, so only a stop request ends the wait, at once
    // if it has already come. condition_variable_any is needed because its wait takes a stop
    // token.
    never.wait(lock, CurrentStop(), [] { return false; });
}

/// Holds the worker once its page loop is over, for as long as `hold` runs on it, or until its stop without one.
class PausingHandler : public FaxHandler {
public:
    using FaxHandler::FaxHandler;

    bool PrintPages(const QString& documentName) override
    {
        // The whole page loop runs first, so a stop that arrives during the pause no longer
        // changes the result.
        const bool printed = CPrintHandler::PrintPages(documentName);
        if (pauses > 0) {
            --pauses;
            paused.count_down();
            if (hold)
                hold();
            else
                WaitForStop();
        }
        return printed;
    }

    // Counts the runs that pause, and must not exceed 1: `paused` starts at 1, and a second
    // count_down would take the latch below zero. With 1, a handler's second run passes straight
    // through.
    int pauses = 1;
    std::latch paused{1};
    std::function<void()> hold;
};

using PrintWorker = FaxQueueTest;

TEST_F(PrintWorker, CancelStopsTheRunAtOnceAndReturnsWithTheWorkerGone)
{
    FaxHandler handler(WriteSampleFax("forty.fxs", 40));
    std::latch held(1);
    handler.onPage = [&held](int page) {
        if (page == 2) {
            held.count_down();
            WaitForStop();
        }
    };
    CPrintTool tool;
    test::SetUp(tool, handler, 40);
    tool.SetPrinter("fax");
    ASSERT_TRUE(tool.Run(&window, "Forty pages", &tool, true));
    // try_wait polls without blocking this thread. It may also return false for no reason, which
    // the next poll makes good.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.try_wait(); }, PatienceMilliseconds));
    EXPECT_TRUE(tool.IsRunning());

    tool.Cancel();
    EXPECT_FALSE(tool.IsRunning());
    ProcessEvents();
    // Page indexes count from 0, so the worker was held in its third page. Pages 1 and 2 had been
    // reported, and the third is not.
    EXPECT_EQ(window.received, PagesThen(1, 2, PrintNotify::Failed));
    EXPECT_EQ(server.JobCount("fax"), 0);
}

TEST_F(PrintWorker, StoppingAWorkerThatHasPrintedEverythingReturnsAsSoonAsItGoesOn)
{
    constexpr int Times = 50;
    const QString fax = WriteSampleFax("one.fxs");
    for (int time = 0; time < Times; ++time) {
        PausingHandler handler(fax);
        auto tool = std::make_unique<CPrintTool>();
        test::SetUp(*tool, handler, 1);
        tool->SetPrinter("fax");
        window.received.clear();
        ASSERT_TRUE(tool->Run(&window, "One", tool.get(), true));
        ASSERT_TRUE(QTest::qWaitFor([&] { return handler.paused.try_wait(); }, PatienceMilliseconds));
        // Even turns stop the run by Cancel, odd ones by destroying the tool. The worker sits in
        // WaitForStop until then, so both ways must wake it.
        if (time % 2 == 0)
            tool->Cancel();
        else
            tool.reset();
        ProcessEvents();
        // Done and not Failed, because the page loop was over before the stop came.
        ASSERT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done)) << "time " << time;
    }
}

TEST_F(PrintWorker, AStopAtAnyStageEndsTheRunThereWithTheWorkerGone)
{
    // A stop, by Cancel or by the tool's end, as the worker starts, as it makes each page, and once its loop is over.
    constexpr int Pages = 3;
    constexpr int Starting = -1;
    const QString fax = WriteSampleFax("three.fxs", Pages);
    const int jobsBefore = server.JobCount("fax");
    int completed = 0;
    // Stages run from -1 to 3, each stopped in two ways, which makes 10 runs. Stages 0 to 2 are
    // page indexes, 3 is the pause after the loop, and -1 matches no page.
    for (int stage = Starting; stage <= Pages; ++stage) {
        for (const bool destroy : {false, true}) {
            const std::string what = "stage " + std::to_string(stage) + (destroy ? " by the tool's end" : " by Cancel");
            PausingHandler handler(fax);
            handler.pauses = stage == Pages ? 1 : 0;
            std::latch held(1);
            handler.onPage = [&held, stage](int page) {
                if (page == stage) {
                    held.count_down();
                    WaitForStop();
                }
            };
            auto tool = std::make_unique<CPrintTool>();
            test::SetUp(*tool, handler, Pages);
            tool->SetPrinter("fax");
            window.received.clear();
            ASSERT_TRUE(tool->Run(&window, "Three", tool.get(), true)) << what;
            // At the starting stage nothing is waited for, so the stop meets the worker wherever
            // it has got to. That is why just the last message is compared for it below.
            if (stage == Pages) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return handler.paused.try_wait(); }, PatienceMilliseconds)) << what;
            } else if (stage != Starting) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return held.try_wait(); }, PatienceMilliseconds)) << what;
            }
            if (destroy)
                tool.reset();
            else
                tool->Cancel();
            // Checked before events are processed, so the stop itself must have waited for the
            // worker's end.
            EXPECT_EQ(CWorker::CountRunning(), 0) << what;
            ProcessEvents();
            if (stage == Pages) {
                EXPECT_EQ(window.received, PagesThen(1, Pages, PrintNotify::Done)) << what;
                ++completed;
            } else if (stage != Starting) {
                EXPECT_EQ(window.received, PagesThen(1, stage, PrintNotify::Failed)) << what;
            } else {
                ASSERT_FALSE(window.received.empty()) << what;
                EXPECT_EQ(window.received.back().first, PrintNotify::Failed) << what;
            }
        }
    }
    // Two runs complete, one for each way of stopping at the last stage. The wait lets their jobs
    // arrive, and the exact count then shows that no stopped run added one.
    ASSERT_TRUE(server.WaitForJobs("fax", jobsBefore + completed));
    EXPECT_EQ(server.JobCount("fax"), jobsBefore + completed) << "a stopped run reached the queue";
}

TEST_F(PrintWorker, ASecondRunWaitsForTheWorkerThatIsEndingAndBothPrint)
{
    PausingHandler handler(WriteSampleFax("one.fxs"));
    // The first worker goes on only once a call that it hands over finds the second Run in progress: the join that
    // serves it is what Run waits in. The user-interface thread alone reads and writes `inSecondRun`.
    bool inSecondRun = false;
    handler.hold = [&inSecondRun] {
        while (!RunOnGuiThread<bool>([&inSecondRun] { return inSecondRun; }, false)) {
        }
    };
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    tool.SetPrinter("fax");
    ASSERT_TRUE(tool.Run(&window, "First", &tool, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return handler.paused.try_wait(); }, PatienceMilliseconds));

    inSecondRun = true;
    ASSERT_TRUE(tool.Run(&window, "Second", &tool, true));
    inSecondRun = false;
    // WaitForEnd would be satisfied by the first run's Done, so all 4 messages are awaited by
    // their number.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.received.size() == 4; }, PatienceMilliseconds));
    EXPECT_EQ(window.received, (std::vector<Notification>{{PrintNotify::PagePrinted, 1},
                                                          {PrintNotify::Done, 0},
                                                          {PrintNotify::PagePrinted, 1},
                                                          {PrintNotify::Done, 0}}));
    EXPECT_TRUE(server.WaitForJobs("fax", 2));
}

TEST_F(PrintWorker, TheWorkersPrintDialogIsTheUserInterfaceThreadsAndPrints)
{
    FaxHandler handler(WriteSampleFax("one.fxs"));
    // Written on the worker and read on this thread, hence atomic.
    std::atomic<bool> pageOnWorker = false;
    handler.onPage = [&pageOnWorker](int) { pageOnWorker = !IsGuiThread(); };
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    bool onGuiThread = false;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        onGuiThread = IsGuiThread();
        PrintFrom(dialog);
    });
    ASSERT_TRUE(tool.Run(&window, "Asked", &tool, true));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_TRUE(onGuiThread);
    EXPECT_TRUE(pageOnWorker);
    EXPECT_EQ(window.received, PagesThen(1, 1, PrintNotify::Done));
    EXPECT_TRUE(server.WaitForJobs("fax", 1));
}

TEST_F(PrintWorker, PrintDialogsAskedOffTheUserInterfaceThreadOpenOnIt)
{
    std::vector<bool> onGuiThread;
    const auto print = [&onGuiThread](QPrintDialog& dialog) {
        onGuiThread.push_back(IsGuiThread());
        PrintFrom(dialog);
    };
    // One answer is for RunPrintDialog and one for ShowPrintSetup, which the thread calls in that
    // order.
    ExpectDialog<QPrintDialog>(print);
    ExpectDialog<QPrintDialog>(print);
    // These two need no atomics: the thread writes them before it ends, and they are read after
    // join.
    bool printed = false;
    bool setUp = false;
    std::atomic<bool> asked = false;
    std::thread asker([&] {
        CPrintInfo info;
        info.dialog.minPage = FirstPrintPage;
        info.dialog.maxPage = LastPrintPage;
        printed = RunPrintDialog(nullptr, info) && info.dialog.printerDC;
        setUp = CPrinterList::ShowPrintSetup(nullptr);
        asked = true;
    });
    // Events must be processed while the thread asks, since its dialogs open here. Joining first
    // would leave both threads waiting for one another.
    const bool answered = QTest::qWaitFor([&] { return asked.load(); }, PatienceMilliseconds);
    asker.join();
    // Asserted after join, because leaving the test with a joinable thread would terminate the
    // program.
    ASSERT_TRUE(answered);
    EXPECT_EQ(onGuiThread, (std::vector<bool>{true, true}));
    EXPECT_TRUE(printed);
    EXPECT_TRUE(setUp);
}

TEST_F(PrintWorker, ASecondRunLeavesTheFirstRunsPrintDialogToTheUser)
{
    FaxHandler handler(WriteSampleFax("one.fxs"));
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    bool refusedInside = false;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        // The first run cannot end while its dialog is open below this call.
        refusedInside = !tool.Run(&window, "Inside", &tool, true);
        PrintFrom(dialog);
    });
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) { PrintFrom(dialog); });
    ASSERT_TRUE(tool.Run(&window, "First", &tool, true));
    // The first run still needs its dialog answered, so this call has to let it open while it
    // waits for that run to end.
    ASSERT_TRUE(tool.Run(&window, "Second", &tool, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.received.size() == 4; }, PatienceMilliseconds));
    EXPECT_TRUE(refusedInside);
    EXPECT_EQ(window.received, (std::vector<Notification>{{PrintNotify::PagePrinted, 1},
                                                          {PrintNotify::Done, 0},
                                                          {PrintNotify::PagePrinted, 1},
                                                          {PrintNotify::Done, 0}}));
    EXPECT_TRUE(server.WaitForJobs("fax", 2));
}

TEST_F(PrintWorker, CancelWhileTheWorkersPrintDialogIsOpenClosesItAndPrintsNothing)
{
    FaxHandler handler(WriteSampleFax("one.fxs"));
    CPrintTool tool;
    test::SetUp(tool, handler, 1);
    bool closed = false;
    ExpectDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        // Called while the dialog is open and the worker waits for its answer, so Cancel must
        // close the dialog itself and not wait for a click.
        tool.Cancel();
        closed = !dialog.isVisible();
    });
    ASSERT_TRUE(tool.Run(&window, "Asked", &tool, true));
    ASSERT_TRUE(window.WaitForEnd());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(tool.IsRunning());
    // The worker stopped at its stop; the application's flag, which would cancel other jobs, stays clear.
    EXPECT_FALSE(IsUserAbort());
    EXPECT_EQ(window.received, PagesThen(1, 0, PrintNotify::Failed));
    EXPECT_EQ(server.JobCount("fax"), 0);
}

} // namespace
} // namespace kvx::test
