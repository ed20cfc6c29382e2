#include "bench/Bench.h"
#include "pagefile/render/PageImage.h"
#include "platform/gdi/DC.h"
#include "print/PrintHandler.h"
#include "print/PrintTool.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PrintServer.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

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
    const QString fax = folder.filePath("pages.fxs");
    std::vector<test::FaxPage> pages(PageCount);
    for (int page = 0; page < PageCount; ++page)
        pages[page].pixels = test::PagePixels::Sample(page);
    const Bytes bytes = test::BuildFax(pages);
    QFile file(fax);
    Require(file.open(QIODevice::WriteOnly) &&
            file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) == std::ssize(bytes));
    file.close();

    FaxPagesHandler handler(fax);
    int runs = 0;
    const Work throughHandler = [&] {
        ++runs;
        CPrintTool tool;
        tool.m_pHandler = &handler;
        tool.SetPageCount(PageCount);
        tool.SetPrinter("bench");
        tool.m_strFooter = "Page @P";
        Require(tool.Run(nullptr, "Bench", &handler, false));
    };

    // The same pages, made for the same area, drawn into a PDF with nothing between.
    const Work straight = [&] {
        QPdfWriter writer(folder.filePath("straight.pdf"));
        writer.setResolution(PrinterResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const QRect area = writer.pageLayout().paintRectPixels(PrinterResolution);
        QPainter painter(&writer);
        CDC dc(painter);
        CPageImage image;
        for (int page = 0; page < PageCount; ++page) {
            if (page > 0)
                Require(writer.newPage());
            image.SetFile(fax, page);
            image.SetTarget({0, 0, area.width(), area.height()});
            image.SetScaleRotation(PageScale::FillTarget, 0);
            Require(image.RebuildBitmap());
            const CBitmap* bitmap = image.GetBitmap();
            Require(bitmap != nullptr);
            dc.StretchBlt({0, 0, area.width(), area.height()}, *bitmap, CRect::FromSize({0, 0}, bitmap->Size()));
        }
    };

    constexpr int Rounds = 3;
    Report("200 fax pages through the print handler / straight into a PDF", TimeRatio(throughHandler, straight, Rounds),
           AtMost(1.5));
    // A run that failed would have been cheap: every run's job must have reached the queue and printed.
    Require(server.JobCount("bench") == runs && server.WaitForJobs("bench", runs));
    server.RemoveQueues();
}

} // namespace
} // namespace kvx::bench
