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

/// Runs a drawing callback on the open page, with the painter as the callback found it each time. 0 without one.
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
std::vector<std::shared_ptr<const CBitmap>> FetchSheetImages(CPrinterDC& printer, const CPageCallbacks& callbacks,
                                                             int sheet, CPrintPageLayout& layout, const CRect& page,
                                                             bool& ownsImages)
{
    std::vector<std::shared_ptr<const CBitmap>> fetched;
    if (!callbacks.image)
        return fetched;
    const SheetArea area = MeasureSheet(printer, callbacks, sheet, layout, page);
    const CRect extent = layout.GetCellExtent(area.body);
    if (extent.IsEmpty())
        return fetched;
    // The images that the sheet holds already, from the host's SetPrintImage, fill the first cells.
    for (int cell = static_cast<int>(layout.m_listImages.size()); cell < layout.m_nPagesPerSheet; ++cell) {
        int owns = 0;
        const QImage image = callbacks.image(sheet, cell, ToKvxRect(extent), owns, callbacks.imageUserValue);
        // A cell without an image keeps its place, so the next image goes into the next cell.
        std::shared_ptr<const CBitmap> bitmap;
        if (!image.isNull()) {
            bitmap = std::make_shared<const CBitmap>(CBitmap::FromImage(image));
            ownsImages = owns != 0;
        }
        layout.AddPageImage(bitmap);
        fetched.push_back(std::move(bitmap));
    }
    return fetched;
}

void PrintSheetDirect(CPrinterDC& printer, const CPageCallbacks& callbacks, int sheet, CPrintPageLayout& layout,
                      const CRect& page)
{
    CDC& dc = printer.DC();
    SheetArea area = MeasureSheet(printer, callbacks, sheet, layout, page);

    if (CallDraw(callbacks.header, printer, sheet, area.header, false) == 0)
        layout.DrawHeaderText(dc, area.header);

    if (!callbacks.cells.proc) {
        layout.DrawPageImages(dc, area.body);
    } else {
        const CRect cells = area.body.Inflated(-1, -1);
        layout.CalcCellSize(cells);
        for (int index = 0; index < layout.m_nPagesPerSheet; ++index) {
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
    while (sheet != end && !IsCancelled()) {
        request.progress.Post(PrintNotify::PagePrinted, static_cast<unsigned>(sheet - 1) & ProgressMask);
        info.currentPage = static_cast<unsigned>(sheet);
        if (!printer.StartPage()) {
            m_state = ControllerState::Failed;
            break;
        }
        if (!PrintSheet(printer, pages, sheet))
            break;
        if (!printer.EndPage()) {
            m_state = ControllerState::Failed;
            break;
        }
        sheet += step;
    }
    request.progress.Post(PrintNotify::PagePrinted, static_cast<unsigned>(sheet - 1) & ProgressMask);

    if (m_state == ControllerState::Printing) {
        bool sent = false;
        {
            // Past its last sheet the print completes, whatever stops its run meanwhile.
            const CCurrentStop unstoppable{std::stop_token()};
            sent = printer.EndDoc();
        }
        if (!sent) {
            m_state = ControllerState::Failed;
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

bool CPrintControllerJob::PrintSheet(CPrinterDC& printer, CPageManData& pages, int sheet)
{
    std::shared_ptr<CControllerSheet> live;
    std::optional<CControllerSheet> copy = pages.CopySheet(sheet - 1, &live);
    if (!copy) {
        m_state = ControllerState::Failed;
        return false;
    }
    // What the host changes from here on reaches the next sheet.
    const CPageCallbacks callbacks = pages.Callbacks();
    CPrintPageLayout& layout = copy->layout;
    if (layout.m_nPageNumber == -1)
        layout.m_nPageNumber = sheet;
    const CRect page = printer.DC().DPtoLP(CRect::FromSize({0, 0}, printer.DeviceSize()));
    SelectLayoutFont(printer.DC(), layout);

    bool ownsImages = copy->ownsImages;
    std::vector<std::shared_ptr<const CBitmap>> fetched;
    if (static_cast<int>(layout.m_listImages.size()) < layout.m_nPagesPerSheet)
        fetched = FetchSheetImages(printer, callbacks, sheet, layout, page, ownsImages);
    PrintSheetDirect(printer, callbacks, sheet, layout, page);
    pages.KeepPrinted(live, fetched, ownsImages);
    return true;
}

} // namespace kvx
