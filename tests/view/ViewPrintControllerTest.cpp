#include "tests/support/PrintServer.h"
#include "tests/view/PageViewFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kvx::test {
namespace {

/// The threads of this process that have no name of their own, as a worker of ours has none; Qt and its libraries
/// name theirs, which come and go as they please.
int UnnamedThreads()
{
    const auto nameOf = [](const QString& task) {
        QFile comm(task + "/comm");
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
    };
    const QByteArray program = nameOf("/proc/self/task/" + QString::number(getpid()));
    int unnamed = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        unnamed += nameOf("/proc/self/task/" + task) == program ? 1 : 0;
    return unnamed;
}

using ViewPrintController = PageViewTest;

TEST_F(ViewPrintController, AViewHoldsAControllerThatStartsNothingAndListsNoPrinter)
{
    // With a printer installed, so that a list made by the constructor would hold it.
    ASSERT_TRUE(PrintServer::Get().AddQueue("viewer"));
    ASSERT_TRUE(PrintServer::Get().SetDefault("viewer"));
    const int threads = UnnamedThreads();
    Open(PagePixels());
    ProcessEvents();
    CKvxPrint& controller = view->m_printController;
    EXPECT_EQ(UnnamedThreads(), threads);
    QString device;
    QString driver;
    QString port;
    EXPECT_EQ(controller.GetPrinterNames(0, device, driver, port), 0);
    EXPECT_TRUE(device.isEmpty());
    EXPECT_EQ(controller.SetPrinterA("viewer"), 0);
}

} // namespace
} // namespace kvx::test
