/*
 * Spreads a document's pages over printable sheets and keeps them, with the host's callbacks, for
 * a print to read. CFxPrintPageMan forwards to one shared CPageManData, whose public methods each
 * lock its mutex once. The page count and the grid come first; building then cuts the pages into
 * copies of the master layout. A later change of the master reaches existing sheets only through a
 * rebuild, which replaces them. KeepPrinted takes back what a print fetched for a sheet, matching
 * it by pointer.
 */
#include "print/PrintInfo.h"
#include "print/PrinterList.h"
#include "print/controller/PageManData.h"
#include "print/setup/PageSetupSheet.h"

#include <kvxview/PrintController.h>

#include <algorithm>

namespace kvx {
namespace {

/// A host may give any grid; fewer than one column, row or page count as one, and a sheet holds at most its cells.
void NormaliseGrid(CPrintPageLayout& layout)
{
    // Both sides are raised to 1 before the product is taken, so `cells` is at least 1 and the
    // clamp below has a valid range.
    layout.m_nColumns = std::max(layout.m_nColumns, 1);
    layout.m_nRows = std::max(layout.m_nRows, 1);
    // The product is taken in 64 bits, since 65536 by 65536 would overflow an int.
    const auto cells = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{layout.m_nColumns} * layout.m_nRows, std::numeric_limits<int>::max()));
    // A grid of 2 by 3 turns 10 pages per sheet into 6, and 0 into 1.
    layout.m_nPagesPerSheet = std::clamp(layout.m_nPagesPerSheet, 1, cells);
}

} // namespace

QImage PrintableImage(const QImage& image)
{
    // The order of the table counts: a one-bit image with {white, black} does not match and is
    // converted like a coloured one.
    const bool blackAndWhite =
        image.depth() == 1 && image.colorTable() == QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return blackAndWhite || image.isNull() ? image : CBitmap::FromImage(image).ToImage();
}

CPrintPageLayout CPageManData::MasterForSetup() const
{
    const std::scoped_lock lock(m_mutex);
    CPrintPageLayout master = m_master ? *m_master : CPrintPageLayout();
    // The count goes into the copy only; the stored master keeps its own.
    master.m_nPageCount = m_pageCount;
    return master;
}

void CPageManData::SetMaster(const CPrintPageLayout& master)
{
    const std::scoped_lock lock(m_mutex);
    m_master = std::make_unique<CPrintPageLayout>(master);
    NormaliseGrid(*m_master);
}

void CPageManData::SetupLayout(int columns, int rows, int pagesPerSheet, bool borders)
{
    const std::scoped_lock lock(m_mutex);
    // An existing master is changed in place, so what a page setup gave it beyond the grid and
    // borders survives.
    if (!m_master)
        m_master = std::make_unique<CPrintPageLayout>();
    m_master->m_nColumns = columns;
    m_master->m_nRows = rows;
    m_master->m_nPagesPerSheet = pagesPerSheet;
    m_master->m_bBorders = borders;
    NormaliseGrid(*m_master);
}

void CPageManData::SetDocumentName(const QString& name)
{
    const std::scoped_lock lock(m_mutex);
    m_documentName = name;
}

QString CPageManData::DocumentName() const
{
    const std::scoped_lock lock(m_mutex);
    return m_documentName;
}

void CPageManData::SetPageCount(int pages)
{
    const std::scoped_lock lock(m_mutex);
    // Zero is kept as it is, and building then makes no sheet.
    m_pageCount = std::max(pages, 0);
}

int CPageManData::PageCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_pageCount;
}

void CPageManData::SetImageProc(KvxPrnImageProc proc, std::intptr_t userValue)
{
    const std::scoped_lock lock(m_mutex);
    m_callbacks.image = proc;
    m_callbacks.imageUserValue = userValue;
}

void CPageManData::SetDrawProc(KvxPrnDrawProc proc, std::intptr_t userValue, int mode)
{
    const std::scoped_lock lock(m_mutex);
    switch (mode) {
    case KVXPRN_CLEARALL:
        // Clearing drops the procedures but not their user values, and leaves the image callback
        // alone. Setting a callback again replaces both of its parts.
        m_callbacks.header.proc = nullptr;
        m_callbacks.footer.proc = nullptr;
        m_callbacks.cells.proc = nullptr;
        break;
    case KVXPRN_HEADER:
        m_callbacks.header = {proc, userValue};
        break;
    case KVXPRN_FOOTER:
        m_callbacks.footer = {proc, userValue};
        break;
    case KVXPRN_CELLS:
        m_callbacks.cells = {proc, userValue};
        break;
    default:
        break;
    }
}

