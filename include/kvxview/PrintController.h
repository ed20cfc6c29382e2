#pragma once

#include <kvxview/Export.h>
#include <kvxview/Types.h>

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QWidget;

// Printing a fax document sheet by sheet from page images that the host supplies, on a worker thread of the
// controller's own.
namespace kvx {

class CPrintControllerJob;
struct CPageManData;

/// The orientation that CKvxPrint::ResetupPrinter gives the default printer: any value but portrait is landscape.
enum KVXPRN_PAGEORIENT : int { KVXPRN_PORTRAIT = 0, KVXPRN_LANDSCAPE = 1 };

/// What a drawing callback draws (CKvxPrint::SetDrawProc).
enum KVXPRN_DRAWMODE : int {
    /// Forgets the header, footer and cells callbacks; their user values stay.
    KVXPRN_CLEARALL = 0,
    KVXPRN_HEADER = 1,
    KVXPRN_FOOTER = 2,
    /// Each cell of the sheet, in place of the page images.
    KVXPRN_CELLS = 3,
};

/// The callbacks run on the controller's worker thread, never on the user-interface thread: they must not touch a
/// widget, nor wait for the user-interface thread. Rectangles are in the printer's device pixels.
///
/// The page image of cell `cell` (from 0) of sheet `sheet` (from 1), made to fit `cellRect`, which starts at the
/// origin. A null image leaves the cell empty. Setting `ownsImages` has the sheet drop its images once it has printed.
using KvxPrnImageProc = QImage (*)(int sheet, int cell, KvxRect cellRect, int& ownsImages, std::intptr_t userValue);
/// Measures (`measure` 1) or draws (0) the header, the footer or a cell of sheet `sheet` with `painter`, which paints
/// on the printer's page in device pixels and whose device reports the printer's resolution, so that a font in points
/// prints at its size. Measuring, it may lower the bottom of a header or raise the top of a footer to the height that
/// it needs. Returns nonzero when it did the work; 0 leaves it to the sheet's own header or footer text.
using KvxPrnDrawProc = int (*)(int sheet, QPainter* painter, KvxRect& rect, std::intptr_t userValue, int measure);

/// The pages of a document as they go onto printed sheets: the page count, a master layout that every sheet copies,
/// one layout per sheet with the sheet's page images, and the host's callbacks. Every member runs on the
/// user-interface thread; a print that reads the manager meanwhile finishes the sheet that it prints as it was.
class KVX_API CFxPrintPageMan {
public:
    CFxPrintPageMan();
    virtual ~CFxPrintPageMan();
    CFxPrintPageMan(const CFxPrintPageMan&) = delete;
    CFxPrintPageMan& operator=(const CFxPrintPageMan&) = delete;

    /// The name of the print job; empty for "Untitled".
    void SetDocumentName(const QString& name);
    [[nodiscard]] QString GetDocumentName() const;
    /// A negative count counts as 0.
    void SetPageCount(int pages);
    [[nodiscard]] int GetPageCount() const;

    void SetImageProc(KvxPrnImageProc callback, std::intptr_t userValue);
    /// Any mode but those of KVXPRN_DRAWMODE changes nothing.
    void SetDrawProc(KvxPrnDrawProc callback, std::intptr_t userValue, KVXPRN_DRAWMODE mode);

    /// Sets the master layout's grid and frames, making the master when there is none. Columns, rows and pages per
    /// sheet below 1 count as 1, and pages per sheet are at most columns × rows. TRUE.
    BOOL SetupLayout(int columns, int rows, int pagesPerSheet, int borders);
    /// The page setup sheet on the master, owned by `parent`. On OK the sheets from `fromSheet` (from 1) on follow the
    /// new master, and the default printer takes its orientation and one copy. The dialog's result; 0 without a parent.
    int ShowPageSetupSheet(QWidget* parent, int fromSheet);

