/*
 * Prints a range of pages, one or several to a sheet. PrintSheets starts the document, sets the
 * bands and then, for each page, opens a sheet when one is due, draws the header before the first
 * cell, calls back to draw the page and hands over to FinishPage. That moves the cell counter and
 * the sheet-due flag, which the loop lends by reference, and closes finished sheets. Once the
 * document has started, the loop's exits all lead to EndPrinting, which ends the document and
 * drops the page image.
 */
#include "print/PrintHandler.h"

#include "pagefile/render/PageImage.h"
#include "platform/gdi/DC.h"
#include "platform/window/GuiThread.h"
#include "print/HeaderBand.h"
#include "print/PageLayout.h"
#include "print/setup/BlitBitmap.h"

#include <algorithm>
#include <cstdint>

namespace kvx {
namespace {

/// A stored alignment as a format: only left, centre and right, whatever a host gave.
DrawTextFormat AlignmentFormat(int alignment)
{
    switch (alignment) {
    case AlignLeft:
        return DT_LEFT;
    case AlignRight:
        return DT_RIGHT;
    default:
        return DT_CENTER;
    }
}

} // namespace

bool FillHeaderBand(const QString& text, int columns, int rows, CPrintHeaderBand& band)
{
    if (text.isEmpty())
        return false;
    band.m_nColumns = columns;
    band.m_nRows = rows;
    // A host may give any grid, up to 65536 × 65536. The band draws its items in order and leaves the cells after the
    // last one empty, so the cells past the text's last line need no item. Fewer than one column count as one, as the
    // band counts them.
    const qsizetype lines = text.count(u'\n') + 1;
    const int perRow = std::max(columns, 1);
    qsizetype line = 0;
    for (int row = 0; row < rows && line < lines; ++row) {
        // Each row holds pairs of a bold label and its value.
        for (int column = 0; column < perRow && line < lines; ++column, ++line)
            band.AddItem(column, row, GetTextLine(text, static_cast<int>(line)), column % 2 == 0);
    }
    return true;
}

std::unique_ptr<CPrintHeaderBand> MakeHeaderBand(const QString& text, int columns, int rows, const QString& faceName,
                                                 int pointSize, const QString& title, CDC* dc)
{
    if (text.isEmpty())
        return nullptr;
    auto band = std::make_unique<CPrintHeaderBand>();
    if (!faceName.isEmpty()) {
        band->SetFont(faceName, pointSize);
        if (dc)
            band->CreateFonts(*dc);
    }
    band->SetTitle(title);
    if (!FillHeaderBand(text, columns, rows, *band))
        return nullptr;
    return band;
}

void SetSheetBands(CPrintJob& job, CDC& dc, CPrintHeaderBand* header, const QString& footer)
{
    if (header) {
        CRect band = job.GetRect(JobRect::Page);
        band.bottom = band.top + header->GetHeight(dc);
        job.SetBandRect(band, true);
    }
    if (!footer.isEmpty())
        job.SetBandRect(job.CalcTextRect(footer), false);
}

// Defined here, with the destructor, because the header only forward-declares the types held by
// unique_ptr, and destroying them needs the full types.
CPrintHandler::CPrintHandler() = default;

CPrintHandler::~CPrintHandler() = default;

bool CPrintHandler::PrintPages(const QString& documentName)
{
    return PrintSheets(documentName, m_nPageCount, [this](CDC& dc, int cell, int page) {
        const CRect cellRect = GetCellRect(cell, m_job.GetRect(JobRect::Body));
        // The result is not used: a page without a bitmap leaves its cell empty and the run goes
        // on.
        DrawPage(dc, cellRect, page);
        if (IsAborted())
            return false;
        if (m_bBorders)
            m_job.DrawFrame(cellRect.Inflated(1, 1));
        return true;
    });
}

bool CPrintHandler::PrintSheets(const QString& documentName, int pageCount, const CellPrinter& printCell)
{
    if (!m_job.StartDoc(documentName, m_hWndNotify))
        return false;

    // A host may give no rows or columns, or more than an int holds when multiplied.
    const std::int64_t lastCell = CellsPerSheet() - 1;
    // From page 3 with a to page of 6, the indices run from 2 up to but not including 5, which
    // prints pages 3, 4 and 5. An empty range skips the loop but still ends the document.
    const std::int64_t first = std::int64_t{m_job.m_nFromPage} - 1;
    // The job's to page is the one after the last.
    const std::int64_t end = std::min(std::int64_t{m_job.m_nToPage} - 1, std::int64_t{pageCount});
    CDC& dc = m_job.GetPrinterDC();

    const bool header = !m_strHeader.isEmpty() && BuildHeaderBand(&dc);
    // BuildHeaderBand leaves an earlier band in place when the header text is empty, so the flag,
    // not the pointer, tells whether this run has one.
    SetSheetBands(m_job, dc, header ? m_pHeaderBand.get() : nullptr, m_strFooter);

    std::int64_t cell = 0;
    // Opening a sheet waits until a page needs it, so a run that ends on a full sheet adds no
    // blank one.
    bool sheetDue = true;
    bool result = true;
    // The first sheet is numbered after the first page of the range.
    m_nSheetNumber = static_cast<int>(first);
    for (std::int64_t index = first; index < end; ++index) {
        if (IsAborted()) {
            result = false;
            break;
        }
        if (sheetDue) {
            if (!m_job.StartPage()) {
                result = false;
                break;
            }
            // A range from page 3 starts the count at 2, so its first sheet is 3 and the next 4,
            // however many pages each holds.
            ++m_nSheetNumber;
            sheetDue = false;
        }
        if (cell == 0 && !m_strHeader.isEmpty())
            DrawHeader(dc, m_job.GetRect(JobRect::Header));

        if (!printCell(dc, static_cast<int>(cell), static_cast<int>(index))) {
            result = false;
            break;
        }

        if (!FinishPage(dc, cell, lastCell, index == end - 1, sheetDue, static_cast<int>(index + 1))) {
            result = false;
            break;
        }
    }
    return EndPrinting(result);
}

const CBitmap* CPrintHandler::GetPageBitmap(CDC&, const CRect&, int)
{
    return nullptr;
}

bool CPrintHandler::FinishPage(CDC& dc, std::int64_t& cell, std::int64_t lastCell, bool lastPage, bool& sheetDue,
                               int page)
{
    // With 2 × 2 cells and five pages, page 4 fills cell 3 and closes the first sheet; page 5
    // takes cell 0 of the second and closes it as the last page. The footer has to come before
    // EndPage, while the sheet is open.
    if (cell == lastCell || lastPage) {
        if (!m_strFooter.isEmpty())
            DrawFooter(dc, m_job.GetRect(JobRect::Footer));
        cell = 0;
        sheetDue = true;
        if (!m_job.EndPage())
            return false;
    } else {
        ++cell;
    }
    NotifyPagePrinted(page);
    return true;
}

bool CPrintHandler::EndPrinting(bool result)
{
    // Also after an abort: the open sheet is ended, and the job sends nothing of a cancelled run.
    if (!m_job.EndDoc())
        result = false;
    m_pPageImage.reset();
    return result;
}

bool CPrintHandler::DrawPage(CDC& dc, const CRect& cell, int page)
{
    const CBitmap* bitmap = GetPageBitmap(dc, cell, page);
    // The empty source stands for the whole bitmap; stretching is requested whatever the
    // difference in size.
    return bitmap && DrawBitmap(dc, cell, {}, *bitmap, true);
}

bool CPrintHandler::DrawHeader(CDC& dc, const CRect& band)
{
    // An existing band is drawn as it is, so changed header settings show only after
    // BuildHeaderBand.
    if (!m_pHeaderBand && !m_strHeader.isEmpty() && !BuildHeaderBand(&dc))
        return false;
    return m_pHeaderBand && m_pHeaderBand->Draw(dc, band);
}

int CPrintHandler::DrawFooter(CDC&, const CRect& band)
{
    if (m_strFooter.isEmpty())
        return 0;
    // Works on a copy, so the token is still there for the next sheet.
    QString text = m_strFooter;
    ReplacePageNumberToken(text, m_nSheetNumber);
    return m_job.DrawText(text, band, AlignmentFormat(m_nFooterAlign));
}

bool CPrintHandler::BuildHeaderBand(CDC* dc)
{
    if (m_strHeader.isEmpty())
        return false;
    m_pHeaderBand =
        MakeHeaderBand(m_strHeader, m_nHeaderColumns, m_nHeaderRows, m_strFaceName, m_nPointSize, m_strTitle, dc);
    return m_pHeaderBand != nullptr;
}

void CPrintHandler::NotifyPagePrinted(int page)
{
    // The number wraps at 16 bits: page 65537 is posted as 1.
    constexpr std::uint32_t PageNumberBits = 0xFFFF;
    Notifier().Post(PrintNotify::PagePrinted, static_cast<std::uint32_t>(page) & PageNumberBits);
}

bool CPrintHandler::IsAborted() const
{
    return m_runStop.stop_requested() || m_job.IsAborted();
}

std::int64_t CPrintHandler::CellsPerSheet() const
{
    return std::int64_t{std::max(m_nRows, 1)} * std::max(m_nColumns, 1);
}

// Rounds up: 10 pages at 4 to a sheet give 2 + 1 = 3 sheets, 8 give 2, and none give 0.
// CellsPerSheet is at least 1, so the division is defined.
void CPrintHandler::ComputeSheetCount()
{
    const std::int64_t perSheet = CellsPerSheet();
    if (m_nPageCount == 1) {
        m_nSheetCount = 1;
        return;
    }
    const std::int64_t sheets = m_nPageCount / perSheet + (m_nPageCount % perSheet != 0 ? 1 : 0);
    m_nSheetCount = static_cast<int>(sheets);
}

void CPrintHandler::CopyPrinterToJob()
{
    m_job.m_strDevice = m_strDevice;
    m_job.m_strDriver = m_strDriver;
    m_job.m_strPort = m_strPort;
    m_job.m_bPortrait = m_bPortrait;
}

CRect CPrintHandler::GetCellRect(int index, const CRect& rect) const
{
    return CPrintJob::GetCellRect(index, m_nColumns, m_nRows, rect);
}

// One CPageImage serves page after page, so a bitmap returned earlier must not be used after the
// next call, nor after EndPrinting.
const CBitmap* CPrintHandler::GetPageImageBitmap(const QString& path, int page, const CRect& target, int degrees,
                                                 bool fit)
{
    if (!m_pPageImage)
        m_pPageImage = std::make_unique<CPageImage>();
    m_pPageImage->SetFile(path, page);
    m_pPageImage->SetTarget(target);
    m_pPageImage->SetScaleRotation(fit ? PageScale::FillTarget : PageScale::OneToOne, degrees);
    if (!m_pPageImage->RebuildBitmap())
        return nullptr;
    return m_pPageImage->GetBitmap();
}

bool CPrintHandler::DrawBitmap(CDC& dc, const CRect& target, CRect source, const CBitmap& bitmap, bool stretch)
{
    return BlitBitmap(dc, target, source, bitmap, stretch);
}

QString CPrintHandler::GetTextLine(const QString& text, int index)
{
    // The qualifier is needed: without it the name would find this member, which would call itself
    // without end.
    return kvx::GetTextLine(text, index);
}

const CPrintNotifier& CPrintHandler::Notifier() const
{
    return m_pNotifier ? *m_pNotifier : m_ownNotifier;
}

void CPrintHandler::OpenNotifier()
{
    m_ownNotifier.Open(m_hWndNotify);
}

} // namespace kvx
