#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/DC.h"
#include "print/PrintInfo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace kvx {

class CBitmap;
struct CFont;
class CPrinterDC;
class CPrintingDialog;

/// The print information that a job makes for itself when it finds or asks for its printer.
class CJobPrintInfo : public CPrintInfo {
public:
    virtual ~CJobPrintInfo() = default;

    /// Starts afresh: no printer, pages 1 to 0xFFFF, current page 1, not in preview, to be continued. True.
    bool Init(QWidget* parent);

    /// The owner of the print dialog.
    QPointer<QWidget> m_parent;
};

/// Finds the printer of a run and puts its context into the information. A print asks through the print dialog when
/// `usePrintDialog` says so, and takes the whole range; a preview, or a print that is not to ask, takes the printer
/// defaults, and asks only when there are none. False when no printer could be had or the dialog was cancelled.
[[nodiscard]] bool PreparePrinter(QWidget* owner, CPrintInfo& info, bool usePrintDialog);

/// The states of a job.
namespace JobState {
inline constexpr int Idle = 0;
/// The document is open on a printer or a file; pages and the document are really started and ended.
inline constexpr int Printing = 1;
/// The user cancelled: EndDoc sends nothing.
inline constexpr int Cancelled = 2;
/// The document could not be started or did not reach the printer: EndDoc sends nothing.
inline constexpr int Failed = 3;
/// The printer context is let go and the printing dialog is gone.
inline constexpr int Closed = 4;
/// Attached to a run that a preview drives: the job only draws.
inline constexpr int Attached = 5;
} // namespace JobState

/// GetRect's selectors.
namespace JobRect {
inline constexpr int Page = 0;
inline constexpr int Body = 1;
inline constexpr int Header = 2;
inline constexpr int Footer = 3;
} // namespace JobRect

/// The mapping that maps a window extent onto the printable area (MM_ANISOTROPIC).
inline constexpr int MappingToPrintableArea = 8;

/// The printer side of a print run: finds or asks for the printer, owns its context and the print information,
/// starts and ends the document and its sheets, keeps the sheet's rectangle with its header and footer bands, maps
/// the caller's units onto the printable area, and draws texts, frames and bitmaps.
///
/// A run that the program drives: set the fields and SetMapping, StartDoc, the bands (measured with CalcTextRect or a
/// header band's height) by SetBandRect, then StartPage, drawing, EndPage for each sheet, and EndDoc. A run that a
/// preview drives: BeginPrinting, then the sheets and EndDoc, which start and end nothing on the device.
///
/// Nothing reaches the printer before EndDoc, which sends the document only when the run was neither cancelled nor
/// stopped nor failed. The job belongs to one thread at a time: the user-interface thread, or a print worker, whose
/// dialogs and message boxes the user-interface thread shows for it.
class CPrintJob {
public:
    CPrintJob();
    virtual ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    /// Runs once the printer context is attached, before the document starts. Sets the current page to 1. One that
    /// puts another printer context into the information prints there.
    virtual void OnBeginPrinting(CDC& dc, CPrintInfo& info);

    // Setting up

    /// The mapping that each sheet gets: MappingToPrintableArea with the size that fills the printable area, or 0 to
    /// leave the context's own. Returns 1.
    int SetMapping(int mapMode, CSize windowExtent);
    /// The context to draw on; one that draws nowhere while no printer is attached.
    [[nodiscard]] CDC& GetPrinterDC();

    // A run that the program drives

    /// Finds the printer: the one named by m_strDevice (with m_strDriver and m_strPort when both are set), else the
    /// print dialog or the printer defaults, as m_bUsePrintDialog says. Then starts the document under the first 31
    /// characters of `documentName`. False after a cancelled dialog, with no message, or when the document cannot
    /// start, with one.
    [[nodiscard]] bool StartDoc(const QString& documentName, QWidget* owner);
    /// Opens the next sheet. False when the device failed or the run has been cancelled or stopped.
    [[nodiscard]] bool StartPage();
    /// Closes the open sheet. False when the device failed or the run has been cancelled or stopped.
    bool EndPage();
    /// Sends the document to the printer or the file, unless the run was cancelled, stopped or failed, and closes the
    /// printing dialog. False, after the message, when the printer or the file did not take the document.
    bool EndDoc();

    // A run that a preview drives

    /// Borrows the preview's information: its printer context when it carries one, else the printer defaults or the
    /// print dialog. `dc` is what the preview draws on. False when no printer could be had.
    [[nodiscard]] bool BeginPrinting(CPrintInfo& info, CDC& dc);

