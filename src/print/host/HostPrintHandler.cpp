#include "print/host/HostPrintHandler.h"

#include "doc/fax/ItemConverter.h"
#include "pagefile/native/FXFile.h"
#include "pagefile/render/PageImage.h"
#include "platform/files/Paths.h"
#include "print/HeaderBand.h"
#include "print/PageLayout.h"
#include "print/host/HostPrintItems.h"
#include "res/strings/Print.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kvx {
namespace {

/// The item types of a job's records (value B).
namespace ItemType {
inline constexpr int Document = 2;
inline constexpr int Cover = 5;
inline constexpr int CompanionText = 15;
} // namespace ItemType

/// The status line is formatted into a buffer of 30 characters, its terminating zero among them.
constexpr qsizetype StatusTextLength = 29;

/// Selects no header record, and differs from every group that a record can name but this one.
constexpr int NoGroup = 0xFFFF;

/// A cover text is an unreadable file of a cover item whose extension is "cvr".
bool IsCoverText(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot < 0 ? path : path.mid(dot + 1)).toLower() == u"cvr";
}

} // namespace

bool CHostPrintHandler::PrintPages(const QString& documentName)
{
    const auto* data = static_cast<const HostJobData*>(m_pPageData);
    if (!data)
        return false;
    m_job.m_bUsePrintDialog = m_bUsePrintDialog;
    m_job.m_bShowPrintingDialog = m_bShowPrintingDialog;
    // A run here keeps the host's window from starting anything else meanwhile; a worker's run has no stop that
    // cannot be requested.
    if (!m_runStop.stop_possible())
        m_job.m_bDisableOwner = true;

    if (data->unreadableItems)
        return false;
    if (!data->items) {
        if (!data->header && m_strHeader.isEmpty() && m_strFooter.isEmpty())
            return false;
        SelectHeaderGroup(data->header, 0);
        return PrintHeaderOnlySheet(documentName);
    }

    if (!m_job.StartDoc(documentName, m_hWndNotify))
        return false;

    const std::int64_t lastCell = std::int64_t{std::max(m_nRows, 1)} * std::max(m_nColumns, 1) - 1;
    std::int64_t cell = 0;
    int printed = 0;
    int group = NoGroup;
    bool failed = false;
    m_sheetOpen = false;
    m_nSheetNumber = 1;

    // Records that the list counts and cannot be read are items that did not print.
    if (data->itemCount > static_cast<int>(data->items->size()))
        failed = true;
    for (const ListRecord& item : *data->items) {
        // The stop holds for the rest of the run: no later item is read, and no document converted.
        if (IsAborted()) {
            failed = true;
            break;
        }
        const int type = item.valueB;
        if (type == ItemType::CompanionText) {
            // Pictures and page files convert without one; it is an item text as any other, under the same limit.
            if (item.text.size() > MaxItemTextBytes)
                failed = true;
            continue;
        }
        if (item.valueA != group) {
            // The new group's header heads a sheet of its own.
            if (m_sheetOpen) {
                EndSheet();
                cell = 0;
            }
            SelectHeaderGroup(data->header, item.valueA);
            group = item.valueA;
        }
        if (item.text.size() > MaxItemTextBytes) {
            failed = true;
            continue;
        }

        // The file system's bytes, whether or not they are UTF-8.
        const QString path = PathFromNative(item.text);
        int kind = static_cast<int>(FXFile(path).GetFileKind());
        if (type == ItemType::Document)
            kind = HostItemKind::Converted;
        else if (kind == static_cast<int>(FileKind::Unknown) && type == ItemType::Cover && IsCoverText(path))
            kind = HostItemKind::CoverText;

        // A document is converted as its pages print, so that a stop ends its conversion at the next page.
        std::optional<CPictureConversion> conversion;
        int pages = 1;
        if (kind == HostItemKind::Converted) {
            conversion.emplace(FileSetItem{.type = FileSetType::Fax, .name = path}, data->dataDirectory);
            pages = conversion->GetPageCount();
            if (pages == 0)
                failed = true;
        } else if (kind != static_cast<int>(FileKind::Cover) && kind != HostItemKind::CoverText) {
            pages = FXFile(path).GetPageCount();
        }
        const CSize pageSize = GetItemPageSize(path, kind);
        m_job.SetMapping(MappingToPrintableArea, pageSize);

        for (int page = 0; page < pages; ++page) {
            if (m_bShowPrintingDialog)
                m_job.SetStatusText(Str::PrintingPage.Format(printed + 1).left(StatusTextLength));
            if (IsAborted()) {
                failed = true;
                break;
            }
            // Converted before its sheet starts: a page that cannot be converted leaves no empty sheet.
            std::optional<TempFile> converted;
            if (conversion && !(converted = conversion->ConvertPage(page))) {
                failed = true;
                break;
            }
            m_job.SetMapping(MappingToPrintableArea, pageSize);
            if (!m_sheetOpen && !StartSheet()) {
                failed = true;
                break;
            }
            const CRect cellRect = GetCellRect(static_cast<int>(cell), m_job.GetRect(JobRect::Body));
            const bool ok = converted ? PrintPageFileWithAnnotations(converted->Path(), cellRect)
                                      : PrintItemPage(path, page, kind, cellRect);
            // The cell of a page that failed stays free for the next page.
            if (!ok) {
                failed = true;
                break;
            }
            if (cell == lastCell) {
                EndSheet();
                cell = 0;
            } else {
                ++cell;
            }
            NotifyPagePrinted(++printed);
        }
    }
    if (m_sheetOpen)
        EndSheet();
    m_pPageImage.reset();
    if (!m_job.EndDoc())
        failed = true;
    return !failed && !IsAborted();
}

