#pragma once

#include "print/PrintHandler.h"
#include "print/PrintTool.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// What the print tests share: a window that hears a job's course, and a handler that prints the pages of a fax file.
namespace kvx::test {

/// A host's window, which hears of print jobs as a host does.
class NotifyWindow : public QWidget {
public:
    std::vector<Notification> received;
    /// Runs for each message as it comes, after it has been added to `received`.
    std::function<void(Notification)> onMessage;

    /// Waits until the job's last message has come. False after a deadline.
    [[nodiscard]] bool WaitForEnd();
    [[nodiscard]] bool Ended() const;

protected:
    void customEvent(QEvent* event) override;
};

/// Prints the pages of a native fax file, each made for its cell. `onPage`, when set, runs before each page is made,
/// on the thread that prints.
class FaxHandler : public CPrintHandler {
public:
    explicit FaxHandler(QString path) : m_path(std::move(path)) {}

    const CBitmap* GetPageBitmap(CDC& dc, const CRect& cell, int page) override;

    std::function<void(int page)> onPage;

private:
    QString m_path;
};

/// Every test prints on a queue "fax" of its own, the default one, from the printer defaults as they start, and
/// hears of its jobs through `window`.
class FaxQueueTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PrintServer& server = PrintServer::Get();
    NotifyWindow window;
};

/// Two queues, an A4 "Office", the default, and a Letter "Letters", with no printer defaults read yet.
class TwoQueues : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PrintServer& server = PrintServer::Get();
};

/// A tool over `handler`, for `pages` pages.
void SetUp(CPrintTool& tool, CPrintHandler& handler, int pages);

} // namespace kvx::test
