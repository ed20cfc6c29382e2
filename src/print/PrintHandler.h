#pragma once

#include "platform/Geometry.h"
#include "print/PrintJob.h"
#include "print/PrintNotifier.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

namespace kvx {

class CBitmap;
class CDC;
class CPageImage;
class CPrintHeaderBand;

/// Fills `band` from a header text, a line an item: it takes `columns` and `rows`, then gives each cell, row by row,
/// the text's next line, bold in even columns (the labels) and regular in odd ones (the values). Cells past the text's
/// last line get no item. False, and `band` untouched, for an empty text. The print handler's header and the cover
/// designer fill their bands so.
[[nodiscard]] bool FillHeaderBand(const QString& text, int columns, int rows, CPrintHeaderBand& band);

/// A header band made from the header settings: filled from `text` as FillHeaderBand fills it, in `faceName` at
/// `pointSize` when a face is named, with its fonts made for `dc` when one is given, under `title`. Null for an empty
/// text. The print handler and the viewer's print preview build their bands so.
[[nodiscard]] std::unique_ptr<CPrintHeaderBand> MakeHeaderBand(const QString& text, int columns, int rows,
                                                               const QString& faceName, int pointSize,
                                                               const QString& title, CDC* dc);

/// Gives `job` its header band, `header`'s height at the page's top, when there is one, and its footer band, the
/// height of `footer`, when that is not empty; before the first sheet.
void SetSheetBands(CPrintJob& job, CDC& dc, CPrintHeaderBand* header, const QString& footer);

/// The engine that prints a document page by page: the settings of one run (pages, pages per sheet, frames, header
/// and footer, printer, the window to notify), a printer job and a header band, and what every page loop needs: the
/// band built from the header settings, the footer with the sheet's number for "@P", the cells of several pages on a
/// sheet, page images decoded from their files, the abort test and WM_PRINTNOTIFY for each page printed.
///
/// A subclass prints a kind of document: it gives the page bitmaps to the default loop, or replaces PrintPages with a
/// loop of its own that uses the rest. The print tool fills the settings and runs the loop, here or on its worker;
/// a run belongs to one thread.
class CPrintHandler {
public:
    CPrintHandler();
    virtual ~CPrintHandler();
    CPrintHandler(const CPrintHandler&) = delete;
    CPrintHandler& operator=(const CPrintHandler&) = delete;

    /// Prints the job's range of pages, m_nRows × m_nColumns to a sheet, with header, footer and frames. False when
    /// the document did not start, was cancelled or stopped, or did not reach the printer.
    virtual bool PrintPages(const QString& documentName);
    /// The bitmap of page `page` from 0 for `cell`, which stays the handler's; null when there is none.
    [[nodiscard]] virtual const CBitmap* GetPageBitmap(CDC& dc, const CRect& cell, int page);
    /// Draws GetPageBitmap's bitmap into the cell. False without one.
    virtual bool DrawPage(CDC& dc, const CRect& cell, int page);
    /// Draws the header band, built first if need be.
    virtual bool DrawHeader(CDC& dc, const CRect& band);
    /// Draws the footer with its first "@P" replaced by the sheet's number. Returns the text's height.
    virtual int DrawFooter(CDC& dc, const CRect& band);
    /// Makes the header band anew from the header settings, its fonts made for `dc` when one is given. False
    /// without a header text.
    virtual bool BuildHeaderBand(CDC* dc);
    /// Posts WM_PRINTNOTIFY (PagePrinted, page) through the notifier.
    virtual void NotifyPagePrinted(int page);
    /// What a page loop does after the page in `cell`: at the sheet's last cell or the run's last page the footer
    /// and the end of the sheet, the next page starting a new one at cell 0; else the next cell. Then the page's
    /// notification, `page` counted from 1. False, notifying nothing, when the sheet could not be ended.
    [[nodiscard]] bool FinishPage(CDC& dc, std::int64_t& cell, std::int64_t lastCell, bool lastPage, bool& sheetDue,
                                  int page);
    /// Ends a page loop's document, also after an abort, and lets the page image go. Returns `result`, false when
    /// the document did not reach the printer.
    [[nodiscard]] bool EndPrinting(bool result);

