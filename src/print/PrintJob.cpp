/*
 * Drives a print run from finding a printer to sending or dropping its document. StartDoc obtains
 * a printer context through SetupNamedPrinter or SetupPrinterFromDialog, keeps it inside the job's
 * own print information and opens the document; StartPage, the drawing calls and EndPage then work
 * on it until EndDoc. BeginPrinting instead borrows a preview's information and leaves m_pPrinter
 * null, so the same calls only draw. m_nState ties the steps together: a failing or cancelled step
 * records itself there, and EndDoc decides from it whether to send, abort or report. A small
 * helper keeps the printing dialog on the user-interface thread while the job itself may run on a
 * worker.
 */
#include "print/PrintJob.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"
#include "platform/print/PrinterDC.h"
#include "platform/window/GuiThread.h"
#include "platform/window/Messaging.h"
#include "print/PageLayout.h"
#include "print/PrintDialog.h"
#include "print/PrinterDefaults.h"
#include "print/PrinterList.h"
#include "print/PrintingDialog.h"
#include "print/UserAbort.h"
#include "print/setup/BlitBitmap.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <atomic>

namespace kvx {
namespace {

/// A document's title is cut to this, as a spooler keeps it.
constexpr int TitleLength = 31;

/// Runs `call` now on the user-interface thread, or there as soon as it comes to it.
void OnGuiThread(std::function<void()> call)
{
    if (IsGuiThread())
        call();
    else
        PostToGuiThread(std::move(call));
}

/// Notices that the application has been told to quit, which ends a print run as a cancel does.
class QuitWatch : public QObject {
public:
    static bool Quitting()
    {
        // The filter is installed on the first call. Its one caller, PrintAbortProc, asks only on
        // the user-interface thread, where the application object lives, as Qt requires of an
        // event filter. The application owns it as its parent.
        static QuitWatch* const watch = [] {
            auto* created = new QuitWatch;
            created->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return watch->m_quitting || QCoreApplication::closingDown();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            m_quitting = true;
        // The event is only observed; returning true would swallow the quit.
        return false;
    }

    bool m_quitting = false;
};

// Page 0 within 1 to 10 gives 1, and page 12 gives 10.
unsigned ClampPage(unsigned page, unsigned lowest, unsigned highest)
{
    return page < lowest ? lowest : page > highest ? highest : page;
}

/// The printer defaults into the dialog's settings; false when there are none.
bool TakePrinterDefaults(CPrintDialogSettings& settings)
{
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    // Without defaults the settings stay untouched, so the dialog that the caller falls back on
    // still starts from them.
    if (!defaults)
        return false;
    settings.device = defaults->device;
    settings.port = defaults->port;
    // A file name left from an earlier choice would make PreparePrinter open a file instead of the
    // default queue.
    settings.outputFile.clear();
    settings.devMode = defaults->mode;
    // Dropping the old context makes PreparePrinter create one that matches the new device and
    // mode.
    settings.printerDC.reset();
    return true;
}

} // namespace

// Both ways must end with a context in the settings. The print dialog is expected to make its own
// on the first way; on the second, one is made here if neither the defaults nor the fallback
// dialog left any.
bool PreparePrinter(QWidget* owner, CPrintInfo& info, bool usePrintDialog)
{
    CPrintDialogSettings& settings = info.dialog;
    if (!info.preview) {
        settings.fromPage = settings.minPage;
        settings.toPage = settings.maxPage;
    }
    if (!info.preview && usePrintDialog) {
        if (!RunPrintDialog(owner, info))
            return false;
    } else {
        if (!TakePrinterDefaults(settings) && !RunPrintDialog(owner, info))
            return false;
        if (!settings.printerDC) {
            settings.printerDC = settings.outputFile.isEmpty()
                                     ? CPrinterDC::ForPrinter(settings.device, settings.devMode)
                                     : CPrinterDC::ForFile(settings.outputFile, settings.devMode);
        }
        if (!settings.printerDC)
            return false;
        // The fallback dialog may have narrowed the range, but this way takes all pages.
        settings.fromPage = settings.minPage;
        settings.toPage = settings.maxPage;
    }
    return settings.printerDC != nullptr;
}

bool CJobPrintInfo::Init(QWidget* parent)
{
    m_parent = parent;
    // Assigning fresh settings also destroys a printer context that the old ones owned, so
    // pointers to it end here.
    dialog = CPrintDialogSettings();
    dialog.minPage = FirstPrintPage;
    dialog.maxPage = LastPrintPage;
    currentPage = FirstPrintPage;
    preview = false;
    continuePrinting = true;
    return true;
}

/// The printing dialog of a job, which lives on the user-interface thread whichever thread the job runs on. There
/// it is application-modal, since the page loop lets events through; beside a worker it is not, and the worker
/// never touches it.
class CPrintJob::PrintingDialogLink {
public:
    PrintingDialogLink(QWidget* owner, bool disableOwner, const QString& document, const QString& device,
                       const QString& destination)
    {
        // Taken before the call is handed over: inside the call the thread is the user-interface
        // thread in either case, and a worker's dialog would become modal too.
        const bool onGuiThread = IsGuiThread();
        // The call may run after the link or the owner is gone. It therefore shares the Windows
        // block and holds the owner through a QPointer, and does not capture the link itself.
        OnGuiThread([dialog = m_dialog, owner = QPointer<QWidget>(owner), disableOwner, document, device, destination,
                     onGuiThread] {
            // Only an owner that was enabled is remembered, so the destructor does not enable a
            // window that somebody else had disabled.
            if (disableOwner && owner && owner->isEnabled()) {
                owner->setEnabled(false);
                dialog->disabledOwner = owner;
            }
            dialog->window = new CPrintingDialog(owner, document, device, destination);
            if (onGuiThread)
                dialog->window->setWindowModality(Qt::ApplicationModal);
            dialog->window->show();
            // Paints at once, since a page loop on this thread may be long in coming back to the
            // event loop.
            dialog->window->repaint();
        });
    }

