#include "bench/Bench.h"
#include "pagefile/render/PageImage.h"
#include "platform/gdi/DC.h"
#include "print/PrintJob.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PrintServer.h"

#include <kvxview/HostMessages.h>
#include <kvxview/Print.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>

#include <stdexcept>

namespace kvx::bench {
namespace {

constexpr int PageCount = 200;
constexpr int PrinterResolution = 600;

void Require(bool holds)
{
    if (!holds)
        throw std::runtime_error("a step of the benchmark failed");
}

/// The host's window, which ends its event loop when a job has ended.
class HostWindow : public QWidget {
public:
    QEventLoop loop;
    std::uintptr_t end = 0;

protected:
    void customEvent(QEvent* event) override
    {
        const auto* message = CHostMessageEvent::From(event);
        if (message && message->message == HostMessage::PrintNotify && message->wParam != PrintNotify::PagePrinted) {
            end = message->wParam;
            loop.quit();
        }
    }
};

KVX_BENCHMARK(PrintAHostsThreadedJobOfAFax)
{
    test::PrintServer& server = test::PrintServer::Get();
    Require(server.AddQueue("bench"));
    const QTemporaryDir folder;
    const QString fax = folder.filePath("pages.fxs");
    std::vector<test::FaxPage> pages(PageCount);
    for (int page = 0; page < PageCount; ++page)
        pages[page].pixels = test::PagePixels::Sample(page);
    const Bytes bytes = test::BuildFax(pages);
    QFile file(fax);
    Require(file.open(QIODevice::WriteOnly) &&
            file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) == std::ssize(bytes));
    file.close();
    const QByteArray path = QFile::encodeName(fax);

    HostWindow window;
    int runs = 0;
    // As a host prints: the job queued, its worker heard of to the end, and the done call.
    const Work hostJob = [&] {
        ++runs;
        Require(KVXVIEW_SetPrinter("bench", nullptr, nullptr, TRUE));
        Require(
            KVXVIEW_PrintFaxEvent(PEHandle_New(0, path.constData(), 0), PageCount, FALSE, nullptr, "Page @P", &window));
        window.loop.exec();
        KVXVIEW_PrintFaxEventDone();
        Require(window.end == PrintNotify::Done);
    };

    // The same pages, decoded one to one as the job decodes a fax page smaller than its sheet, and drawn into the
    // same fitted rectangle at the top of the same paper, with nothing between.
    const Work straight = [&] {
        QPdfWriter writer(folder.filePath("straight.pdf"));
        writer.setResolution(PrinterResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const QRect area = writer.pageLayout().paintRectPixels(PrinterResolution);
        const CRect sheet{0, 0, area.width(), area.height()};
        QPainter painter(&writer);
        CDC dc(painter);
        CPageImage image;
        for (int page = 0; page < PageCount; ++page) {
            if (page > 0)
                Require(writer.newPage());
            image.SetFile(fax, page);
            image.SetTarget(sheet);
            image.SetScaleRotation(PageScale::OneToOne, 0);
            Require(image.RebuildBitmap());
            const CBitmap* bitmap = image.GetBitmap();
            Require(bitmap != nullptr);
            CRect destination = CPrintJob::FitPageRect(dc, bitmap->Size(), sheet);
            destination += CSize{0, sheet.top - destination.top};
            dc.StretchBlt(destination, *bitmap, CRect::FromSize({0, 0}, bitmap->Size()));
        }
    };

    constexpr int Rounds = 3;
    Report("a host's threaded job of 200 fax pages / straight into a PDF", TimeRatio(hostJob, straight, Rounds),
           AtMost(1.5));
    Require(server.JobCount("bench") == runs && server.WaitForJobs("bench", runs));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
