#include "bench/Bench.h"
#include "bench/print/PdfSheets.h"
#include "bench/view/Application.h"
#include "bench/view/Viewer.h"
#include "pagefile/render/PageImage.h"
#include "platform/gdi/DC.h"
#include "platform/print/PrinterDC.h"
#include "print/PrintJob.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/PrintServer.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QTimer>

#include <cstdio>
#include <string>

namespace kvx::bench {
namespace {

constexpr int PageCount = 200;
constexpr int FewPages = 20;
constexpr int A4Id = 9;
const DevMode A4{DevMode::Portrait, A4Id, {}, 1};

/// Answers each print dialog that opens with the queue, as a user does, while it lives: all pages, or the first
/// `lastPage` when that is set.
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(QString queue) : m_queue(std::move(queue))
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                test::SelectPrinter(*dialog, m_queue);
                test::PrintFrom(*dialog, lastPage > 0 ? 1 : 0, lastPage);
            }
        });
        m_watch.start(1);
    }

    int lastPage = 0;

private:
    QString m_queue;
    QTimer m_watch;
};

/// File Print in the viewer, answered with the queue; returns once the job is on its way.
void PrintFromViewer(Viewer& viewer)
{
    Require(viewer.view->SendCommand(Cmd::FilePrint));
    test::ProcessEvents();
}

/// The fax's pages decoded and drawn one a sheet into a PDF, fitted by their proportions as the viewer fits them,
/// with nothing between.
void PrintStraight(const QString& fax, const QString& pdf)
{
    PdfSheets sheets(pdf, QPageSize::A4);
    CDC& dc = sheets.Dc();
    CPageImage image;
    for (int page = 0; page < PageCount; ++page) {
        if (page > 0)
            sheets.NextSheet();
        image.SetFile(fax, page);
        image.SetScaleRotation(PageScale::OneToOne, 0);
        Require(image.RebuildBitmap());
        const CBitmap* bitmap = image.GetBitmap();
        Require(bitmap != nullptr);
        const CRect target = CPrintJob::FitPageRect(dc, bitmap->Size(), sheets.Area());
        dc.StretchBlt(target, *bitmap, CRect::FromSize({0, 0}, bitmap->Size()));
    }
}

/// What a printer context records of the fax's first `count` pages, one a sheet: the sheets' compressed bytes.
std::size_t RecordedSheets(const QString& fax, const QString& pdf, int count)
{
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(pdf, A4);
    Require(printer && printer->StartDoc(QStringLiteral("Fax")));
    CPageImage image;
    for (int page = 0; page < count; ++page) {
        Require(printer->StartPage());
        image.SetFile(fax, page);
        image.SetScaleRotation(PageScale::OneToOne, 0);
        Require(image.RebuildBitmap());
        const CBitmap& bitmap = *image.GetBitmap();
        CDC& dc = printer->DC();
        const CRect target = CPrintJob::FitPageRect(dc, bitmap.Size(), CRect::FromSize({}, printer->DeviceSize()));
        dc.StretchBlt(target, bitmap, CRect::FromSize({0, 0}, bitmap.Size()));
        Require(printer->EndPage());
    }
    const std::size_t recorded = printer->RecordedBytes();
    Require(printer->EndDoc());
    return recorded;
}

KVX_BENCHMARK(PrintFromTheViewer)
{
    const std::unique_ptr<CWinApp> app = ApplicationIfNone();
    test::PrintServer& server = test::PrintServer::Get();
    Require(server.AddQueue("viewer") && server.SetDefault("viewer"));
    PrintDialogAnswer answer("viewer");
    const QString fax = WriteBenchSampleFax("pages.fxs", PageCount);
    Viewer viewer(fax);
    int jobs = 0;

    // Memory first, before the timed rounds: the first pages of the document printed, then all of them. The first
    // print sets Qt's print machinery up, so that what grows after it is what the pages take; each peak is that of
    // one print, since making the file has raised the process's own.
    answer.lastPage = FewPages;
    PrintFromViewer(viewer);
    ResetPeakMemory();
    PrintFromViewer(viewer);
    const long long peakForFew = PeakMemory();
    answer.lastPage = 0;
    ResetPeakMemory();
    PrintFromViewer(viewer);
    const long long growth = PeakMemory() - peakForFew;
    jobs += 3;
    const QTemporaryDir folder;
    // The same pages through a printer context alone, measured alike.
    std::ignore = RecordedSheets(fax, folder.filePath("few.pdf"), FewPages);
    ResetPeakMemory();
    const std::size_t recordedForFew = RecordedSheets(fax, folder.filePath("few.pdf"), FewPages);
    const long long recordingPeakForFew = PeakMemory();
    ResetPeakMemory();
    const std::size_t recordedForAll = RecordedSheets(fax, folder.filePath("all.pdf"), PageCount);
    const long long recordingGrowth = PeakMemory() - recordingPeakForFew;
    const auto sheets = static_cast<long long>(recordedForAll - recordedForFew);
    std::printf("peak memory from printing %d to %d pages from the viewer grew %lld KB; their recorded sheets hold "
                "%lld KB\n",
                FewPages, PageCount, growth / 1024, sheets / 1024);
    Report("peak memory growth printing from the viewer / recorded sheets",
           static_cast<double>(growth) / static_cast<double>(sheets), AtMost(1.05));
    std::printf("the printer context alone grew %lld KB\n", recordingGrowth / 1024);
    Report("peak memory growth printing from the viewer / recording alone",
           static_cast<double>(growth) / static_cast<double>(recordingGrowth), AtMost(1.1));

    const auto fromViewer = [&] {
        PrintFromViewer(viewer);
        ++jobs;
    };
    const auto straight = [&] { PrintStraight(fax, folder.filePath("straight.pdf")); };
    Report("200 fax pages printed from the viewer / straight into a PDF", TimeRatio(fromViewer, straight, 5),
           AtMost(1.5));
    // A run that failed would have been cheap: every run's job must have reached the queue and printed.
    Require(server.JobCount("viewer") == jobs && server.WaitForJobs("viewer", jobs));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
