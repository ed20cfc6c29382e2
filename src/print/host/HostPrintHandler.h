#pragma once

#include "pagefile/FileKind.h"
#include "print/PrintHandler.h"
#include "print/host/PrintHeader.h"
#include "support/RecordList.h"

#include <kvxview/Print.h>

#include <QString>

#include <optional>

namespace kvx {

/// What a host job's run prints from, read from the host's blocks and the settings when the job starts, so that a
/// worker needs neither.
struct HostJobData {
    /// None for a job without items.
    std::optional<ListRecords> items;
    /// The host gave an item handle that names no record list: the run fails, where no handle prints the header's
    /// sheet.
    bool unreadableItems = false;
    /// The records that the list says it has; those past the readable ones cannot be printed.
    int itemCount = 0;
    std::optional<HostPrintHeader> header;
    QString dataDirectory;
};

/// The kind under which an item prints: the page file's own, or one of these two.
namespace HostItemKind {
/// A document that the converter turns into pages.
inline constexpr int Converted = 20;
/// A scrambled cover text.
inline constexpr int CoverText = 21;
} // namespace HostItemKind

/// The page loop of the host's print jobs: walks the job's items, group by group under the print header's records,
/// and prints every page of each into the next cell of the sheet, whatever kind of file it comes from. Needs no
/// window and no document, so that it runs on the print tool's worker as well as here.
class CHostPrintHandler : public CPrintHandler {
public:
    /// False when any page or item failed, or the run was stopped; every item is tried all the same.
    bool PrintPages(const QString& documentName) override;

    /// Takes the font, the title and the texts and band shape of header record `group` from the print header; with
    /// no such record, the header of the group before stays.
    void SelectHeaderGroup(const std::optional<HostPrintHeader>& header, int group);
    /// The one sheet of a job without items: the header and the footer.
    bool PrintHeaderOnlySheet(const QString& documentName);

    /// The size, in fax pixels, that a page of the item has: read from the file, which is never written.
    [[nodiscard]] static CSize GetItemPageSize(const QString& path, int kind);

protected:
    /// Prints a one-page native or PCX file, as the converter writes them, into `cell` with its objects on its
    /// pixels. False when its page cannot be drawn.
    bool PrintPageFileWithAnnotations(const QString& path, const CRect& cell);

private:
    /// Opens the sheet with its bands, header and footer. False when the printer refused it.
    bool StartSheet();
    /// Measures the header and footer bands of the sheet just started, and draws them.
    void DrawBands();
    void EndSheet();
    bool PrintItemPage(const QString& path, int page, int kind, const CRect& cell);
    /// Decodes page `page` of a fax or PCX file for `cell` and draws it into the part of the cell that its proportions
    /// take. The rectangle, in device units, that the page's own pixels took there; none when it failed.
    std::optional<CRect> PrintFaxPage(const QString& path, int page, CSize pageSize, const CRect& cell);
    bool PrintCoverPage(const QString& path, const CRect& cell);
    bool PrintCoverText(const QString& path, const CRect& cell);
    /// The rectangle, in device units, that a page of `pageSize` takes in `deviceCell`.
    [[nodiscard]] CRect DevicePageRect(CSize pageSize, const CRect& deviceCell);
    /// The same rectangle in logical units, for a `cell` in logical units.
    [[nodiscard]] CRect PageRectInCell(CSize pageSize, const CRect& cell);

    bool m_sheetOpen = false;
};

} // namespace kvx
