#include "platform/window/GuiThread.h"

#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace kvx::test {
namespace {

/// Long enough for any hand-off on a loaded machine; only a fault makes a test wait this long.
constexpr int PatienceMilliseconds = 60'000;

TEST(GuiThread, AWorkersCallRunsOnTheUserInterfaceThreadWithinItsRun)
{
    EXPECT_TRUE(IsGuiThread());
    EXPECT_FALSE(CurrentStop().stop_possible());

    std::atomic<bool> done = false;
    bool ranOnGuiThread = false;
    bool workerSawItsStop = false;
    int answer = 0;
    CWorker worker;
    worker.Start([&] {
        workerSawItsStop = CurrentStop() == worker.StopToken() && !IsGuiThread();
        answer = RunOnGuiThread<int>(
            [&ranOnGuiThread] {
                ranOnGuiThread = IsGuiThread();
                return 42;
            },
            -1);
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, PatienceMilliseconds));
    JoinWorker(worker);
    EXPECT_TRUE(workerSawItsStop);
    EXPECT_TRUE(ranOnGuiThread);
    EXPECT_EQ(answer, 42);
    EXPECT_FALSE(worker.Joinable());
}

TEST(GuiThread, AWorkersMessageBoxIsTheUsersAndStopsWithItsRun)
{
    ExpectMessageBox("Keep going?", BoxAnswer::Yes);
    std::atomic<int> answers = 0;
    BoxAnswer first = BoxAnswer::Ok;
    BoxAnswer second = BoxAnswer::Ok;
    CWorker worker;
    worker.Start([&] {
        first = MessageBox("Keep going?", {.buttons = BoxButtons::YesNo});
        ++answers;
        second = MessageBox("Still there?", {.buttons = BoxButtons::YesNo});
        ++answers;
    });

    // The second box is open when the run is stopped: the join closes it and the worker gets the last button.
    bool closed = false;
    ExpectDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Still there?");
        worker.RequestStop();
        JoinWorker(worker);
        closed = !box.isVisible();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, PatienceMilliseconds));
    EXPECT_EQ(first, BoxAnswer::Yes);
    EXPECT_EQ(second, BoxAnswer::No);
    EXPECT_TRUE(closed);
}

TEST(GuiThread, AStoppedCallClosesItsOwnWindowsAndLeavesOthersShownMeanwhileOpen)
{
    CWorker worker;
    BoxAnswer answer = BoxAnswer::Ok;
    worker.Start([&answer] { answer = MessageBox("Still there?", {.buttons = BoxButtons::YesNo}); });

    // While the box waits, an event of someone else's shows a window of its own, and the box one over itself.
    QWidget other;
    bool otherOpen = false;
    bool boxClosed = false;
    ExpectDialog<QMessageBox>([&](QMessageBox& box) {
        other.show();
        auto* over = new QWidget(&box, Qt::Window);
        over->show();
        const QPointer<QWidget> overOpen = over;
        worker.RequestStop();
        JoinWorker(worker);
        boxClosed = !box.isVisible() && overOpen && !overOpen->isVisible();
        otherOpen = other.isVisible();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.Joinable(); }, PatienceMilliseconds));
    EXPECT_EQ(answer, BoxAnswer::No);
    EXPECT_TRUE(boxClosed);
    EXPECT_TRUE(otherOpen);
}

TEST(GuiThread, ABoxOfAStoppedRunBeingJoinedNeitherShowsNorBlocks)
{
    QStringList log;
    std::latch asking(1);
    BoxAnswer answer = BoxAnswer::Ok;
    CWorker worker;
    worker.Start([&] {
        asking.count_down();
        answer = MessageBox("Overwrite?", {.buttons = BoxButtons::YesNoCancel});
    });
    asking.wait();
    // The join serves the hand-off and nothing else: this waits for the event loop.
    QMetaObject::invokeMethod(
        qApp, [&log] { log.append("queued"); }, Qt::QueuedConnection);
    worker.RequestStop();
    JoinWorker(worker);
    EXPECT_EQ(answer, BoxAnswer::Cancel);
    EXPECT_TRUE(log.isEmpty());
    ProcessEvents(); // No box comes up late either: the watch of dialogs fails on one.
    EXPECT_EQ(log, QStringList{"queued"});
}

TEST(GuiThread, StartingAgainJoinsTheWorkerThatIsStillThere)
{
    std::latch release(1);
    std::atomic<int> runs = 0;
    CWorker worker;
    worker.Start([&] {
        release.wait();
        ++runs;
    });
    const std::stop_token firstStop = worker.StopToken();
    std::thread([&release] { release.count_down(); }).detach();
    worker.Start([&] { ++runs; });
    EXPECT_GE(runs, 1); // Joined before the second run began.
    EXPECT_FALSE(firstStop.stop_requested());
    EXPECT_NE(worker.StopToken(), firstStop);
    JoinWorker(worker);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace kvx::test
