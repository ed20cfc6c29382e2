#include "print/controller/ControllerJob.h"

#include "platform/gdi/DC.h"
#include "platform/print/PrinterDC.h"
#include "platform/window/GuiThread.h"
#include "print/HeaderBand.h"
#include "print/PrintDialog.h"
#include "print/PrinterDefaults.h"
#include "print/UserAbort.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <QPainter>

#include <vector>

namespace kvx {
namespace {

/// Progress carries a sheet's number in 16 bits, as a window message's word did.
constexpr unsigned ProgressMask = 0xFFFF;

/// A sheet with the bands that its header and footer take and the body between them, in device pixels.
struct SheetArea {
    CRect header;
    CRect footer;
    CRect body;
};

/// Runs a drawing callback on the open page; what it changes of the painter is undone after it. 0 without one.
int CallDraw(const CDrawCallback& callback, CPrinterDC& printer, int sheet, CRect& rect, bool measure)
{
    if (!callback.proc)
        return 0;
    QPainter& painter = printer.Painter();
    painter.save();
    KvxRect given = ToKvxRect(rect);
    const int handled = callback.proc(sheet, &painter, given, callback.userValue, measure ? 1 : 0);
    painter.restore();
    if (handled != 0)
        rect = FromKvxRect(given);
    return handled;
}

/// The band that the callback measures, else the one that the layout's own text needs, which is empty without one.
CRect MeasureBand(const CDrawCallback& callback, CPrinterDC& printer, int sheet, const CPrintPageLayout& layout,
                  const CRect& page, bool header)
{
    CRect band = page;
    if (CallDraw(callback, printer, sheet, band, true) != 0)
        return band;
    return header ? layout.GetHeaderRect(printer.DC(), page) : layout.GetFooterRect(printer.DC(), page);
}

SheetArea MeasureSheet(CPrinterDC& printer, const CPageCallbacks& callbacks, int sheet, const CPrintPageLayout& layout,
                       const CRect& page)
{
    SheetArea area;
    area.header = MeasureBand(callbacks.header, printer, sheet, layout, page, true);
    area.footer = MeasureBand(callbacks.footer, printer, sheet, layout, page, false);
    area.body = page;
    area.body.top += area.header.Height();
    area.body.bottom -= area.footer.Height();
    return area;
}

/// The layout's own header and footer texts print in its face and size, at the printer's resolution.
void SelectLayoutFont(CDC& dc, const CPrintPageLayout& layout)
{
    if (const std::optional<CFont> font =
            CPrintHeaderBand::MakeFont(layout.m_strFaceName, layout.m_nPointSize, CPrintHeaderBand::NormalWeight, &dc))
        dc.SelectFont(*font);
}

/// Asks the host for the images that the sheet lacks, each made for a cell of the body. Returns those it gave, which
/// the sheet now holds too; `ownsImages` becomes the callback's word on them.
std::vector<QImage> FetchSheetImages(CPrinterDC& printer, const CPageCallbacks& callbacks, int sheet,
                                     CControllerSheet& target, const CRect& page, bool& ownsImages)
{
    std::vector<QImage> fetched;
    CPrintPageLayout& layout = target.layout;
    if (!callbacks.image)
        return fetched;
    const SheetArea area = MeasureSheet(printer, callbacks, sheet, layout, page);
    const CRect extent = layout.GetCellExtent(area.body);
    if (extent.IsEmpty())
        return fetched;
    // The images that the sheet holds already, from the host's SetPrintImage, fill the first cells. A host may ask
    // for many cells, so a stop reaches between them.
    for (int cell = static_cast<int>(target.images.size());
         cell < layout.m_nPagesPerSheet && !CurrentStop().stop_requested(); ++cell) {
        int owns = 0;
        // A cell without an image keeps its place, so the next image goes into the next cell.
        const QImage image =
            PrintableImage(callbacks.image(sheet, cell, ToKvxRect(extent), owns, callbacks.imageUserValue));
        if (!image.isNull())
            ownsImages = owns != 0;
        target.images.push_back(image);
        fetched.push_back(image);
    }
    return fetched;
}

QRect ToQRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// Each image framed in its cell, if the layout says so. The printer's painter takes the picture as it is, scaled
/// into the cell, so that no pixel of the page is lost on the way and a PDF holds the picture once, at its size.
void DrawSheetImages(CPrinterDC& printer, const CControllerSheet& sheet, const CRect& body)
{
    const CPrintPageLayout& layout = sheet.layout;
    CPrintPageLayout cells = layout;
    const CRect area = body.Inflated(-1, -1);
    cells.CalcCellSize(area);
    const std::int64_t count = std::int64_t{std::max(layout.m_nRows, 1)} * std::max(layout.m_nColumns, 1);
    // A host may give a sheet more images than it has cells; those beyond would print over the footer.
    const auto cellCount = static_cast<std::size_t>(std::clamp<std::int64_t>(layout.m_nPagesPerSheet, 1, count));
    for (std::size_t position = 0; position < std::min(sheet.images.size(), cellCount); ++position) {
        CRect cell = cells.GetCellRect(area, static_cast<int>(position));
        if (layout.m_bBorders) {
            printer.DC().FrameRect(cell, CBrush::Solid(Color::Black));
            cell = cell.Inflated(-1, -1);
        }
        const QImage& image = sheet.images[position];
        if (image.isNull() || cell.IsEmpty())
            continue;
        // A picture made for its cell, give or take the cells' rounding, keeps its pixels one to one.
        const CSize size{image.width(), image.height()};
        const CRect target = ShouldStretch(cell.Size(), size, count) ? cell : CRect::FromSize(cell.TopLeft(), size);
        QPainter& painter = printer.Painter();
        painter.save();
        painter.setClipRect(ToQRect(cell));
        painter.drawImage(ToQRect(target), image);
        painter.restore();
    }
}

void PrintSheetDirect(CPrinterDC& printer, const CPageCallbacks& callbacks, int sheet, CControllerSheet& target,
                      const CRect& page)
{
    CDC& dc = printer.DC();
    CPrintPageLayout& layout = target.layout;
    SheetArea area = MeasureSheet(printer, callbacks, sheet, layout, page);

    if (CallDraw(callbacks.header, printer, sheet, area.header, false) == 0)
        layout.DrawHeaderText(dc, area.header);

    if (!callbacks.cells.proc) {
        DrawSheetImages(printer, target, area.body);
    } else {
        const CRect cells = area.body.Inflated(-1, -1);
        layout.CalcCellSize(cells);
        // A host may ask for many cells, so a stop reaches between them.
        for (int index = 0; index < layout.m_nPagesPerSheet && !CurrentStop().stop_requested(); ++index) {
            CRect cell = layout.GetCellRect(cells, index);
            const CRect frame = cell;
            CallDraw(callbacks.cells, printer, sheet, cell, false);
            if (layout.m_bBorders)
                dc.FrameRect(frame, CBrush::Solid(Color::Black));
        }
    }

    if (CallDraw(callbacks.footer, printer, sheet, area.footer, false) == 0)
        layout.DrawFooterText(dc, area.footer);
}

/// The context of a printer that a record, the print dialog or the printer defaults name.
std::unique_ptr<CPrinterDC> ContextFor(const CPrintDialogSettings& settings)
{
    return settings.outputFile.isEmpty() ? CPrinterDC::ForPrinter(settings.device, settings.devMode)
                                         : CPrinterDC::ForFile(settings.outputFile, settings.devMode);
}

/// On this platform a document that the queue refuses at its end could as well not have started.
void TellFailedStart()
{
    HwndMessageBox(nullptr, Str::FailedToStartPrint, {.icon = BoxIcon::Error, .title = Str::AppTitle});
}

} // namespace

KvxRect ToKvxRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

CRect FromKvxRect(const KvxRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

int CPrintControllerJob::PrintPages(const CControllerRequest& request)
{
    m_state = ControllerState::Preparing;
    // Without a manager there is nothing to print.
    if (!request.pages)
        return m_state;
    CPageManData& pages = *request.pages;
    // The flag is the application's; what stops this run for good is its own stop.
    ClearUserAbort();
    m_sheetCount = pages.BuildSheets();
    if (m_sheetCount == 0)
        return m_state;

    CPrintInfo info;
    if (!DoPreparePrinting(info, request))
        return m_state;
    CPrinterDC& printer = *info.dialog.printerDC;
    OnBeginPrinting(printer, info);

    const QString title = request.documentName.isEmpty() ? QString(Str::UntitledDocument) : request.documentName;
    if (!printer.StartDoc(title)) {
        TellFailedStart();
        return m_state;
    }
    m_state = ControllerState::Printing;

    const auto clamp = [&info](unsigned page) { return std::clamp(page, info.GetMinPage(), info.GetMaxPage()); };
    const int from = static_cast<int>(clamp(info.GetFromPage()));
    const int to = static_cast<int>(clamp(info.GetToPage()));
    const int step = to < from ? -1 : 1;
    const int end = to == static_cast<int>(LastPrintPage) ? to : to + step;

    int sheet = from;
    // A page setup during the print may leave fewer sheets: the document ends with those printed.
    bool missing = false;
    while (sheet != end && !IsCancelled()) {
        request.progress.Post(PrintNotify::PagePrinted, static_cast<unsigned>(sheet - 1) & ProgressMask);
        info.currentPage = static_cast<unsigned>(sheet);
        std::shared_ptr<CControllerSheet> live;
        std::optional<CControllerSheet> copy = pages.CopySheet(sheet - 1, &live);
        if (!copy) {
            m_state = ControllerState::Failed;
            missing = true;
            break;
        }
        if (!printer.StartPage()) {
            m_state = ControllerState::Failed;
            break;
        }
        PrintSheet(printer, pages, sheet, *copy, live);
        if (!printer.EndPage()) {
            m_state = ControllerState::Failed;
            break;
        }
        sheet += step;
    }
    request.progress.Post(PrintNotify::PagePrinted, static_cast<unsigned>(sheet - 1) & ProgressMask);

    if (m_state == ControllerState::Printing || missing) {
        bool sent = false;
        {
            // Past its last sheet the print completes, whatever stops its run meanwhile.
            const CCurrentStop unstoppable{std::stop_token()};
            sent = printer.EndDoc();
        }
        if (!sent && !missing) {
            m_state = ControllerState::Failed;
            // A queue that refuses the job is told as a document that could not start; a file that could not be
            // written is not the printer's doing.
            if (!printer.IsFile())
                TellFailedStart();
        }
    } else {
        printer.AbortDoc();
    }

    pages.RemoveAllSheets();
    if (m_state == ControllerState::Printing)
        m_state = ControllerState::Completed;
    return m_state;
}

void CPrintControllerJob::OnBeginPrinting(CPrinterDC&, CPrintInfo& info)
{
    info.dialog.maxPage = static_cast<unsigned>(m_sheetCount);
    info.currentPage = FirstPrintPage;
}

bool CPrintControllerJob::DoPreparePrinting(CPrintInfo& info, const CControllerRequest& request)
{
    CPrintDialogSettings& settings = info.dialog;
    if (request.ask)
        return RunPrintDialog(nullptr, info) && settings.printerDC;
    if (request.printer) {
        settings.device = request.printer->m_strDevice;
        settings.port = request.printer->m_strPort;
        settings.devMode = request.printer->m_devMode;
        settings.printerDC = CPrinterList::CreatePrinterContext(*request.printer);
        return settings.printerDC != nullptr;
    }
    if (const std::optional<PrinterDefaults> defaults = GetPrinterDefaults()) {
        settings.device = defaults->device;
        settings.port = defaults->port;
        settings.devMode = defaults->mode;
    } else if (!RunPrintDialog(nullptr, info)) {
        return false;
    }
    if (!settings.printerDC)
        settings.printerDC = ContextFor(settings);
    return settings.printerDC != nullptr;
}

bool CPrintControllerJob::IsCancelled()
{
    const bool cancelled = CurrentStop().stop_requested() || IsUserAbort();
    if (cancelled)
        m_state = ControllerState::Cancelled;
    return cancelled;
}

void CPrintControllerJob::PrintSheet(CPrinterDC& printer, CPageManData& pages, int sheet, CControllerSheet& copy,
                                     const std::shared_ptr<CControllerSheet>& live)
{
    // What the host changes from here on reaches the next sheet.
    const CPageCallbacks callbacks = pages.Callbacks();
    CPrintPageLayout& layout = copy.layout;
    if (layout.m_nPageNumber == -1)
        layout.m_nPageNumber = sheet;
    const CRect page = printer.DC().DPtoLP(CRect::FromSize({0, 0}, printer.DeviceSize()));
    SelectLayoutFont(printer.DC(), layout);

    bool ownsImages = copy.ownsImages;
    std::vector<QImage> fetched;
    if (static_cast<int>(copy.images.size()) < layout.m_nPagesPerSheet)
        fetched = FetchSheetImages(printer, callbacks, sheet, copy, page, ownsImages);
    PrintSheetDirect(printer, callbacks, sheet, copy, page);
    pages.KeepPrinted(live, fetched, ownsImages);
}

} // namespace kvx