CPageCallbacks CPageManData::Callbacks() const
{
    const std::scoped_lock lock(m_mutex);
    return m_callbacks;
}

int CPageManData::SheetCount() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_sheets.size());
}

int CPageManData::CountPages(int first, int last) const
{
    const std::scoped_lock lock(m_mutex);
    const int count = static_cast<int>(m_sheets.size());
    const int from = std::max(first, 1);
    // Both ends count from 1 and are included, and a `last` of 0 means through the final sheet.
    // With sheets of 4, 4 and 2 pages, (2, 0) gives 6; a `first` past the end gives 0.
    const int to = last == 0 ? count : std::min(last, count);
    int pages = 0;
    for (int sheet = from; sheet <= to; ++sheet)
        pages += m_sheets[static_cast<std::size_t>(sheet - 1)]->layout.m_nPagesPerSheet;
    return pages;
}

std::optional<CControllerSheet> CPageManData::CopySheet(int index, std::shared_ptr<CControllerSheet>* live) const
{
    const std::scoped_lock lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_sheets.size()))
        return std::nullopt;
    const std::shared_ptr<CControllerSheet>& sheet = m_sheets[static_cast<std::size_t>(index)];
    // Handed out under the same lock as the copy, so both are of the same sheet. KeepPrinted needs
    // this pointer to find it again.
    if (live)
        *live = sheet;
    return *sheet;
}

void CPageManData::KeepPrinted(const std::shared_ptr<CControllerSheet>& live, const std::vector<QImage>& fetched,
                               bool ownsImages)
{
    const std::scoped_lock lock(m_mutex);
    // A sheet that a page setup replaced meanwhile is no longer the manager's.
    if (!live || std::ranges::find(m_sheets, live) == m_sheets.end())
        return;
    // Set before the images are dealt with, so the flag that the print used becomes the sheet's
    // own.
    live->ownsImages = ownsImages;
    if (ownsImages) {
        // The sheet itself stays in the list with its layout, so the sheet count does not change.
        live->images.clear();
        return;
    }
    // Appended behind the images already there, so `fetched` must hold only those the sheet
    // lacked; others would appear twice.
    live->images.insert(live->images.end(), fetched.begin(), fetched.end());
}

bool CPageManData::AddSheetImage(int sheet, const QImage& image, bool ownsImages)
{
    // Tested before the index, so that a null image does not append a sheet either.
    if (image.isNull())
        return false;
    const std::scoped_lock lock(m_mutex);
    // An index out of range means a new sheet at the end: with three sheets, both -1 and 7 add a
    // fourth. It starts from a default layout, not from the master.
    if (sheet < 0 || sheet >= static_cast<int>(m_sheets.size())) {
        m_sheets.push_back(std::make_shared<CControllerSheet>());
        sheet = static_cast<int>(m_sheets.size()) - 1;
    }
    CControllerSheet& target = *m_sheets[static_cast<std::size_t>(sheet)];
    target.images.push_back(PrintableImage(image));
    // The flag is the sheet's, not the image's: the last image added decides for all of them.
    target.ownsImages = ownsImages;
    return true;
}

void CPageManData::RemoveAllSheets()
{
    const std::scoped_lock lock(m_mutex);
    // A print that still holds a live sheet keeps that object alive, but KeepPrinted no longer
    // finds it here and ignores it.
    m_sheets.clear();
}

int CPageManData::BuildSheets()
{
    const std::scoped_lock lock(m_mutex);
    return BuildSheetsLocked();
}

int CPageManData::RebuildSheets(int fromSheet)
{
    const std::scoped_lock lock(m_mutex);
    // With nothing to replace, `fromSheet` has no meaning and the document's page count is spread
    // instead.
    if (m_sheets.empty())
        return BuildSheetsLocked();
    const int count = static_cast<int>(m_sheets.size());
    if (fromSheet > count)
        return count;
    // `fromSheet` counts from 1, and anything lower rebuilds all sheets.
    const auto kept = static_cast<std::size_t>(std::max(fromSheet, 1) - 1);
    std::int64_t pages = 0;
    // The pages to spread again are those of the replaced sheets, not the document's count. With
    // sheets of 4, 4 and 2 pages, rebuilding from sheet 2 at 3 per sheet spreads 6 pages, giving
    // 4, 3 and 3.
    for (std::size_t sheet = kept; sheet < m_sheets.size(); ++sheet)
        pages += m_sheets[sheet]->layout.m_nPagesPerSheet;
    // The images of these sheets go with them; the new sheets start without any.
    m_sheets.resize(kept);
    SpreadLocked(static_cast<int>(std::min<std::int64_t>(pages, std::numeric_limits<int>::max())));
    return static_cast<int>(m_sheets.size());
}

