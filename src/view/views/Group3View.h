#pragma once

#include "pagefile/image/Block.h"
#include "platform/gdi/Bitmap.h"
#include "view/frames/ViewFrame.h"
#include "view/views/BaseView.h"
#include "view/views/BitBox.h"
#include "view/views/ViewPrintHandler.h"

#include <kvxview/PrintController.h>

#include <QPointer>

#include <memory>
#include <vector>

namespace kvx {

class CBlock;
class CGroup3Doc;
class CPage;
class CPrintTool;

/// The view of fax pages: it draws the page image band by band, plainly, inverted or, reduced, in greys, and shows
/// the annotation layer over it when that is switched on.
class CGroup3View : public CBaseView, public IFaxView, public IAnnotSwitchView {
    Q_OBJECT

public:
    CGroup3View();
    ~CGroup3View() override;

    [[nodiscard]] CGroup3Doc* GetDocument() const;

    // IFaxView
    /// Takes the size of a page that has been turned.
    void SetPageSize(CSize size) override;

    // IAnnotSwitchView
    [[nodiscard]] bool AnnotationIsVisible() const override { return m_bAnnot; }
    /// Switches the annotation layer; hiding it ends the editing of text and empties the selection.
    void OnAnnotationShow() override;

    /// Makes the grey buffer for the page's width, if there is none yet.
    void StartupAntiAliasing();
    void ShutDownAntiAliasing();
    /// Whether the page is drawn in greys at the present zoom: not at 100% and not at a zoom rectangle.
    [[nodiscard]] bool DrawsInGrey() const;

    void UpdateRelatedWindows() override;

    // Print preview (Group3ViewPreview.cpp)

    /// Puts the miniature and the scroll bars away and shows the sheets in the place of the view.
    void OnFilePrintPreview() override;
    /// In preview the sheets are the pages in a grid of the print tool's rows and columns to a sheet.
    [[nodiscard]] bool OnPreparePrinting(CPrintInfo& info) override;
    using CBaseView::OnPrepareDC;
    /// In preview the document's size fills the sheet's printable area.
    void OnPrepareDC(CDC& dc, CPrintInfo& info) override;
    /// In preview, DoPreview.
    void OnPrint(CDC& dc, CPrintInfo& info) override;
    /// Gives the frame back with the page view, its scroll bars, "Ready" and the miniature.
    void OnEndPrintPreview(CDC& dc, CPrintInfo& info, CPoint point, CPrintPreviewView& preview) override;
    /// Draws preview sheet `info.currentPage` as the printed sheet is laid out, the pages' objects always shown, and
    /// the footer numbered after the first page on the sheet.
    void DoPreview(CDC& dc, CPrintInfo& info);

    CKvxPrint m_printController; ///< A host's print controller, which the view itself never calls.

    // Editing the page image (Group3ViewArea.cpp, Group3ViewBits.cpp)

    /// Choosing a tool or a zoom fixes the floating bits and ends the image area.
    void OnTool(DrawShape shape) override;
    void ViewSelChanged(ZoomCode code) override;

    /// What DrawOnRealBits() draws.
    enum class BitsOp { Pencil, Eraser };
    /// Results of the bit operations: a bitmap or a context could not be made, or nothing was there to work on.
    static constexpr int BitsDone = 1;
    static constexpr int NoBitmap = -3;
    static constexpr int NoContext = -8;
    static constexpr int BitsFailed = -11;

    /// The image area, or null.
    [[nodiscard]] CBitBox* GetBitBox() const { return m_pBitBox.get(); }
    /// Starts a new image area, empty at a page point, in place of the present one and its floating bits.
    CBitBox& StartBitBox(CPoint pagePoint);
    void DeleteBitBox();
    [[nodiscard]] std::optional<CRect> GetSelectedArea() const override;
    /// Has the view draw the image area again, where it was and where it is.
    void InvalidateBitBox(const CRect& before);

