#pragma once

#include "platform/Geometry.h"
#include "print/PrintHandler.h"

namespace kvx {

class CDC;
class CGroup3Doc;
class CPrintJob;

/// How DrawDocumentPage draws a page into its cell.
struct PageCellOptions {
    /// The page's objects over its image.
    bool annotations = false;
    /// A frame around the image, or around the cell when there is none.
    bool borders = false;
    /// The image at the cell's top rather than in its middle, as on a sheet of one page.
    bool atTop = false;
};

/// Draws page `index` of the document into `cell` of the job's sheet, in the job context's logical units: the page
/// is brought in as Export brings it and left as it was, its whole image drawn as a one-bit bitmap fitted by its own
/// proportions, its objects mapped from the page's own rectangle onto that image. A page that cannot be read has
/// told the user and leaves its cell empty, framed when asked; so does a text page. Returns the rectangle the image
/// took, or the cell. On the user-interface thread only, since the document's pages and messages live there.
CRect DrawDocumentPage(CPrintJob& job, CGroup3Doc& document, int index, const CRect& cell,
                       const PageCellOptions& options);

/// The viewer's print handler: its page loop lays the document's pages out on sheets, a grid of cells to a sheet,
/// each page drawn by DrawDocumentPage, and shows the sheet's number in the printing dialog. m_pPageData is the
/// document (a CGroup3Doc). The print tool runs it on the user-interface thread.
class CViewPrintHandler : public CPrintHandler {
public:
    CViewPrintHandler() = default;
    ~CViewPrintHandler() override;

    bool PrintPages(const QString& documentName) override;
};

} // namespace kvx