int CPageManData::PagesPerSheetLocked() const
{
    return m_master ? std::max(m_master->m_nPagesPerSheet, 1) : 1;
}

int CPageManData::BuildSheetsLocked()
{
    // Existing sheets are left as they are, even if the page count has changed since. They must be
    // removed first to be built anew from it.
    if (m_sheets.empty())
        SpreadLocked(m_pageCount);
    return static_cast<int>(m_sheets.size());
}

void CPageManData::SpreadLocked(int pages)
{
    const int perSheet = PagesPerSheetLocked();
    // No print reaches a sheet past the last that a print range can name, so none is made: a host's page count
    // costs no more than that many sheets.
    for (int left = pages; left > 0 && m_sheets.size() < LastPrintPage; left -= perSheet) {
        auto sheet = std::make_shared<CControllerSheet>();
        if (m_master)
            sheet->layout.CopyFrom(*m_master);
        // Ten pages at 4 per sheet make sheets of 4, 4 and 2; `left` then falls to -2 and ends the
        // loop.
        sheet->layout.m_nPagesPerSheet = std::min(perSheet, left);
        m_sheets.push_back(std::move(sheet));
    }
}

// Shared, so that a print that took the data can go on reading it after the manager is gone.
CFxPrintPageMan::CFxPrintPageMan() : m_private(std::make_shared<CPageManData>()) {}

CFxPrintPageMan::~CFxPrintPageMan() = default;

void CFxPrintPageMan::SetDocumentName(const QString& name)
{
    m_private->SetDocumentName(name);
}

QString CFxPrintPageMan::GetDocumentName() const
{
    return m_private->DocumentName();
}

void CFxPrintPageMan::SetPageCount(int pages)
{
    m_private->SetPageCount(pages);
}

int CFxPrintPageMan::GetPageCount() const
{
    return m_private->PageCount();
}

void CFxPrintPageMan::SetImageProc(KvxPrnImageProc callback, std::intptr_t userValue)
{
    m_private->SetImageProc(callback, userValue);
}

void CFxPrintPageMan::SetDrawProc(KvxPrnDrawProc callback, std::intptr_t userValue, KVXPRN_DRAWMODE mode)
{
    m_private->SetDrawProc(callback, userValue, mode);
}

BOOL CFxPrintPageMan::SetupLayout(int columns, int rows, int pagesPerSheet, int borders)
{
    m_private->SetupLayout(columns, rows, pagesPerSheet, borders != 0);
    // No grid is refused, because the data brings each one into range.
    return TRUE;
}

int CFxPrintPageMan::ShowPageSetupSheet(QWidget* parent, int fromSheet)
{
    if (!parent)
        return 0;
    // The sheet edits a copy, so that a print meanwhile reads the master as it was until OK.
    CPrintPageLayout master = m_private->MasterForSetup();
    CPrintPageSetupSheet sheet(parent);
    sheet.m_pLayout = &master;
    if (!sheet.DoModal())
        return 0;
    sheet.ApplyToLayout(master);
    // The master must be stored before the rebuild, which copies it into the new sheets. The two
    // calls lock separately, so a print may read an old sheet in between.
    m_private->SetMaster(master);
    m_private->RebuildSheets(fromSheet);
    // Reached only after OK, so a cancelled sheet leaves the default printer's mode alone too.
    CPrinterList::SetDefaultPrinterMode(master.m_bLandscape ? DevMode::Landscape : DevMode::Portrait, 0, 1);
    return 1;
}

int CFxPrintPageMan::GetSheetCount() const
{
    return m_private->SheetCount();
}

int CFxPrintPageMan::CountPages(int first, int last) const
{
    return m_private->CountPages(first, last);
}

BOOL CFxPrintPageMan::AddSheetImage(int sheet, const QImage& image, int ownsImages)
{
    return m_private->AddSheetImage(sheet, image, ownsImages != 0) ? TRUE : FALSE;
}

void CFxPrintPageMan::RemoveAllSheets()
{
    m_private->RemoveAllSheets();
}

int CFxPrintPageMan::BuildSheets()
{
    return m_private->BuildSheets();
}

int CFxPrintPageMan::RebuildSheets(int fromSheet)
{
    return m_private->RebuildSheets(fromSheet);
}

} // namespace kvx
