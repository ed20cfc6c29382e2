#include "platform/print/PrinterDC.h"

#include "platform/files/SafeFile.h"
#include "platform/gdi/DC.h"
#include "platform/print/PaperSize.h"
#include "platform/print/Printers.h"
#include "platform/print/SheetRecording.h"
#include "platform/window/GuiThread.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace kvx {
namespace {

constexpr CSize Resolution{PrinterPixelsPerInch, PrinterPixelsPerInch};
/// IPP's successful status codes are 0x0000 to 0x00FF.
constexpr int FirstUnsuccessfulStatus = 0x0100;

CSize Rounded(const QSizeF& size)
{
    return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

/// A printer starts on a paper of its own choosing (A4 even on a Letter queue), so it is told the job's every time.
void Configure(QPrinter& printer, const DevMode& mode)
{
    printer.setResolution(PrinterPixelsPerInch);
    printer.setFullPage(false);
    printer.setPageSize(PaperOf(mode));
    printer.setPageOrientation(OrientationOf(mode));
    printer.setCopyCount(std::max(mode.copies, 1));
}

QPageLayout FileLayout(const DevMode& mode)
{
    return QPageLayout(PaperOf(mode), OrientationOf(mode), QMarginsF());
}

/// Lets the PDF writer write straight into a file that replaces its target only when the document is whole.
class SafeFileDevice final : public QIODevice {
public:
    explicit SafeFileDevice(SafeFile& file) : m_file(file) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        return m_file.Write(AsBytes(QByteArrayView(data, length))) ? length : -1;
    }

private:
    SafeFile& m_file;
};

/// Qt's printer hands the document to CUPS when its painter ends and does not tell whether CUPS took it; CUPS keeps
/// the answer to the thread's last request, which was that one.
bool CupsTookTheJob()
{
    return static_cast<int>(cupsLastError()) < FirstUnsuccessfulStatus;
}

/// A queue told to reject jobs would record every sheet, each heard of as printed, and refuse them only when they are
/// sent; it is asked before the document begins. A queue that does not say counts as accepting: the submission tells.
bool QueueAcceptsJobs(const QString& device)
{
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, device.toUtf8().constData(), nullptr);
    if (!destination)
        return true;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    const bool accepts = !accepting || std::string_view(accepting) != "false";
    cupsFreeDests(1, destination);
    return accepts;
}

} // namespace

struct CPrinterDC::Impl {
    QString device;
    QString file;
    DevMode mode;
    std::unique_ptr<QPrinter> printer;
    CSize area;
    CSize physical;
    CSize offset;

    bool started = false;
    QString title;
    std::vector<std::unique_ptr<print::SheetRecording>> sheets;
    print::SheetRecording* open = nullptr;
    CDC dc;
    QPainter idle;
    std::function<bool()> cancelled;

    /// Asked before a document is replayed, and between the sheets of a file, so that a stop does not wait for the
    /// whole document to be drawn.
    [[nodiscard]] bool Stopped() const { return CurrentStop().stop_requested() || (cancelled && cancelled()); }

    void MakeDC() { dc = CDC(std::make_unique<print::RecordingSurface>(open, area, Resolution)); }

    /// A new sheet starts with the mapping and clipping of a new context, and keeps the tools.
    void ResetDC()
    {
        dc.ResetMapping();
        dc.ResetClip();
    }

    /// Qt's CUPS printer submits the sheets drawn so far when its painter ends, abort or not (measured), so a queue
    /// heeds a stop only before its painter begins: once it has begun, the whole document goes, and never a part of
    /// it. A file heeds a stop between sheets too, since its draft is simply not committed.
    template <typename Device>
    [[nodiscard]] bool Draw(Device& device, const std::vector<std::unique_ptr<print::SheetRecording>>& drawn,
                            bool stopsBetweenSheets)
    {
        QPainter painter;
        if (Stopped() || !painter.begin(&device))
            return false;
        bool added = true;
        std::vector<std::uint8_t> scratch;
        for (std::size_t i = 0; i < drawn.size() && added; ++i) {
            added = !(stopsBetweenSheets && Stopped()) && (i == 0 || device.newPage());
            if (added)
                drawn[i]->Replay(painter, scratch);
        }
        return painter.end() && added;
    }

    [[nodiscard]] bool Submit(const std::vector<std::unique_ptr<print::SheetRecording>>& drawn)
    {
        Configure(*printer, mode);
        printer->setDocName(title);
        const bool drawnAll = Draw(*printer, drawn, false);
        // Asked at once, before anything else on this thread talks to CUPS.
        const bool taken = CupsTookTheJob();
        return drawnAll && taken;
    }