    // The sheet

    /// A band whose height is `textRect`'s: the header band from the sheet's top, or the footer band at its bottom.
    void SetBandRect(const CRect& textRect, bool header);
    /// `code` as JobRect; any other code gives the sheet.
    [[nodiscard]] CRect GetRect(int code) const;
    /// The sheet less its bands, shrunk by 2.
    [[nodiscard]] CRect GetBodyRect() const;
    /// The sheet's width with the height that `text` needs there; empty when nothing prints.
    [[nodiscard]] CRect CalcTextRect(const QString& text);
    /// Cell `index` of a grid of equal cells over `rect`, row by row, shrunk by 2. Columns and rows below 1 count as 1.
    [[nodiscard]] static CRect GetCellRect(int index, int columns, int rows, const CRect& rect);
    /// The largest rectangle of the page's proportions, as the device's pixels show them, centred in `area`.
    [[nodiscard]] static CRect FitPageRect(const CDC& dc, CSize page, const CRect& area);

    // Drawing on the sheet

    /// Draws with `font` when one is given. Returns the text's height.
    int DrawText(const QString& text, const CRect& rect, DrawTextFormat format, const CFont* font = nullptr);
    /// Frames `rect` in black, one logical unit wide but at least a device pixel, opening the sheet first if need be.
    /// Returns 1.
    int DrawFrame(const CRect& rect);
    /// Draws the whole bitmap into `rect`, stretched when that is worth it. False, drawing nothing, once the run has
    /// been cancelled.
    bool PrintBitmap(const CBitmap& bitmap, const CRect& rect);
    /// Copies `bitmap` from `source` (all of it when empty) into `target`. With `allowStretch` it is stretched when
    /// the sizes differ by more than the tolerance of the sheet's scale, else copied one to one.
    bool DrawBitmap(CDC& dc, const CRect& target, CRect source, const CBitmap& bitmap, bool allowStretch) const;
    /// The printing dialog's status line.
    void SetStatusText(const QString& text);

    // Queries

    [[nodiscard]] bool IsPrinting() const { return m_nState == JobState::Printing; }
    [[nodiscard]] bool IsUserAbort() const;
    /// The user cancelled, or the run's stop has been requested.
    [[nodiscard]] bool IsAborted() const;
    /// What a spooler asks between the parts of a document: false once the run should end. On the user-interface
    /// thread it lets pending events run first, user input only while the printing dialog keeps it to itself.
    [[nodiscard]] bool PrintAbortProc();

    QPointer<QWidget> m_hWndOwner;
    bool m_bUsePrintDialog = true;
    bool m_bShowPrintingDialog = false;
    int m_nState = JobState::Idle;
    bool m_bDisableOwner = false;
    unsigned m_nFromPage = FirstPrintPage;
    /// From the start of printing on, the page after the last one; LastPrintPage for an open end.
    unsigned m_nToPage = LastPrintPage;
    int m_nDirection = 1;
    QString m_strDevice;
    QString m_strDriver;
    QString m_strPort;
    bool m_bPortrait = true;
    /// The job's own, or a preview's.
    CPrintInfo* m_pPrintInfo = nullptr;
    bool m_bPageStarted = false;
    CRect m_rectPage;
    CRect m_rectHeader;
    CRect m_rectFooter;
    int m_nMapMode = 0;
    CSize m_sizeWindowExt{1, 1};

private:
    class PrintingDialogLink;

    [[nodiscard]] CPrinterDC* SetupNamedPrinter();
    [[nodiscard]] CPrinterDC* SetupPrinterFromDialog();
    [[nodiscard]] bool DoPreparePrinting(CPrintInfo& info);
    void SetOrientation(DevMode& mode) const;
    void PrepareDC(CDC& dc, CPrintInfo* info);
    void SetPageRect();
    void TakeRange(bool backwardsWhenToIsLess);
    void ReleasePrintInfo();
    void ClosePrinting();
    void ResetRects();
    /// What a document that does not reach the printer ends with: the dialog closed, the owner enabled, state Failed
    /// and the message.
    void FailDocument();

    std::unique_ptr<CJobPrintInfo> m_ownPrintInfo;
    CPrinterDC* m_pPrinter = nullptr;
    CDC* m_pDC = nullptr;
    CDC m_detachedDC;
    std::unique_ptr<PrintingDialogLink> m_pPrintingDialog;
};

} // namespace kvx
