#pragma once

#include "print/PrintHandler.h"
#include "print/PrintTool.h"
#include "tests/support/PrintServer.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class QPrintDialog;

// What the print tests share: a window that hears a job's course, and a handler that prints the pages of a fax file.
namespace kvx::test {

using Notification = std::pair<std::uint32_t, std::uint32_t>;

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

/// The notifications of a job that printed `pages` pages from the first on, then ended with `end`.
[[nodiscard]] std::vector<Notification> PagesThen(int first, int last, std::uint32_t end);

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

/// A tool over `handler`, for `pages` pages.
void SetUp(CPrintTool& tool, CPrintHandler& handler, int pages);

/// Answers Qt's print dialog: the page range when `from` is above 0, then Print.
void PrintFrom(QPrintDialog& dialog, int from = 0, int to = 0);

/// Long enough for any job on a loaded machine; only a fault makes a test wait this long.
inline constexpr int PatienceMilliseconds = 120'000;

} // namespace kvx::test
