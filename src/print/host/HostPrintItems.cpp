#include "print/host/HostPrintItems.h"

#include "annot/AnnotList.h"
#include "doc/pages/CoverObjects.h"
#include "pagefile/cover/CoverFileHeader.h"
#include "pagefile/graphic/Dib.h"
#include "pagefile/native/FXFile.h"
#include "pagefile/pcx/PcxHeader.h"
#include "pagefile/render/PageImage.h"
#include "platform/files/File.h"
#include "platform/memory/Windows1252.h"
#include "print/host/HostPrintHandler.h"
#include "res/strings/Print.h"
#include "support/MessageBoxes.h"
#include "support/TextUtilities.h"

#include <algorithm>

namespace kvx {
namespace {

/// Word breaks, and tabs every 8 letters.
constexpr auto CoverTextFormat = static_cast<DrawTextFormat>(DT_WORDBREAK | DT_TABSTOP | (8u << 8));

} // namespace

CSize CHostPrintHandler::GetItemPageSize(const QString& path, int kind)
{
    if (path.isEmpty())
        return FaxPageSize;
    switch (static_cast<FileKind>(kind)) {
    case FileKind::Native:
    case FileKind::NativeMultiPage: {
        // The first page's header, read as it is: printing never writes the file it prints.
        FXFile file(path);
        if (!file.ReadFileHeader() || !file.GetPageHeader().IsValid())
            return FaxPageSize;
        const CFaxPageHeader& header = file.GetPageHeader();
        const int lines = header.GetLines() * (header.GetFine() == 0 ? 2 : 1);
        return {header.GetWidth(), lines};
    }
    case FileKind::Pcx: {
        CFile file;
        std::optional<Bytes> bytes;
        if (file.Open(path))
            bytes = file.ReadBytes(PcxHeader::Size);
        const std::optional<PcxHeader> header = bytes ? PcxHeader::Parse(*bytes) : std::nullopt;
        return header ? CSize{header->GetWidth(), header->GetLines()} : FaxPageSize;
    }
    case FileKind::Cover: {
        CFile file;
        CCoverFileHeader header;
        if (!file.Open(path) || !header.ReadFrom(file))
            return FaxPageSize;
        return {header.GetWidth(), std::max(header.GetHeight(), FaxPageSize.cy)};
    }
    default:
        return FaxPageSize;
    }
}

bool CHostPrintHandler::PrintItemPage(const QString& path, int page, int kind, const CRect& cell)
{
    switch (kind) {
    case static_cast<int>(FileKind::Native):
    case static_cast<int>(FileKind::NativeMultiPage):
    case static_cast<int>(FileKind::Pcx):
        return PrintFaxPage(path, page, GetItemPageSize(path, kind), cell).has_value();
    case static_cast<int>(FileKind::Cover):
        return PrintCoverPage(path, cell);
    case HostItemKind::CoverText:
        return PrintCoverText(path, cell);
    default:
        // The host has always had these pages counted as printed.
        (void)AppMessageBox(Str::UnknownFormat, {.buttons = BoxButtons::Ok});
        return true;
    }
}

CRect CHostPrintHandler::DevicePageRect(CSize pageSize, const CRect& deviceCell)
{
    CRect rect = CPrintJob::FitPageRect(m_job.GetPrinterDC(), pageSize, deviceCell);
    // A sheet of one page has it at the top, where a header would be read first.
    if (m_nColumns <= 1 && m_nRows <= 1)
        rect += CSize{0, deviceCell.top - rect.top};
    return rect;
}

CRect CHostPrintHandler::PageRectInCell(CSize pageSize, const CRect& cell)
{
    CDC& dc = m_job.GetPrinterDC();
    return dc.DPtoLP(DevicePageRect(pageSize, dc.LPtoDP(cell)));
}

std::optional<CRect> CHostPrintHandler::PrintFaxPage(const QString& path, int page, CSize pageSize, const CRect& cell)
{
    CDC& dc = m_job.GetPrinterDC();
    const CRect deviceCell = dc.LPtoDP(cell);
    // A page too large for its cell is made smaller in its own proportions; a smaller one is made one to one and
    // drawn larger.
    const bool fit = pageSize.cx > deviceCell.Width() || pageSize.cy > deviceCell.Height();
    const CRect target = fit ? CPrintJob::FitPageRect(dc, pageSize, deviceCell) : deviceCell;
    const CBitmap* bitmap = GetPageImageBitmap(path, page, target, 0, fit);
    if (IsAborted() || !bitmap)
        return std::nullopt;

    CDib dib;
    if (!dib.CreateFromBitmap(*bitmap))
        return std::nullopt;
    m_pPageImage->FreeBitmap();
    const CSize made = dib.GetSize();
    const CRect drawn = DevicePageRect(made, deviceCell);
    if (!dib.Draw(dc, dc.DPtoLP(drawn), CRect::FromSize({0, 0}, made)))
        return std::nullopt;
    if (pageSize.cx <= 0 || pageSize.cy <= 0)
        return drawn;
    // Every row of the bitmap is the page's, but its rows are whole words, and a page of standard resolution narrower
    // than a fax lies at the left of a bitmap of fax width: the page's own pixels take its height and their share of
    // its width.
    const std::int64_t pageColumns = std::int64_t{pageSize.cx} * made.cy / pageSize.cy;
    const std::int64_t width = std::min<std::int64_t>(drawn.Width(), drawn.Width() * pageColumns / made.cx);
    return CRect{drawn.left, drawn.top, drawn.left + static_cast<int>(width), drawn.bottom};
}

bool CHostPrintHandler::PrintPageFileWithAnnotations(const QString& path, const CRect& cell)
{
    const FileKind kind = GetFileKind(path);
    if (kind != FileKind::Native && kind != FileKind::Pcx)
        return false;
    const CSize pageSize = GetItemPageSize(path, static_cast<int>(kind));
    const std::optional<CRect> page = PrintFaxPage(path, 0, pageSize, cell);
    if (!page)
        return false;
    if (kind != FileKind::Native)
        return true;

    // The objects lie on the page's pixels as they were drawn.
    FXFile file(path);
    CAnnotList objects;
    CDC& dc = m_job.GetPrinterDC();
    if (file.HasAnnotations() && objects.LoadRecords(file))
        objects.DrawScaled(dc, dc.DPtoLP(*page), CRect::FromSize({0, 0}, pageSize));
    return true;
}

bool CHostPrintHandler::PrintCoverPage(const QString& path, const CRect& cell)
{
    const CCoverObjects cover(path);
    if (!cover.IsLoaded()) {
        // What opening the cover would say; from a worker it shows on the user-interface thread.
        (void)MessageBox(cover.GetReading().Message(), {.title = Str::MessageCaption});
        return false;
    }
    // Its item page size: a cover shorter than a page is drawn as the top of one.
    const CSize size{cover.GetPageSize().cx, std::max(cover.GetPageSize().cy, FaxPageSize.cy)};
    cover.GetAnnotList().DrawScaled(m_job.GetPrinterDC(), PageRectInCell(size, cell), CRect::FromSize({0, 0}, size));
    return true;
}

bool CHostPrintHandler::PrintCoverText(const QString& path, const CRect& cell)
{
    CFile file;
    if (!file.Open(path))
        return false;
    std::optional<Bytes> bytes = file.ReadBytes(file.GetLength());
    if (!bytes)
        return false;
    UnscrambleText(*bytes);
    const auto end = std::find(bytes->begin(), bytes->end(), std::uint8_t{0});
    const QString text = FromCrLf(FromWindows1252(ByteSpan(bytes->begin(), end)));
    (void)m_job.DrawText(text, cell, CoverTextFormat);
    return true;
}

} // namespace kvx
