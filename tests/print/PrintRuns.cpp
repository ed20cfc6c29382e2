/*
 * Collects print messages for the window as events arrive, makes the fax handler's pages and gives
 * the fixtures their queues.
 */
#include "tests/print/PrintRuns.h"

#include "print/PrinterDefaults.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kvx::test {

bool NotifyWindow::Ended() const
{
    // Any message but PagePrinted ends a job, so a list not cleared after an earlier run counts as
    // ended already.
    return !received.empty() && received.back().first != PrintNotify::PagePrinted;
}

bool NotifyWindow::WaitForEnd()
{
    return QTest::qWaitFor([this] { return Ended(); }, PatienceMilliseconds);
}

void NotifyWindow::customEvent(QEvent* event)
{
    const auto* message = CHostMessageEvent::From(event);
    if (message && message->message == HostMessage::PrintNotify) {
        received.emplace_back(message->wParam, message->lParam);
        if (onMessage)
            onMessage(received.back());
    }
}

const CBitmap* FaxHandler::GetPageBitmap(CDC&, const CRect& cell, int page)
{
    // `page` counts from 0, and the callback may hold or stop the run before the bitmap is made.
    if (onPage)
        onPage(page);
    return GetPageImageBitmap(m_path, page, cell, 0, true);
}

void FaxQueueTest::SetUp()
{
    ASSERT_TRUE(server.AddQueue("fax"));
    ASSERT_TRUE(server.SetDefault("fax"));
    ResetPrinterDefaults();
}

void FaxQueueTest::TearDown()
{
    ResetPrinterDefaults();
}

void TwoQueues::SetUp()
{
    ASSERT_TRUE(server.AddQueue("Office", "A4"));
    ASSERT_TRUE(server.AddQueue("Letters", "Letter"));
    ASSERT_TRUE(server.SetDefault("Office"));
    ResetPrinterDefaults();
}

void TwoQueues::TearDown()
{
    ResetPrinterDefaults();
}

void SetUp(CPrintTool& tool, CPrintHandler& handler, int pages)
{
    // Keeps the address alone, so `handler` must outlive the tool's runs.
    tool.m_pHandler = &handler;
    tool.SetPageCount(pages);
}

} // namespace kvx::test