    [[nodiscard]] bool WriteFile(const std::vector<std::unique_ptr<print::SheetRecording>>& drawn)
    {
        SafeFile target;
        if (!target.Begin(file))
            return false;
        SafeFileDevice device(target);
        bool drawnAll = false;
        {
            QPdfWriter writer(&device);
            writer.setResolution(PrinterPixelsPerInch);
            writer.setPageLayout(FileLayout(mode));
            writer.setTitle(title);
            drawnAll = Draw(writer, drawn, true);
        }
        // Without a commit the draft goes and the target stays as it was.
        return drawnAll && target.Commit();
    }
};

CPrinterDC::CPrinterDC(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    m_impl->MakeDC();
}

CPrinterDC::~CPrinterDC() = default;

std::unique_ptr<CPrinterDC> CPrinterDC::ForPrinter(const QString& device, const DevMode& mode)
{
    if (!FindPrinterQueue(device))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->device = device;
    impl->mode = mode;
    impl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impl->printer->setPrinterName(device);
    Configure(*impl->printer, mode);
    const QRectF paper = impl->printer->paperRect(QPrinter::DevicePixel);
    const QRectF page = impl->printer->pageRect(QPrinter::DevicePixel);
    impl->area = Rounded(page.size());
    impl->physical = Rounded(paper.size());
    impl->offset = Rounded(QSizeF(page.left() - paper.left(), page.top() - paper.top()));
    return std::unique_ptr<CPrinterDC>(new CPrinterDC(std::move(impl)));
}

std::unique_ptr<CPrinterDC> CPrinterDC::ForFile(const QString& path, const DevMode& mode)
{
    if (path.isEmpty())
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->file = path;
    impl->mode = mode;
    const QRect paper = FileLayout(mode).fullRectPixels(PrinterPixelsPerInch);
    impl->area = {paper.width(), paper.height()};
    impl->physical = impl->area;
    return std::unique_ptr<CPrinterDC>(new CPrinterDC(std::move(impl)));
}

bool CPrinterDC::IsFile() const
{
    return !m_impl->file.isEmpty();
}

QString CPrinterDC::DeviceName() const
{
    return m_impl->device;
}

QString CPrinterDC::OutputFile() const
{
    return m_impl->file;
}

const DevMode& CPrinterDC::Mode() const
{
    return m_impl->mode;
}

CSize CPrinterDC::DeviceSize() const
{
    return m_impl->area;
}

CSize CPrinterDC::PixelsPerInch() const
{
    return Resolution;
}

CSize CPrinterDC::PhysicalSize() const
{
    return m_impl->physical;
}

CSize CPrinterDC::PhysicalOffset() const
{
    return m_impl->offset;
}

bool CPrinterDC::StartDoc(const QString& title)
{
    if (m_impl->started || (!IsFile() && !QueueAcceptsJobs(m_impl->device)))
        return false;
    m_impl->started = true;
    m_impl->title = title;
    m_impl->sheets.clear();
    return true;
}

bool CPrinterDC::StartPage()
{
    if (!m_impl->started || m_impl->open)
        return false;
    m_impl->sheets.push_back(std::make_unique<print::SheetRecording>(m_impl->area, Resolution));
    m_impl->open = m_impl->sheets.back().get();
    m_impl->ResetDC();
    return true;
}

bool CPrinterDC::EndPage()
{
    if (!m_impl->open)
        return false;
    m_impl->open->Close();
    const bool kept = !m_impl->open->Failed();
    m_impl->open = nullptr;
    return kept;
}

bool CPrinterDC::EndDoc()
{
    if (!m_impl->started)
        return false;
    if (m_impl->open)
        std::ignore = EndPage();
    m_impl->started = false;
    const std::vector<std::unique_ptr<print::SheetRecording>> drawn = std::exchange(m_impl->sheets, {});
    if (drawn.empty())
        return true;
    // A sheet that lost part of its drawing would print wrong pixels as though all were well.
    if (std::ranges::any_of(drawn, [](const auto& sheet) { return sheet->Failed(); }))
        return false;
    return IsFile() ? m_impl->WriteFile(drawn) : m_impl->Submit(drawn);
}

void CPrinterDC::AbortDoc()
{
    if (m_impl->open)
        std::ignore = EndPage();
    m_impl->sheets.clear();
    m_impl->started = false;
}

void CPrinterDC::SetCancelCheck(std::function<bool()> cancelled)
{
    m_impl->cancelled = std::move(cancelled);
}

CDC& CPrinterDC::DC()
{
    return m_impl->dc;
}

QPainter& CPrinterDC::Painter()
{
    return m_impl->open ? m_impl->open->Painter() : m_impl->idle;
}

int CPrinterDC::SheetCount() const
{
    return static_cast<int>(m_impl->sheets.size());
}

void CPrinterDC::ReplaySheet(int index, QPainter& painter) const
{
    if (index >= 0 && index < SheetCount())
        m_impl->sheets[static_cast<std::size_t>(index)]->Replay(painter);
}

std::size_t CPrinterDC::RecordedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& sheet : m_impl->sheets)
        bytes += sheet->Bytes();
    return bytes;
}

} // namespace kvx