    /// The run has been stopped, or the user cancelled.
    [[nodiscard]] bool IsAborted() const;
    /// m_nSheetCount for m_nPageCount pages.
    void ComputeSheetCount();
    /// The pages a sheet holds: m_nRows × m_nColumns, each at least one.
    [[nodiscard]] std::int64_t CellsPerSheet() const;
    /// Gives the job the printer's names and the orientation.
    void CopyPrinterToJob();
    /// Cell `index` of the m_nRows × m_nColumns grid over `rect`, as CPrintJob::GetCellRect.
    [[nodiscard]] CRect GetCellRect(int index, const CRect& rect) const;
    /// Page `page` from 0 of the file at `path`, turned by `degrees` and made the size of `target` when `fit` is set
    /// or one to one; null when it cannot be decoded. The bitmap stays the handler's until the next.
    [[nodiscard]] const CBitmap* GetPageImageBitmap(const QString& path, int page, const CRect& target, int degrees,
                                                    bool fit);
    /// Copies `bitmap` from `source` (all of it when empty) into `target`, stretched to fill it or one to one.
    static bool DrawBitmap(CDC& dc, const CRect& target, CRect source, const CBitmap& bitmap, bool stretch);
    [[nodiscard]] static QString GetTextLine(const QString& text, int index);

    /// What WM_PRINTNOTIFY goes through: the owner's when it handed one in, else one for m_hWndNotify.
    [[nodiscard]] const CPrintNotifier& Notifier() const;
    /// Before a run, on the user-interface thread: the handler's own notifier opens for m_hWndNotify.
    void OpenNotifier();

    /// Receives the notifications and owns the job's dialogs.
    QPointer<QWidget> m_hWndNotify;
    /// Handed in by an owner that wants to close it when it stops listening; may be null.
    std::shared_ptr<CPrintNotifier> m_pNotifier;
    /// The stop of a threaded run; one that is never requested for a run on the user-interface thread.
    std::stop_token m_runStop;
    bool m_bUsePrintDialog = true;
    bool m_bShowPrintingDialog = true;
    int m_nPageCount = 0;
    int m_nColumns = 1;
    int m_nRows = 1;
    bool m_bBorders = false;
    bool m_bAnnotations = false;
    /// The header band's items, a line each: labels and values alternate along each row.
    QString m_strHeader;
    /// "@P" stands for the sheet's number.
    QString m_strFooter;
    int m_nHeaderAlign = 1;
    int m_nFooterAlign = 1;
    int m_nHeaderColumns = 1;
    int m_nHeaderRows = 1;
    QString m_strFaceName;
    int m_nPointSize = 0;
    QString m_strTitle;
    /// What the subclass prints from.
    void* m_pPageData = nullptr;
    std::unique_ptr<CPrintHeaderBand> m_pHeaderBand;
    QString m_strDevice;
    QString m_strDriver;
    QString m_strPort;
    bool m_bPortrait = true;
    CPrintJob m_job;
    int m_nSheetCount = 0;
    std::unique_ptr<CPageImage> m_pPageImage;
    int m_nSheetNumber = 0;

protected:
    /// Draws page `page`, from 0, into cell `cell` of the sheet being printed; false stops the run.
    using CellPrinter = std::function<bool(CDC& dc, int cell, int page)>;
    /// The sheet loop of the page loops: starts the document, sets the header and footer bands, then prints the
    /// job's range of pages, no further than `pageCount`, m_nRows × m_nColumns to a sheet, each by `printCell`, the
    /// header on each sheet before its first page and the footer when it is full or the run ends. Returns as
    /// PrintPages does.
    bool PrintSheets(const QString& documentName, int pageCount, const CellPrinter& printCell);

private:
    CPrintNotifier m_ownNotifier;
};

} // namespace kvx