    [[nodiscard]] int GetSheetCount() const;
    /// The pages on sheets `first` to `last` (from 1); a `last` of 0 counts to the end.
    [[nodiscard]] int CountPages(int first, int last) const;
    /// Adds `image` to sheet `sheet` (from 0); any other index appends a sheet of one page for it. `ownsImages` as
    /// the image callback's flag. FALSE, changing nothing, for a null image.
    BOOL AddSheetImage(int sheet, const QImage& image, int ownsImages);
    void RemoveAllSheets();
    /// Spreads the page count over copies of the master, the last taking the remainder, when there are no sheets.
    /// Returns the number of sheets.
    int BuildSheets();
    /// Spreads the pages of sheet `fromSheet` (from 1) and those after it over new copies of the master; the sheets
    /// before it stay as they are. A sheet past the last changes nothing; below 1 rebuilds all; without sheets it
    /// builds them. Returns the number of sheets.
    int RebuildSheets(int fromSheet);

private:
    friend class CKvxPrint;
    friend class CPrintControllerJob;
    /// Shared with the prints that read it, which keep it while they run.
    const std::shared_ptr<CPageManData> m_private;
};

/// Lets a host print a fax document from its own page images: it lists and chooses the printers, runs the print and
/// page setup dialogs, and prints on a worker thread of its own, telling one window of each sheet and another of the
/// end with HostMessage::PrintNotify.
///
/// Every member runs on the user-interface thread. A print asked for while one runs, its print dialog included, runs
/// after it on the same worker, unless that print does not complete; a later request replaces an earlier one.
class KVX_API CKvxPrint {
public:
    /// Starts nothing and lists no printer.
    CKvxPrint();
    /// Stops a print in progress and returns once its worker has ended.
    virtual ~CKvxPrint();
    CKvxPrint(const CKvxPrint&) = delete;
    CKvxPrint& operator=(const CKvxPrint&) = delete;

    /// The document has `pages` pages; a negative count counts as 0. A print makes at most 65,535 sheets of them, as
    /// many as its range can name.
    void FaxFileSize(int pages);
    /// Prints from the host's manager from now on, or from a new one of the controller's own for null. The manager
    /// stays the host's and must live until it is replaced here or the controller goes; a print asked for from it
    /// keeps its pages, images and callbacks alive itself. The controller's own manager goes once a print that uses
    /// it has ended.
    void SetFxPrintPageInfo(CFxPrintPageMan* manager);
    void SetPrnImageProc(KvxPrnImageProc callback, std::intptr_t userValue);
    void SetDrawProc(KvxPrnDrawProc callback, std::intptr_t userValue, KVXPRN_DRAWMODE mode);
    /// As CFxPrintPageMan::AddSheetImage.
    BOOL SetPrintImage(int sheet, const QImage& image, int ownsImages);
    /// The page setup sheet for a document of `pages` pages, as CFxPrintPageMan::ShowPageSetupSheet.
    int OnPageSetup(QWidget* parent, int pages, int fromSheet);
    /// As CFxPrintPageMan::SetupLayout.
    BOOL SetupPageLayout(int columns, int rows, int pagesPerSheet, int borders);

    /// Lists the printers again. Returns how many there are.
    int GetPrinters();
    /// The names of printer `index` of the list; 0 without it.
    int GetPrinterNames(int index, QString& device, QString& driver, QString& port) const;
    /// The default printer's name; FALSE when there is none.
    BOOL GetDefPrinterName(QString& device) const;
    /// The next print goes to printer `device` of the list, or to the default printer for its name: 1. 0 for a name
    /// that the list lacks, or with no printers listed.
    int SetPrinterA(const QString& device);
    /// The print setup dialog; whether it was confirmed.
    int OnPrintSetup();
    /// Changes how the default printer prints: its orientation, and its paper and copies when above 0.
    void ResetupPrinter(KVXPRN_PAGEORIENT orientation, int paper, int copies);

    /// Prints the document's sheets under `document` (UTF-8), or the last name given. `progress` hears
    /// (PagePrinted, sheet − 1) before each sheet and once after the last; `notify` hears (Done, 0) when the print has
    /// completed. `ask` 1 shows the print dialog first; without it the print covers every sheet.
    void OnFilePrint(const char* document, QWidget* notify, QWidget* progress, int ask);
    /// Does nothing.
    void OnPrintDone();
    /// Stops the print in progress, drops a print asked for after it, and returns once the worker has ended. A print
    /// that is past its last sheet completes.
    void OnKillPrint();

protected:
    /// Runs the request that OnFilePrint has made: at once on a new worker, or after the print that runs.
    void OnBeginPrintThread(QWidget* notify, QWidget* progress);

private:
    struct Private;
    const std::unique_ptr<Private> m_private;
};

} // namespace kvx