    ~PrintingDialogLink()
    {
        // The window may have been destroyed already; its QPointer is then null and the delete
        // does nothing.
        OnGuiThread([dialog = m_dialog] {
            delete dialog->window.data();
            if (dialog->disabledOwner)
                dialog->disabledOwner->setEnabled(true);
        });
    }

    // A copy would share the same dialog, and the first one destroyed would close it for both.
    PrintingDialogLink(const PrintingDialogLink&) = delete;
    PrintingDialogLink& operator=(const PrintingDialogLink&) = delete;

    void SetStatusText(const QString& text)
    {
        OnGuiThread([dialog = m_dialog, text] {
            if (dialog->window)
                dialog->window->SetStatusText(text);
        });
    }

private:
    /// Only the user-interface thread looks inside.
    struct Windows {
        QPointer<CPrintingDialog> window;
        QPointer<QWidget> disabledOwner;
    };

    std::shared_ptr<Windows> m_dialog = std::make_shared<Windows>();
};

CPrintJob::CPrintJob() = default;

CPrintJob::~CPrintJob()
{
    ClosePrinting();
}

void CPrintJob::OnBeginPrinting(CDC&, CPrintInfo& info)
{
    info.currentPage = FirstPrintPage;
}

// Takes effect at the next PrepareDC, so it belongs before StartDoc if the first page rectangle is
// to be in these units. PrepareDC tells only 0 from other modes.
int CPrintJob::SetMapping(int mapMode, CSize windowExtent)
{
    m_nMapMode = mapMode;
    m_sizeWindowExt = windowExtent;
    return 1;
}

CDC& CPrintJob::GetPrinterDC()
{
    return m_pDC ? *m_pDC : m_detachedDC;
}

bool CPrintJob::StartDoc(const QString& documentName, QWidget* owner)
{
    m_hWndOwner = owner;
    m_nState = JobState::Idle;
    ResetRects();

    // A name that cannot be found or opened is no failure yet; the dialog or the defaults get
    // their turn.
    CPrinterDC* printer = m_strDevice.isEmpty() ? nullptr : SetupNamedPrinter();
    if (!printer)
        printer = SetupPrinterFromDialog();
    if (!printer) {
        ClosePrinting();
        return false;
    }

    // The context is attached before the hook runs, so that a subclass can already use
    // GetPrinterDC there.
    m_pPrinter = printer;
    m_pDC = &printer->DC();
    OnBeginPrinting(*m_pDC, *m_pPrintInfo);
    // A subclass may have put another printer into the information.
    m_pPrinter = printer = m_pPrintInfo->dialog.printerDC.get();
    if (!printer) {
        FailDocument();
        return false;
    }
    m_pDC = &printer->DC();

    // The print dialog asks for a file itself, and the context carries it.
    const QString title = documentName.left(TitleLength);
    const QString destination = printer->IsFile()
                                    ? Str::PrintingDialogToFile.Format(QFileInfo(printer->OutputFile()).fileName())
                                    : Str::PrintingDialogOnPort.Format(m_strPort);

    // The cancel flag outlives a job; one left from an earlier run would end this one at its first
    // check. It is cleared before the dialog appears, so that a cancel made there is not lost.
    ClearUserAbort();
    if (m_bShowPrintingDialog) {
        m_pPrintingDialog =
            std::make_unique<PrintingDialogLink>(m_hWndOwner, m_bDisableOwner, title, m_strDevice, destination);
    }

    if (!printer->StartDoc(title)) {
        FailDocument();
        return false;
    }
    m_nState = JobState::Printing;
    // Mapping first, rectangle second: with both done here, CalcTextRect and SetBandRect can
    // measure the bands before the first sheet is opened.
    PrepareDC(*m_pDC, m_pPrintInfo);
    SetPageRect();
    TakeRange(false);
    return true;
}

bool CPrintJob::BeginPrinting(CPrintInfo& info, CDC& dc)
{
    m_nState = JobState::Idle;
    ResetRects();
    m_pPrintInfo = &info;
    // A preview that has its printer already is not asked again for every sheet.
    if (!info.dialog.printerDC && !DoPreparePrinting(info)) {
        m_nState = JobState::Failed;
        return false;
    }
    // With no printer here, EndPage and EndDoc have no device document to touch, even though the
    // borrowed information may carry a printer context.
    m_pPrinter = nullptr;
    m_pDC = &dc;
    m_nState = JobState::Attached;
    m_rectPage = info.drawRect;
    TakeRange(true);
    return true;
}

bool CPrintJob::StartPage()
{
    if (!m_pPrintInfo || (m_nState != JobState::Printing && m_nState != JobState::Attached))
        return false;
    if (!m_pPrintInfo->preview) {
        // The cast lets a backward run count down by unsigned wrap-around: page 5 plus 0xFFFFFFFF
        // is 4.
        m_pPrintInfo->currentPage += static_cast<unsigned>(m_nDirection);
        PrepareDC(*m_pDC, m_pPrintInfo);
        SetPageRect();
        if (m_nState == JobState::Printing) {
            // A cancel is caught before a sheet is opened on the device. m_bPageStarted then stays
            // false, so EndPage has nothing to close.
            if (!PrintAbortProc())
                return false;
            if (!m_pPrinter->StartPage()) {
                m_nState = JobState::Failed;
                return false;
            }
        }
        // A new sheet has the device's own mapping again.
        PrepareDC(*m_pDC, m_pPrintInfo);
    } else if (m_nMapMode != 0) {
        // A preview's sheet is mapped as the printed one, so that it shows the same weights.
        PrepareDC(*m_pDC, m_pPrintInfo);
        // Replaces the rectangle taken from the preview with one in the mapping's units, which
        // bands and cells are computed in.
        SetPageRect();
    }
    m_bPageStarted = true;
    return true;
}

bool CPrintJob::EndPage()
{
    bool ended = true;
    if (m_bPageStarted && m_nState == JobState::Printing) {
        if (!m_pPrinter->EndPage()) {
            m_nState = JobState::Failed;
            ended = false;
        }
        // The check comes first in the expression so that it runs even after a device failure. It
        // leaves the state Failed then, because it turns only Printing into Cancelled.
        ended = PrintAbortProc() && ended;
    }
    m_bPageStarted = false;
    return ended;
}

bool CPrintJob::EndDoc()
{
    // Closes a sheet left open. The result can be dropped, since a failure or cancel is in
    // m_nState, which is examined next.
    if (m_bPageStarted && m_nState == JobState::Printing)
        EndPage();

    bool sent = m_nState == JobState::Attached;
    // IsAborted is asked besides the state because a cancel or stop can arrive after the last
    // sheet's check.
    if (m_nState == JobState::Printing && !IsAborted()) {
        if (!m_pPrinter->EndDoc()) {
            FailDocument();
            return false;
        }
        sent = true;
    } else if (m_nState == JobState::Failed && m_pPrinter) {
        // A sheet that the device could not take: the user hears of it as of a document that could not start.
        m_pPrinter->AbortDoc();
        FailDocument();
        return false;
    } else if (m_pPrinter) {
        m_pPrinter->AbortDoc();
    }
    ClosePrinting();
    return sent;
}

// The header band takes the text's bottom as a position, so its rectangle must be measured from
// the sheet's top, as CalcTextRect gives it; for the footer only the height counts. On a sheet
// from 0 to 1000, text 40 high gives a header from 0 to 42 and a footer from 958 to 1000.
void CPrintJob::SetBandRect(const CRect& textRect, bool header)
{
    constexpr int BandGap = 2;
    if (header) {
        m_rectHeader = m_rectPage;
        m_rectHeader.bottom = textRect.bottom + BandGap;
    } else {
        m_rectFooter = m_rectPage;
        m_rectFooter.top = m_rectPage.bottom - textRect.Height() - BandGap;
    }
}

CRect CPrintJob::GetRect(int code) const
{
    switch (code) {
    case JobRect::Body:
        return GetBodyRect();
    case JobRect::Header:
        return m_rectHeader;
    case JobRect::Footer:
        return m_rectFooter;
    default:
        return m_rectPage;
    }
}

CRect CPrintJob::GetBodyRect() const
{
    CRect body = m_rectPage;
    if (!body.IsEmpty()) {
        if (!m_rectHeader.IsEmpty())
            body.top = m_rectHeader.bottom;
        if (!m_rectFooter.IsEmpty())
            body.bottom = m_rectFooter.top;
    }
    return body.Inflated(-2, -2);
}

CRect CPrintJob::CalcTextRect(const QString& text)
{
    if (m_nState != JobState::Printing && m_nState != JobState::Attached)
        return {};
    // DrawText may change the rectangle it measures with, so it gets a copy and only the returned
    // height is used.
    CRect measured = m_rectPage;
    const int height = GetPrinterDC().DrawText(text, measured, DT_CALCRECT);
    CRect rect = m_rectPage;
    rect.bottom = rect.top + height;
    return rect;
}

// In a 300 by 200 rectangle at 0,0 with 3 columns and 2 rows, index 4 is column 1, row 1: a 100 by
// 100 cell at 100,100 before shrinking. Integer division leaves any remainder unused at the right
// and bottom.
CRect CPrintJob::GetCellRect(int index, int columns, int rows, const CRect& rect)
{
    if (rect.IsEmpty())
        return {};
    // A host may give no columns or rows at all.
    const int across = std::max(columns, 1);
    const int down = std::max(rows, 1);
    const int width = rect.Width() / across;
    const int height = rect.Height() / down;
    const int column = index % across;
    const int row = index / across;
    const CPoint corner{rect.left + column * width, rect.top + row * height};
    return CRect::FromSize(corner, {width, height}).Inflated(-2, -2);
}

// Tries the full width first and falls back to the full height. A 210 by 297 page in a 1000 by
// 1000 area with equal resolutions would need a height of 1414, so it becomes 707 by 1000, moved
// right by 146. The resolutions correct for pixels that are not square.
CRect CPrintJob::FitPageRect(const CDC& dc, CSize page, const CRect& area)
{
    // A page without a size has no proportions, and would divide by zero below.
    if (page.cx == 0 || page.cy == 0)
        return area;
    const double across = dc.PixelsPerInch().cx;
    const double down = dc.PixelsPerInch().cy;
    const int areaWidth = area.Width();
    const int areaHeight = area.Height();
    int width = areaWidth;
    auto height = static_cast<int>(static_cast<double>(page.cy) * areaWidth * down / (page.cx * across));
    if (height > areaHeight) {
        height = areaHeight;
        width = static_cast<int>(static_cast<double>(page.cx) * areaHeight * across / (page.cy * down));
    }
    CPoint corner = area.TopLeft();
    if (width < areaWidth)
        corner.x += (areaWidth - width) / 2;
    if (height < areaHeight)
        corner.y += (areaHeight - height) / 2;
    return CRect::FromSize(corner, {width, height});
}

int CPrintJob::DrawText(const QString& text, const CRect& rect, DrawTextFormat format, const CFont* font)
{
    CDC& dc = GetPrinterDC();
    std::optional<CFont> previous;
    // SelectFont hands back the font it replaces, which is selected again afterwards so that the
    // caller's choice survives.
    if (font)
        previous = dc.SelectFont(*font);
    CRect drawn = rect;
    const int height = dc.DrawText(text, drawn, format);
    if (previous)
        dc.SelectFont(*previous);
    return height;
}

int CPrintJob::DrawFrame(const CRect& rect)
{
    // Opens the sheet without StartPage's page count or page rectangle. A device failure is only
    // recorded, for EndDoc to report.
    if (!m_bPageStarted) {
        if (m_nState == JobState::Printing && !m_pPrinter->StartPage())
            m_nState = JobState::Failed;
        PrepareDC(GetPrinterDC(), nullptr);
        m_bPageStarted = true;
    }
    // Called for its effects: pending events run, and a cancel reaches m_nState. The frame is
    // drawn either way.
    static_cast<void>(PrintAbortProc());
    CDC& dc = GetPrinterDC();
    const CBrush black = CBrush::Solid(Color::Black);
    const CRect outer = rect.Normalized();
    const CSize unit = dc.LPtoDP(CSize{1, 1});
    // The frame is one unit of the sheet's mapping wide, as the gaps and insets beside it are, and never thinner than
    // the printer's finest line.
    if (unit.cx == 0 || unit.cy == 0 || outer.Width() <= 2 || outer.Height() <= 2) {
        dc.FrameRect(outer, black);
        return 1;
    }
    // Top and bottom own the corners, so no two sides overlap. For 0,0,10,5 the sides are
    // 0,0,10,1, then 0,4,10,5, then 0,1,1,4 and 9,1,10,4.
    for (const CRect& side : {CRect{outer.left, outer.top, outer.right, outer.top + 1},
                              CRect{outer.left, outer.bottom - 1, outer.right, outer.bottom},
                              CRect{outer.left, outer.top + 1, outer.left + 1, outer.bottom - 1},
                              CRect{outer.right - 1, outer.top + 1, outer.right, outer.bottom - 1}})
        dc.FillRect(side, black);
    return 1;
}

bool CPrintJob::PrintBitmap(const CBitmap& bitmap, const CRect& rect)
{
    if (!PrintAbortProc() || IsAborted()) {
        // Also covers an attached job, whose state PrintAbortProc leaves alone; EndDoc then
        // returns false.
        m_nState = JobState::Cancelled;
        return false;
    }
    return DrawBitmap(GetPrinterDC(), rect, {}, bitmap, true);
}

bool CPrintJob::DrawBitmap(CDC& dc, const CRect& target, CRect source, const CBitmap& bitmap, bool allowStretch) const
{
    if (target.IsEmpty())
        return false;
    // The cells of this size that would fill the page.
    const std::int64_t across = std::max(m_rectPage.Width() / target.Width(), 1);
    const std::int64_t down = std::max(m_rectPage.Height() / target.Height(), 1);
    return BlitBitmap(dc, target, source, bitmap,
                      allowStretch && ShouldStretch(target.Size(), BlitSource(source, bitmap).Size(), across * down));
}

void CPrintJob::SetStatusText(const QString& text)
{
    if (m_pPrintingDialog)
        m_pPrintingDialog->SetStatusText(text);
}

bool CPrintJob::IsUserAbort() const
{
    // The qualification picks the free function; without it the method would call itself.
    return kvx::IsUserAbort();
}

bool CPrintJob::IsAborted() const
{
    return kvx::IsUserAbort() || CurrentStop().stop_requested();
}

bool CPrintJob::PrintAbortProc()
{
    bool goOn = false;
    if (!IsGuiThread()) {
        // A worker only looks: its printing dialog, if any, is the user-interface thread's.
        goOn = !IsAborted();
    } else {
        // Without its printing dialog to take the user's input, a loop on the user-interface thread lets none
        // through: the user could close the document that it prints, or print again in the middle.
        const auto events = m_pPrintingDialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        if (!kvx::IsUserAbort())
            QCoreApplication::processEvents(events);
        // Asked again after the events have run, since one of them may have been the user's
        // cancel.
        goOn = !kvx::IsUserAbort() && !QuitWatch::Quitting();
    }
    // Whatever ended the run, a quitting application among them, it ends as a cancel: EndDoc sends nothing.
    if (!goOn && m_nState == JobState::Printing)
        m_nState = JobState::Cancelled;
    return goOn;
}

CPrinterDC* CPrintJob::SetupNamedPrinter()
{
    if (m_strDevice.isEmpty())
        return nullptr;
    CPrinterList printers;
    if (printers.EnumPrinters(PrinterEnum::Local | PrinterEnum::Connections) == 0)
        return nullptr;
    const CPrinterRecord* found = !m_strDriver.isEmpty() && !m_strPort.isEmpty()
                                      ? printers.FindByNames(m_strDevice, m_strDriver, m_strPort)
                                      : printers.FindByDevice(m_strDevice);
    if (!found)
        return nullptr;
    // A copy, because the orientation is changed in it and the list's record is const.
    CPrinterRecord printer = *found;
    SetOrientation(printer.m_devMode);
    std::unique_ptr<CPrinterDC> context = CPrinterList::CreatePrinterContext(printer);
    if (!context)
        return nullptr;

    // The old information is released only now that the new context exists, so a failure above
    // leaves it in place.
    ReleasePrintInfo();
    m_ownPrintInfo = std::make_unique<CJobPrintInfo>();
    m_ownPrintInfo->Init(m_hWndOwner);
    m_pPrintInfo = m_ownPrintInfo.get();
    CPrintDialogSettings& settings = m_ownPrintInfo->dialog;
    settings.device = printer.m_strDevice;
    settings.port = printer.m_strPort;
    settings.devMode = printer.m_devMode;
    settings.fromPage = settings.minPage;
    settings.toPage = settings.maxPage;
    settings.printerDC = std::move(context);
    m_strDevice = printer.m_strDevice;
    m_strPort = printer.m_strPort;
    // The information owns the context; this pointer ends with ReleasePrintInfo.
    return settings.printerDC.get();
}

CPrinterDC* CPrintJob::SetupPrinterFromDialog()
{
    ReleasePrintInfo();
    m_ownPrintInfo = std::make_unique<CJobPrintInfo>();
    m_ownPrintInfo->Init(m_hWndOwner);
    m_pPrintInfo = m_ownPrintInfo.get();
    if (!DoPreparePrinting(*m_ownPrintInfo))
        return nullptr;
    // With the names kept, a later StartDoc on this job looks for this queue first. A file has an
    // empty device name, so it leads to the dialog or the defaults again.
    m_strDevice = m_ownPrintInfo->dialog.device;
    m_strPort = m_ownPrintInfo->dialog.port;
    return m_ownPrintInfo->dialog.printerDC.get();
}

bool CPrintJob::DoPreparePrinting(CPrintInfo& info)
{
    return PreparePrinter(m_hWndOwner, info, m_bUsePrintDialog);
}

void CPrintJob::SetOrientation(DevMode& mode) const
{
    mode.orientation = m_bPortrait ? DevMode::Portrait : DevMode::Landscape;
}

// Passing null applies the mapping alone and leaves continuePrinting as it is. With an open end
// (0xFFFF) a run continues only while on page 1, unless other code sets the flag again.
void CPrintJob::PrepareDC(CDC& dc, CPrintInfo* info)
{
    if (info)
        info->continuePrinting = info->GetMaxPage() != LastPrintPage || info->currentPage == FirstPrintPage;
    if (m_nMapMode == 0)
        return;
    if (m_sizeWindowExt.cx > 0 && m_sizeWindowExt.cy > 0)
        dc.SetWindowExt(m_sizeWindowExt);
    // The window extent now spans the whole device area: 2100 by 2970 units on 4200 by 5940 pixels
    // make a unit 2 pixels.
    dc.SetViewportExt(dc.DeviceSize());
    dc.SetViewportOrg({0, 0});
}

// Needs PrepareDC first, as the conversion uses the context's current mapping.
void CPrintJob::SetPageRect()
{
    const CRect device = CRect::FromSize({0, 0}, m_pDC->DeviceSize());
    m_rectPage = m_pDC->DPtoLP(device);
    m_pPrintInfo->drawRect = m_rectPage;
}

void CPrintJob::TakeRange(bool backwardsWhenToIsLess)
{
    const CPrintDialogSettings& settings = m_pPrintInfo->dialog;
    // Clamping precedes the comparison: 8 to 20 in a document of 1 to 5 becomes 5 to 5, a forward
    // run.
    m_nToPage = ClampPage(settings.toPage, settings.minPage, settings.maxPage);
    m_nFromPage = ClampPage(settings.fromPage, settings.minPage, settings.maxPage);
    const bool backwards = backwardsWhenToIsLess ? m_nToPage < m_nFromPage : m_nFromPage > m_nToPage;
    m_nDirection = backwards ? -1 : 1;
    // The end becomes exclusive: 1 to 10 stores 11, and 5 to 3 stores 2 with direction -1. An open
    // end stays 0xFFFF, so it can still be recognised.
    if (m_nToPage != LastPrintPage)
        m_nToPage += static_cast<unsigned>(m_nDirection);
}

void CPrintJob::ReleasePrintInfo()
{
    // A preview's borrowed information is not the job's to drop, so the pointer is cleared only
    // when it points at the job's own.
    if (m_pPrintInfo == m_ownPrintInfo.get())
        m_pPrintInfo = nullptr;
    m_ownPrintInfo.reset();
}

void CPrintJob::ClosePrinting()
{
    m_pPrintingDialog.reset();
    // These point into the print information, so they are cleared before it is released below.
    m_pPrinter = nullptr;
    m_pDC = nullptr;
    m_bPageStarted = false;
    m_nState = JobState::Closed;
    if (m_ownPrintInfo)
        ReleasePrintInfo();
}

void CPrintJob::ResetRects()
{
    // Bands left from an earlier run would otherwise cut into this run's body rectangle.
    m_rectPage = {};
    m_rectHeader = {};
    m_rectFooter = {};
}

void CPrintJob::FailDocument()
{
    // Closing comes first, so that the printing dialog is dismissed before the message. It also
    // sets Closed, which is why Failed is set after it.
    ClosePrinting();
    m_nState = JobState::Failed;
    HwndMessageBox(m_hWndOwner, Str::FailedToStartPrint, {.icon = BoxIcon::Error, .title = Str::AppTitle});
}

} // namespace kvx
