#pragma once

#include "bench/FaxFiles.h"
#include "bench/print/PdfSheets.h"
#include "pagefile/render/PageImage.h"
#include "print/PrintJob.h"

#include <vector>

// What the benchmarks that print the pages of a fax share: the fax, and the same pages drawn straight into a PDF.
namespace kvx::bench {

inline constexpr int FaxPageCount = 200;

/// A native file of FaxPageCount sample pages, each unlike the others.
inline QString WriteDistinctPagesFax()
{
    std::vector<test::FaxPage> pages(FaxPageCount);
    for (int page = 0; page < FaxPageCount; ++page)
        pages[static_cast<std::size_t>(page)].pixels = test::PagePixels::Sample(page);
    return WriteBenchFax("pages.fxs", pages);
}

/// Draws the pages of `fax` into the PDF `pdf` with nothing between, one a sheet of A4 at the printer's resolution.
/// Each page is decoded for the printable area with `scale`: made to fill it, a page is drawn over all of it;
/// otherwise into the largest rectangle of its own proportions, at the top.
inline void DrawFaxStraightIntoPdf(const QString& fax, const QString& pdf, PageScale scale)
{
    PdfSheets sheets(pdf, QPageSize::A4);
    const CRect sheet = sheets.Area();
    CDC& dc = sheets.Dc();
    CPageImage image;
    for (int page = 0; page < FaxPageCount; ++page) {
        if (page > 0)
            sheets.NextSheet();
        image.SetFile(fax, page);
        image.SetTarget(sheet);
        image.SetScaleRotation(scale, 0);
        Require(image.RebuildBitmap());
        const CBitmap* bitmap = image.GetBitmap();
        Require(bitmap != nullptr);
        CRect destination = sheet;
        if (scale != PageScale::FillTarget) {
            destination = CPrintJob::FitPageRect(dc, bitmap->Size(), sheet);
            destination += CSize{0, sheet.top - destination.top};
        }
        dc.StretchBlt(destination, *bitmap, CRect::FromSize({0, 0}, bitmap->Size()));
    }
}

} // namespace kvx::bench
