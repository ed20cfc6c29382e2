#pragma once

#include "platform/Geometry.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

class QPainter;

namespace kvx {

class CDC;

/// Printers are drawn on at this resolution, whatever they prefer.
inline constexpr int PrinterPixelsPerInch = 600;

/// What a printer is told for one job, as a device mode holds it. A plain value: it copies with whatever holds it.
struct DevMode {
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;

    int orientation = Portrait;
    /// The paper's number as Windows counts papers (QPageSize::windowsId); 0 when none is chosen.
    int paper = 0;
    /// The paper's width and height in tenths of a millimetre, portrait; for a paper without a number.
    CSize paperSize{};
    int copies = 1;

    friend bool operator==(const DevMode&, const DevMode&) = default;
};

/// A printer's device context, for a CUPS queue or a PDF file, at 600 pixels per inch whatever the printer prefers.
///
/// Every sheet is recorded, and EndDoc replays the recording into the printer, so that a cancelled or failed job
/// reaches no queue: once Qt's painter on a CUPS printer ends, the job is submitted and cannot be taken back. One-bit
/// bitmaps are kept compressed, so a recording holds no decoded page. The thread that records also replays; a context
/// belongs to one thread at a time.
class CPrinterDC {
public:
    /// A context for a CUPS queue by its name; null when no such queue is installed.
    [[nodiscard]] static std::unique_ptr<CPrinterDC> ForPrinter(const QString& device, const DevMode& mode);
    /// A context that writes a PDF file, which is replaced only when the document is whole.
    [[nodiscard]] static std::unique_ptr<CPrinterDC> ForFile(const QString& path, const DevMode& mode);

    CPrinterDC(const CPrinterDC&) = delete;
    CPrinterDC& operator=(const CPrinterDC&) = delete;
    ~CPrinterDC();

    [[nodiscard]] bool IsFile() const;
    /// The queue's name, or empty for a file.
    [[nodiscard]] QString DeviceName() const;
    /// The PDF file's path, or empty for a queue.
    [[nodiscard]] QString OutputFile() const;
    [[nodiscard]] const DevMode& Mode() const;

    // Capabilities, in device pixels.

    /// The printable area (HORZRES, VERTRES); device pixel (0, 0) is its top left corner.
    [[nodiscard]] CSize DeviceSize() const;
    /// LOGPIXELSX and LOGPIXELSY.
    [[nodiscard]] CSize PixelsPerInch() const;
    /// The whole paper (PHYSICALWIDTH, PHYSICALHEIGHT) in the job's orientation.
    [[nodiscard]] CSize PhysicalSize() const;
    /// Where the printable area starts on the paper (PHYSICALOFFSETX, PHYSICALOFFSETY).
    [[nodiscard]] CSize PhysicalOffset() const;

    // The document. Each gives a real result.

    /// Begins recording. `title` names the PDF and the CUPS job. False when the queue rejects jobs.
    [[nodiscard]] bool StartDoc(const QString& title);
    /// Opens a new sheet; the context's mapping is reset, as a printer resets it at each page.
    [[nodiscard]] bool StartPage();
    /// False when something drawn on the sheet could not be kept, so that it cannot print as it was drawn.
    [[nodiscard]] bool EndPage();
    /// Replays the sheets into the printer or the file. False when the painter would not begin, a sheet could not be
    /// added, the file could not be committed, CUPS refused the job, a sheet failed, or the stop came first. A document
    /// without a sheet sends nothing.
    [[nodiscard]] bool EndDoc();
    /// Drops the recording: nothing reaches the printer or the file.
    void AbortDoc();
    /// What EndDoc asks, beside the thread's current stop, before it replays a document and between the sheets of a
    /// file: once it answers true, EndDoc returns false and a file's draft is dropped. A queue that has begun to take
    /// its document takes all of it, since Qt's printer submits whatever it was given however it ends.
    void SetCancelCheck(std::function<bool()> cancelled);

    /// The context that draws on the sheet, in device pixels until a mapping is set. It lives as long as this object
    /// and measures at any time; what it draws outside a sheet is dropped.
    [[nodiscard]] CDC& DC();
    /// A painter on the open sheet, in device pixels, on a device that reports this context's resolution, so that a
    /// font in points prints at its size. What it draws is recorded in order with DC()'s drawing. Only between
    /// StartPage and EndPage.
    [[nodiscard]] QPainter& Painter();

    /// Sheets recorded and not yet sent.
    [[nodiscard]] int SheetCount() const;
    /// Draws recorded sheet `index` with `painter`, in the device pixels of a device of this context's resolution,
    /// as EndDoc draws it on the printer.
    void ReplaySheet(int index, QPainter& painter) const;
    /// The recording's size in bytes: its compressed bitmaps and what else it holds.
    [[nodiscard]] std::size_t RecordedBytes() const;

private:
    struct Impl;
    explicit CPrinterDC(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace kvx
