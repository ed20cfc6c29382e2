#include "bench/Bench.h"
#include "tests/support/PagePixels.h"
#include "tests/support/PrintServer.h"

#include <kvxview/HostMessages.h>
#include <kvxview/PrintController.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace kvx::bench {
namespace {

constexpr int SheetCount = 200;
constexpr int PrinterResolution = 600;
/// Pages that differ; the host hands them out in turn.
constexpr int DistinctPages = 8;

/// The host's pages, one-bit and a fax page's size, as a host that keeps its pages as pictures has them.
/// A page of a sheet of its own, as a host has one picture a page: a picture that a PDF has not seen yet, since Qt's
/// PDF writer keeps a picture that it is given again only once.
QImage PageOfSheet(const std::vector<QImage>& pages, int sheet)
{
    return pages[static_cast<std::size_t>(sheet % DistinctPages)].copy();
}

std::vector<QImage> HostPages()
{
    std::vector<QImage> pages;
    for (int page = 0; page < DistinctPages; ++page)
        pages.push_back(test::PagePixels::Sample(page, 1728, 2200).ToImage());
    return pages;
}

QImage HostPage(int sheet, int, KvxRect, int& ownsImages, std::intptr_t userValue)
{
    const auto& pages = *reinterpret_cast<const std::vector<QImage>*>(userValue);
    ownsImages = 1;
    return PageOfSheet(pages, sheet);
}

/// The host's window, which ends a wait once a print has completed, or once it has passed its last sheet, which a
/// print that fails at its end does without completing.
class DoneWindow : public QWidget {
public:
    QEventLoop loop;
    int done = 0;

protected:
    void customEvent(QEvent* event) override
    {
        const auto* message = CHostMessageEvent::From(event);
        if (!message || message->message != HostMessage::PrintNotify)
            return;
        if (message->wParam == PrintNotify::Done) {
            ++done;
            loop.quit();
        } else if (message->wParam == PrintNotify::PagePrinted && message->lParam == SheetCount) {
            loop.quit();
        }
    }
};

KVX_BENCHMARK(PrintAHostsPagesThroughTheController)
{
    test::PrintServer& server = test::PrintServer::Get();
    Require(server.AddQueue("bench") && server.SetDefault("bench"));
    const QTemporaryDir folder;
    const std::vector<QImage> pages = HostPages();

    DoneWindow window;
    int runs = 0;
    const Work throughController = [&] {
        ++runs;
        CKvxPrint controller;
        controller.FaxFileSize(SheetCount);
        controller.SetPrnImageProc(&HostPage, reinterpret_cast<std::intptr_t>(&pages));
        Require(controller.GetPrinters() > 0 && controller.SetPrinterA("bench") == 1);
        controller.OnFilePrint("Bench", &window, &window, 0);
        // A print that never reaches its sheets ends the wait too, long after any that works.
        constexpr int PatienceMilliseconds = 600'000;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &window.loop, &QEventLoop::quit);
        deadline.start(PatienceMilliseconds);
        window.loop.exec();
        // The worker has ended once this returns, and what it posted before is here.
        controller.OnKillPrint();
        QCoreApplication::sendPostedEvents();
        Require(window.done == runs);
    };

    // The same pictures, one a sheet over the printable area, drawn into a PDF with nothing between.
    const Work straight = [&] {
        QPdfWriter writer(folder.filePath("straight.pdf"));
        writer.setResolution(PrinterResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const QRect area = writer.pageLayout().paintRectPixels(PrinterResolution);
        QPainter painter(&writer);
        for (int sheet = 1; sheet <= SheetCount; ++sheet) {
            if (sheet > 1)
                Require(writer.newPage());
            painter.drawImage(QRect(0, 0, area.width(), area.height()), PageOfSheet(pages, sheet));
        }
    };

    constexpr int Rounds = 3;
    Report("200 host pages through the print controller / straight into a PDF",
           TimeRatio(throughController, straight, Rounds), AtMost(1.5));
    // A print that failed would have been cheap: every one must have reached the queue and printed.
    Require(server.JobCount("bench") == runs && server.WaitForJobs("bench", runs));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
