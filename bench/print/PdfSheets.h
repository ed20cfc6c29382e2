#pragma once

#include "bench/Bench.h"
#include "platform/gdi/DC.h"
#include "platform/print/PrinterDC.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// What the benchmarks draw straight into, as the yardstick of their printing.
namespace kvx::bench {

/// A PDF of sheets of one size at the printer's resolution, drawn on through a device context as a printer is.
class PdfSheets {
public:
    PdfSheets(const QString& path, QPageSize::PageSizeId size) : m_writer(path), m_painter(Prepared(m_writer, size))
    {
        const QRect area = m_writer.pageLayout().paintRectPixels(PrinterPixelsPerInch);
        m_area = {0, 0, area.width(), area.height()};
    }

    /// The printable area of a sheet, in printer pixels from its top left corner.
    [[nodiscard]] CRect Area() const { return m_area; }
    [[nodiscard]] CDC& Dc() { return m_dc; }
    void NextSheet() { Require(m_writer.newPage()); }

private:
    static QPdfWriter* Prepared(QPdfWriter& writer, QPageSize::PageSizeId size)
    {
        writer.setResolution(PrinterPixelsPerInch);
        writer.setPageSize(QPageSize(size));
        return &writer;
    }

    QPdfWriter m_writer;
    QPainter m_painter;
    CDC m_dc{m_painter};
    CRect m_area;
};

} // namespace kvx::bench