bool CHostPrintHandler::StartSheet()
{
    if (!m_job.StartPage())
        return false;
    m_sheetOpen = true;
    m_nFooterAlign = AlignRight;
    DrawBands();
    return true;
}

void CHostPrintHandler::DrawBands()
{
    // The sheet's mapping is set when it starts, so its bands are measured then.
    CDC& dc = m_job.GetPrinterDC();
    if (!m_strHeader.isEmpty() && BuildHeaderBand(&dc)) {
        CRect band = m_job.GetRect(JobRect::Page);
        band.bottom = band.top + m_pHeaderBand->GetHeight(dc);
        m_job.SetBandRect(band, true);
        (void)DrawHeader(dc, m_job.GetRect(JobRect::Header));
    }
    if (!m_strFooter.isEmpty()) {
        m_job.SetBandRect(m_job.CalcTextRect(m_strFooter), false);
        (void)DrawFooter(dc, m_job.GetRect(JobRect::Footer));
    }
}

void CHostPrintHandler::EndSheet()
{
    (void)m_job.EndPage();
    m_sheetOpen = false;
    ++m_nSheetNumber;
}

void CHostPrintHandler::SelectHeaderGroup(const std::optional<HostPrintHeader>& header, int group)
{
    if (!header)
        return;
    if (header->pointSize > 0) {
        m_strFaceName = header->faceName;
        m_nPointSize = header->pointSize;
    }
    if (!header->title.isEmpty())
        m_strTitle = header->title;
    if (const std::optional<HeaderGroup> record = header->Group(static_cast<std::size_t>(group))) {
        m_strHeader = record->text;
        // A band of no columns would divide its width by zero; one of no rows is a rule alone.
        m_nHeaderColumns = std::max(record->columns, 1);
        m_nHeaderRows = record->rows;
    }
}

bool CHostPrintHandler::PrintHeaderOnlySheet(const QString& documentName)
{
    if (!m_job.StartDoc(documentName, m_hWndNotify)) {
        (void)m_job.EndDoc();
        return false;
    }
    m_job.SetMapping(MappingToPrintableArea, FaxPageSize);
    m_nSheetNumber = 1;
    bool result = false;
    if (m_job.StartPage()) {
        // The footer keeps the alignment that the tool gave.
        DrawBands();
        result = m_job.EndPage();
        if (result)
            NotifyPagePrinted(1);
    }
    m_pPageImage.reset();
    return m_job.EndDoc() && result;
}

} // namespace kvx
