#include "tests/print/PrintRuns.h"

#include "print/PrinterDefaults.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace kvx::test {

bool NotifyWindow::Ended() const
{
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

std::vector<Notification> PagesThen(int first, int last, std::uint32_t end)
{
    std::vector<Notification> expected;
    for (int page = first; page <= last; ++page)
        expected.emplace_back(PrintNotify::PagePrinted, page);
    expected.emplace_back(end, 0);
    return expected;
}

const CBitmap* FaxHandler::GetPageBitmap(CDC&, const CRect& cell, int page)
{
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

void SetUp(CPrintTool& tool, CPrintHandler& handler, int pages)
{
    tool.m_pHandler = &handler;
    tool.SetPageCount(pages);
}

void PrintFrom(QPrintDialog& dialog, int from, int to)
{
    if (from > 0) {
        auto* range = dialog.findChild<QRadioButton*>("printRange");
        auto* first = dialog.findChild<QSpinBox*>("from");
        auto* last = dialog.findChild<QSpinBox*>("to");
        ASSERT_TRUE(range && first && last) << "Qt's print dialog has no page range";
        range->click();
        last->setValue(to);
        first->setValue(from);
        last->setValue(to);
    }
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* print = buttons->button(QDialogButtonBox::Ok);
    ASSERT_NE(print, nullptr);
    print->click();
}

} // namespace kvx::test
