#include "bench/Bench.h"
#include "bench/print/FaxIntoPdf.h"
#include "print/PrintHandler.h"
#include "print/PrintTool.h"
#include "tests/support/PrintServer.h"

#include <QTemporaryDir>

namespace kvx::bench {
namespace {

/// A host's job: the pages of a fax file, one a sheet, under a footer with the sheet's number.
class FaxPagesHandler : public CPrintHandler {
public:
    explicit FaxPagesHandler(QString path) : m_path(std::move(path)) {}

    const CBitmap* GetPageBitmap(CDC&, const CRect& cell, int page) override
    {
        return GetPageImageBitmap(m_path, page, cell, 0, true);
    }

private:
    QString m_path;
};

KVX_BENCHMARK(PrintAHostsFaxThroughTheHandler)
{
    test::PrintServer& server = test::PrintServer::Get();
    Require(server.AddQueue("bench"));
    const QTemporaryDir folder;
    const QString fax = WriteDistinctPagesFax();

    FaxPagesHandler handler(fax);
    int runs = 0;
    const Work throughHandler = [&] {
        ++runs;
        CPrintTool tool;
        tool.m_pHandler = &handler;
        tool.SetPageCount(FaxPageCount);
        tool.SetPrinter("bench");
        tool.m_strFooter = "Page @P";
        Require(tool.Run(nullptr, "Bench", &handler, false));
    };

    // The same pages, made for the same area, drawn into a PDF with nothing between.
    const Work straight = [&] { DrawFaxStraightIntoPdf(fax, folder.filePath("straight.pdf"), PageScale::FillTarget); };

    constexpr int Rounds = 3;
    Report("200 fax pages through the print handler / straight into a PDF", TimeRatio(throughHandler, straight, Rounds),
           AtMost(1.5));
    // A run that failed would have been cheap: every run's job must have reached the queue and printed.
    Require(server.JobCount("bench") == runs && server.WaitForJobs("bench", runs));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
