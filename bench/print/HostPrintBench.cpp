#include "bench/Bench.h"
#include "bench/print/FaxIntoPdf.h"
#include "tests/support/PrintServer.h"

#include <kvxview/HostMessages.h>
#include <kvxview/Print.h>

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace kvx::bench {
namespace {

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
    const QString fax = WriteDistinctPagesFax();
    const QByteArray path = QFile::encodeName(fax);

    HostWindow window;
    int runs = 0;
    // As a host prints: the job queued, its worker heard of to the end, and the done call.
    const Work hostJob = [&] {
        ++runs;
        Require(KVXVIEW_SetPrinter("bench", nullptr, nullptr, TRUE));
        Require(KVXVIEW_PrintFaxEvent(PEHandle_New(0, path.constData(), 0), FaxPageCount, FALSE, nullptr, "Page @P",
                                      &window));
        window.loop.exec();
        KVXVIEW_PrintFaxEventDone();
        Require(window.end == PrintNotify::Done);
    };

    // The same pages, decoded one to one as the job decodes a fax page smaller than its sheet, and drawn into the
    // same fitted rectangle at the top of the same paper, with nothing between.
    const Work straight = [&] { DrawFaxStraightIntoPdf(fax, folder.filePath("straight.pdf"), PageScale::OneToOne); };

    constexpr int Rounds = 3;
    Report("a host's threaded job of 200 fax pages / straight into a PDF", TimeRatio(hostJob, straight, Rounds),
           AtMost(1.5));
    Require(server.JobCount("bench") == runs && server.WaitForJobs("bench", runs));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