    /// Applies an edit to the pixels left to right - 1, top to bottom - 1 of a page rectangle, clipped to the page.
    /// False when the rectangle is empty or lies off the page.
    bool HandleSelectedScreenArea(AreaEdit edit, const CRect& rect);
    /// Makes white the part of `from` that `to` does not cover.
    void EraseIntersection(const CRect& from, const CRect& to);
    /// The page pixels of a rectangle, its right column and bottom row included; white where it overhangs the page.
    [[nodiscard]] CBitmap CreateBitmapFromBlocks(const CRect& rect, int* result = nullptr) const;
    /// Copies the pixels of `from` to the place `to` and, with `eraseOld`, whitens what `to` leaves of `from`.
    int MoveSelectedScreenArea(const CRect& from, const CRect& to, bool eraseOld);
    /// A pencil line from `from` to `to` with a width code, or the path of an eraser square of 2 `width` + 1 pixels
    /// a side whose centre goes from `from` to `to`, drawn into the page image.
    int DrawOnRealBits(CPoint from, CPoint to, BitsOp op, int width);
    /// Writes the floating bits into the page and, with `deleteArea`, ends the image area.
    void FixBitsInPlace(bool invalidate, bool deleteArea);
    /// The current page's image has been changed by an edit.
    void MarkImageModified();

    // IPageView
    void FinishEdits() override
    {
        CBaseView::FinishEdits();
        FixBitsInPlace(true, false);
    }
    void DropEdits() override;

    void OnEditBitsCopy();
    void OnEditBitsCut();
    void OnEditBitsClear();
    void OnEditBitsUndo();
    void OnEditInvert();
    void OnEditDuplicate();
    void OnEditPasteBits();
    void OnEditCleanup();
    void OnFileMerge();
    void OnEditMakeStamp();
    void OnBitmapLine(int width);
    void OnBitmapEraser(int size);

    // Printing (Group3ViewPrint.cpp)

    /// File Print: prints the document's pages, as shown, with the choices of Page Setup, through the print dialog.
    void OnFilePrint();
    /// File Page Setup: the pages per sheet, frames and objects of the view's prints from now on.
    void OnFilePageSetup();

protected:
    /// WM_PRINTNOTIFY: the page just printed in the status bar's message pane, which the end of the job empties.
    virtual int OnKvxPrintNotify(std::uint32_t code, std::uint32_t page);

    void OnDraw(CDC& dc) override;
    /// The image area's outline and its floating bits, over the page.
    void DrawBitBox(CDC& dc) const;
    /// Draws the bands that meet the clip box, in page units. Returns the page row below the last one drawn.
    virtual int OnDisplayScreen(CDC& dc, const CRect& clip);

    /// One band of `lines` rows at page row `y`, from `x0` to `x1`.
    void DisplayBlock(CDC& dc, int y, const CBlock& block, int lines, int x0, int x1) const;
    /// Reduces one band, the `slot`th of those in sight, into the grey buffer as the zoom asks. It takes 96 rows,
    /// whatever its lines; a band without its block shows light grey.
    int DisplayBlockAlias(int slot, const CBlock* block, int lines);

private:
    [[nodiscard]] CPage* CurrentFaxPage() const;
    /// Makes the grey buffer as wide as the page needs and at least `rows` high.
    void ReserveGreyRows(int rows);
    /// The rows that the bands cover, counted from the page's top: the last band is drawn whole in greys.
    [[nodiscard]] int CoveredHeight(const CPage& page) const;

    void OnViewInvertdisplay();
    void OnViewEnhanceview();
    void OnPageMove();
    void MapImageCommands();
    /// Whether a command may edit the image: a page, not converted, with the annotations hidden.
    [[nodiscard]] bool CanEditImage() const;

    /// The reduced band, in colour so that it is drawn pixel for pixel where the zoom matches the reduction.
    void MapPrintCommands();

    CViewPrintHandler m_printHandler;
    /// Prints through the handler and keeps the page setup's choices; made by the first Print or Page Setup, and
    /// gone before the handler.
    std::unique_ptr<CPrintTool> m_pPrintLayout;
    /// What the preview's sheets are mapped for, measured when it starts.
    FirstPageSize m_previewFirstPage;
    /// The frame's scroll bars that the preview put away, to be shown again when it ends: a mode of the frame may
    /// have hidden the others.
    std::vector<QPointer<QWidget>> m_previewScrollBars;

    CBitmap m_aliasBits;
    std::vector<std::uint8_t> m_greyRow;
    std::unique_ptr<CBitBox> m_pBitBox;
};

} // namespace kvx
