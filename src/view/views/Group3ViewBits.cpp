/*
 * Draws pencil and eraser strokes into the page's bands, settles and paints the floating
 * selection, and connects the image commands to their handlers. FixBitsInPlace is the hinge:
 * changing tool or zoom, cleaning up and making a stamp all go through it, so that floating bits
 * are on the page before anything else happens. Strokes change the blocks of the document's pool
 * directly, after each block has saved its undo copy. The flag `m_bAnnot` decides whether the
 * shared edit commands act on the image or on the annotation layer.
 */
#include "annot/shapes/DrawingTools.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "doc/fax/Group3Doc.h"
#include "pagefile/graphic/Dib.h"
#include "pagefile/image/DLImageList.h"
#include "platform/gdi/DC.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/Brushes.h"
#include "support/IniFile.h"
#include "support/Pens.h"
#include "view/sheets/StampDialog.h"
#include "view/tools/EraserTool.h"
#include "view/tools/PencilTool.h"
#include "view/views/CleanupDlg.h"
#include "view/views/Group3View.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kvx {

namespace {

/// The pen of a pencil width code, and how many pixels it covers across.
LineCode PencilPen(int width)
{
    // Width 1 has no case of its own and falls to the single pen, as does an unknown code.
    switch (width) {
    case CPencilTool::DottedWidth:
        return LineCode::BlackDashed;
    case 2:
        return LineCode::BlackDouble;
    case 3:
        return LineCode::BlackTriple;
    default:
        return LineCode::BlackSingle;
    }
}

int PencilSpread(int width)
{
    // Width 3 counts as 4 pixels and width 2 as 2. The dotted pen counts as 1, like the single
    // one.
    return width == 3 ? 4 : width == 2 ? 2 : 1;
}

/// The pixels that an eraser square of 2 `half` + 1 pixels a side covers while its centre goes from `from` to `to`:
/// one run for each row, top to bottom. The centre visits every pixel of an unbroken chain between the two, so the
/// squares of neighbouring steps overlap and each row's run has no gap.
std::vector<CRect> EraserSweep(CPoint from, CPoint to, int half)
{
    // From (0, 0) to (4, 2) with `half` 1 there are 4 steps and 5 rows, starting at y = -1. The
    // centres are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2), so row 0 is covered from x = -1 up
    // to, but not including, 4.
    const int top = std::min(from.y, to.y) - half;
    std::vector<CRect> rows(static_cast<std::size_t>(std::abs(to.y - from.y) + 2 * half + 1));
    // The longer of the two distances sets the number of steps, so neither coordinate moves by
    // more than one pixel at a time.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 0; step <= steps; ++step) {
        const auto along = [&](int start, int end) {
            // A click has no steps, and without this test the division would be by zero.
            return steps == 0 ? start
                              : start + static_cast<int>(std::lround(static_cast<double>(end - start) * step / steps));
        };
        const CPoint centre{along(from.x, to.x), along(from.y, to.y)};
        const CRect square{centre.x - half, centre.y - half, centre.x + half + 1, centre.y + half + 1};
        for (int y = square.top; y < square.bottom; ++y) {
            CRect& row = rows[static_cast<std::size_t>(y - top)];
            // Rows start as empty rectangles, so the first union has to yield the square's own
            // run; later ones only stretch it.
            row = row.United({square.left, y, square.right, y + 1});
        }
    }
    return rows;
}

} // namespace

// Both points are in page pixels. For the eraser, `width` is half the square's side without its
// centre, so 2 clears 5 by 5 pixels at a click; for the pencil it is a width code. A stroke wholly
// off the page counts as done, and a band without bits gives NoBitmap while the other bands are
// still drawn.
int CGroup3View::DrawOnRealBits(CPoint from, CPoint to, BitsOp op, int width)
{
    CPage* page = CurrentFaxPage();
    if (!page || page->GetImageList().IsEmpty())
        return BitsFailed;
    CDLImageList& image = page->GetImageList();
    CBlockList& pool = GetDocument()->GetBlockList();
    if (op == BitsOp::Eraser) {
        // Each band keeps the copy from before its first change, so the whole stroke stays one step of Undo.
        CRect reach;
        int result = BitsDone;
        // A row that fails does not stop the stroke: the remaining rows are still cleared, and the
        // failure is reported at the end.
        for (const CRect& row : EraserSweep(from, to, width)) {
            const CRect inside = row.Intersected(image.GetBounds());
            if (inside.IsEmpty())
                continue;
            if (image.EditArea(pool, AreaEdit::Clear, inside) != PageResult::Ok)
                result = BitsFailed;
            reach = reach.United(inside);
        }
        InvalidatePageRect(reach);
        return result;
    }
    // The pen spreads on either side of the line, so the bands around its ends are drawn too.
    const int spread = PencilSpread(width);
    // The + 1 turns the last pixel into an end that is left out. A line from (10, 20) to (30, 20)
    // with width 3 has a spread of 4 and reaches (6, 16, 35, 25), before clipping to the page.
    const CRect reach =
        CRect{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1}
            .Inflated(spread, spread)
            .Intersected(image.GetBounds());
    if (reach.IsEmpty())
        return BitsDone;
    const int firstBand = reach.top / BandLines;
    // The bottom is left out of the area, hence the - 1: a reach that ends exactly on a band's
    // border must not touch the next band.
    const int lastBand = std::min((reach.bottom - 1) / BandLines, image.GetBandCount() - 1);
    int result = BitsDone;
    for (int index = firstBand; index <= lastBand; ++index) {
        CBlock* block = image.UseBand(pool, index);
        if (!block || !block->GetBits()) {
            result = NoBitmap;
            continue;
        }
        // Must come before the drawing, or the undo copy would already contain the stroke.
        block->SaveUndo();
        // The bitmap lies over the block's own memory, so what the DC draws lands in the page and
        // nothing is copied back.
        CBitmap band = CBitmap::OverBits(block->GetBits(), {image.GetWidth(), image.GetBand(index).GetLines()},
                                         block->GetStride());
        CDC dc(band);
        // Shifts the origin so that the band's first row answers to its row in the page. The same
        // page coordinates then serve for every band, and each one receives its own part of the
        // line.
        dc.SetWindowOrg({0, index * BandLines});
        if (from == to) {
            // A click sets a dot as wide as the pen.
            const int half = spread / 2;
            // With a spread of 4, `half` is 2 and the dot covers from.x - 2 to from.x + 1; with a
            // spread of 1 it is the single pixel at `from`.
            dc.FillSolidRect({from.x - half, from.y - half, from.x - half + spread, from.y - half + spread},
                             Color::Black);
        } else {
            oPens::SelectPen(dc, PencilPen(width));
            dc.MoveTo(from);
            dc.LineTo(to);
        }
    }
    InvalidatePageRect(reach);
    return result;
}

// Writes floating bits to the page at the box's present place. `invalidate` asks for a repaint of
// the box's surroundings, and `deleteArea` removes the box afterwards. If there is no page or the
// paste fails, it returns early with the box and its floating bits intact, even when `deleteArea`
// is set.
void CGroup3View::FixBitsInPlace(bool invalidate, bool deleteArea)
{
    if (!m_pBitBox)
        return;
    if (CFloatingBits* bits = m_pBitBox->GetFloatingBits()) {
        CPage* page = CurrentFaxPage();
        if (!page)
            return;
        // Copied now, because the floating bits are given up before this rectangle is used.
        const CRect source = bits->GetRect();
        const CRect target = m_pBitBox->GetRect().Normalized();
        // Pasting comes before erasing, so a failed paste leaves the old place untouched and the
        // block is not lost.
        if (page->GetImageList().PasteBitmap(GetDocument()->GetBlockList(), bits->GetBits(), target.TopLeft()) !=
            PageResult::Ok)
            return;
        // The block holds the whole of its old place, so all of that which it no longer covers becomes white.
        if (bits->IsLifted())
            EraseIntersection(bits->GetPlace(), bits->PlaceAt(target.TopLeft()));
        // From here on the box is a plain selection, so a second call does not paste the block
        // again.
        m_pBitBox->SetFloatingBits(nullptr);
        GetDocument()->RedrawMiniature();
        if (invalidate)
            InvalidateBitBox(source);
        InvalidatePageRect(target.Inflated(1, 1));
    } else if (invalidate) {
        InvalidateBitBox(m_pBitBox->GetRect());
    }
    if (deleteArea)
        DeleteBitBox();
}

void CGroup3View::DropEdits()
{
    // Unlike FixBitsInPlace, this writes nothing to the page: a move or paste that still floats is
    // abandoned with the box.
    DeleteBitBox();
}

void CGroup3View::DrawBitBox(CDC& dc) const
{
    if (!m_pBitBox)
        return;
    // The painting order matters: first the emptied old place, then the block, which may overlap
    // it, and last the outline over both.
    const CRect rect = m_pBitBox->GetRect().Normalized();
    if (const CFloatingBits* bits = m_pBitBox->GetFloatingBits()) {
        // A lifted block leaves the whole of its place in the background, as fixing it will. A pasted block lies
        // over the page.
        if (bits->IsLifted())
            dc.FillSolidRect(bits->GetPlace(), m_bInverted ? Color::Black : Color::White);
        const CSize size = bits->GetBits().Size();
        // The size comes from the bits and not from the box, so the block is not scaled in page
        // pixels. An inverted view inverts the block as it does the page.
        dc.StretchBlt({rect.left, rect.top, rect.left + size.cx, rect.top + size.cy}, bits->GetBits(),
                      {0, 0, size.cx, size.cy}, m_bInverted ? RasterOp::NotCopy : RasterOp::Copy);
    }
    // Inverted against the page, so that the outline shows on black as on white.
    const XorTools outline(dc);
    const CPoint corners[] = {{rect.left, rect.top},
                              {rect.right, rect.top},
                              {rect.right, rect.bottom},
                              {rect.left, rect.bottom},
                              {rect.left, rect.top}};
    dc.Polyline(corners);
}

void CGroup3View::OnTool(DrawShape shape)
{
    // Done before the base class switches, so the block is settled while the old tool is still the
    // current one.
    FixBitsInPlace(true, true);
    CBaseView::OnTool(shape);
}

void CGroup3View::ViewSelChanged(ZoomCode code)
{
    // The selection does not survive a change of zoom: its bits are written to the page and the
    // box is removed.
    FixBitsInPlace(false, true);
    CBaseView::ViewSelChanged(code);
}

bool CGroup3View::CanEditImage() const
{
    const CPage* page = CurrentFaxPage();
    // The image can be edited only while the annotation layer is hidden, and not on a converted
    // page.
    return HasPage() && !m_bAnnot && page && !page->IsConverted();
}

void CGroup3View::OnBitmapLine(int width)
{
    // The width is kept in the tool object found by its id, not in the view; the check marks in
    // MapImageCommands read it back from there.
    OnTool(DrawShape::Pencil);
    if (auto* pencil = dynamic_cast<CPencilTool*>(CAnnotTool::FromId(DrawShape::Pencil)))
        pencil->SetWidth(width);
}

void CGroup3View::OnBitmapEraser(int size)
{
    OnTool(DrawShape::Erase);
    if (auto* eraser = dynamic_cast<CEraserTool*>(CAnnotTool::FromId(DrawShape::Erase)))
        eraser->SetWidth(size);
}

void CGroup3View::OnEditCleanup()
{
    // Bits still floating go onto the page first, so that the cleanup works on what the user sees.
    // The selection itself stays.
    FixBitsInPlace(true, false);
    CCleanupDlg dialog(*this);
    // Leaving the dialog without having cleaned anything must not mark the page as modified.
    if (dialog.DoModal() && dialog.Cleaned())
        MarkImageModified();
}

void CGroup3View::OnFileMerge()
{
    CGroup3Doc* document = GetDocument();
    CPage* page = CurrentFaxPage();
    if (!page)
        return;
    if (page->GetAnnotList().IsEmpty()) {
        ViewMessageBox(Str::NothingToMerge, {}, {.icon = BoxIcon::Information});
        return;
    }
    if (ViewMessageBox(Str::AskMerge, {}, {.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question}) != BoxAnswer::Yes)
        return;
    page->GetSelectionList().HideTextControls();
    // The document writes the merged page first and changes nothing in memory when that fails.
    if (document->MergeCurrentPage()) {
        // The undo copies date from before the merge and no longer fit the merged image. Both
        // modified flags are cleared because the file already holds the result.
        page->GetImageList().DiscardUndo();
        page->SetImageModified(false);
        page->SetAnnotModified(false);
    } else {
        MessageBox(QStringLiteral("Unable to Merge\nFile may be read-only"),
                   {.icon = BoxIcon::Error, .title = Str::MessageCaption.Text(), .owner = this});
    }
    document->UpdateAllViews(nullptr);
}

void CGroup3View::OnEditMakeStamp()
{
    if (!m_pBitBox)
        return;
    // The box is kept, because its rectangle tells which bits to copy; a block that floats is
    // first written to where it is shown.
    FixBitsInPlace(false, false);
    const CBitmap bits = CreateBitmapFromBlocks(m_pBitBox->GetBitsRect());
    const auto fail = [this](StringId reason) {
        MessageBox(Str::CouldNotCreateImage.Format(reason.Text()),
                   {.icon = BoxIcon::Error, .title = Str::MessageCaption.Text(), .owner = this});
    };
    if (bits.IsNull()) {
        fail(Str::CannotMakeStamp);
        return;
    }
    CNewStampFileDialog dialog(false, Str::BitmapFilesFilter.Text(), this, Str::SelectGraphicTitle.Text());
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    if (!dialog.DoModal())
        return;
    const QString path = dialog.GetPathName();
    // The stamp list keeps a file and its description apart by the first comma.
    if (QFileInfo(path).fileName().contains(QLatin1Char(','))) {
        fail(Str::CannotSaveStamp);
        return;
    }
    CDib dib;
    if (!dib.CreateFromBitmap(bits, 8)) {
        fail(Str::CannotSaveStamp);
        return;
    }
    // The stamp list is extended only once the file is written, so a failed save adds no entry.
    if (!dib.SaveToFile(path))
        return;
    std::vector<StampEntry> stamps = LoadStampList();
    stamps.push_back({dialog.GetDescription(), path});
    (void)SaveStampList(stamps, this);
}

void CGroup3View::MapImageCommands()
{
    // The selection is tested each time a command's state is updated, not once at mapping, since
    // boxes come and go.
    const auto hasArea = [this] { return m_pBitBox != nullptr; };
    // Commands mapped this way stay the image's own whether or not the annotation layer is shown;
    // they only need a selection.
    const auto route = [this, hasArea](CommandId id, auto bits) {
        MapCommand(id, bits, [hasArea](CCmdUI& ui) { ui.Enable(hasArea()); });
    };
    // While the annotation layer is shown, Copy, Cut, Delete, Undo and Paste are the base view's, for its objects;
    // without the layer they edit the image.
    const auto imageShown = [this] { return !m_bAnnot; };
    const auto routeImage = [this, hasArea, imageShown](CommandId id, auto bits) {
        MapCommandWhile(id, imageShown, bits, [hasArea](CCmdUI& ui) { ui.Enable(hasArea()); });
    };
    routeImage(Cmd::EditCopy, [this] { OnEditBitsCopy(); });
    routeImage(Cmd::EditCut, [this] { OnEditBitsCut(); });
    routeImage(Cmd::EditClear, [this] { OnEditBitsClear(); });
    route(Cmd::EditInvert, [this] { OnEditInvert(); });
    route(Cmd::EditDuplicate, [this] { OnEditDuplicate(); });
    route(Cmd::EditMakeStamp, [this] { OnEditMakeStamp(); });
    route(Cmd::EditBitsCleanup, [this] { OnEditCleanup(); });
    MapCommandWhile(Cmd::EditUndo, imageShown, &CGroup3View::OnEditBitsUndo, [this](CCmdUI& ui) {
        const CPage* page = CurrentFaxPage();
        // A selection alone enables Undo too, because its floating bits may be an edit that the
        // page has no undo copy for yet.
        ui.Enable(page && (page->HasImageUndo() || m_pBitBox));
    });
    MapCommandWhile(Cmd::EditPaste, imageShown, &CGroup3View::OnEditPasteBits, [this](CCmdUI& ui) {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        // The clipboard may offer no data object at all, so the pointer is tested before it is
        // asked for an image.
        ui.Enable(HasPage() && offered && offered->hasImage());
    });
    // A page whose file could not be read has no image to clean.
    MapCommand(Cmd::Cleanup, &CGroup3View::OnEditCleanup, [this] {
        const CPage* page = CurrentFaxPage();
        return HasPage() && page && page->HasImage();
    });
    MapCommand(Cmd::FileMerge, &CGroup3View::OnFileMerge, [this] {
        const CPage* page = CurrentFaxPage();
        // The reverse of the drawing tools: merging needs the annotation layer shown and something
        // on it.
        return m_bAnnot && page && !page->GetAnnotList().IsEmpty();
    });

    const auto tool = [this](CommandId id, DrawShape shape, auto handler) {
        MapCommand(id, handler, [this, shape](CCmdUI& ui) {
            ui.Enable(CanEditImage());
            ui.SetCheck(!m_bAnnot && g_CurrentDrawShape == shape);
        });
    };
    // Does not go through OnTool, so an existing selection, floating or not, stays when the user
    // picks this tool again.
    tool(Cmd::PageSelectArea, DrawShape::BitBox, [] { g_CurrentDrawShape = DrawShape::BitBox; });
    tool(Cmd::Pencil, DrawShape::Pencil, [this] { OnTool(DrawShape::Pencil); });
    tool(Cmd::Eraser, DrawShape::Erase, [this] { OnTool(DrawShape::Erase); });
    const auto pencil = [] { return dynamic_cast<CPencilTool*>(CAnnotTool::FromId(DrawShape::Pencil)); };
    const auto eraser = [] { return dynamic_cast<CEraserTool*>(CAnnotTool::FromId(DrawShape::Erase)); };
    for (const auto& [id, width] :
         {std::pair{Cmd::PencilWidth1, 1}, std::pair{Cmd::PencilWidth2, 2}, std::pair{Cmd::PencilWidth3, 3},
          std::pair{Cmd::PencilDotted, CPencilTool::DottedWidth}}) {
        // The width is copied into each closure, so every command keeps its own value after the
        // loop has moved on.
        MapCommand(
            id, [this, width = width] { OnBitmapLine(width); },
            [this, pencil, width = width](CCmdUI& ui) {
                ui.Enable(HasPage() && !m_bAnnot);
                // The width is marked only while the pencil is the current tool.
                ui.SetCheck(!m_bAnnot && g_CurrentDrawShape == DrawShape::Pencil && pencil()->GetWidth() == width);
            });
    }
    for (const auto& [id, size] : {std::pair{Cmd::EraserWidth2, 2}, std::pair{Cmd::EraserWidth4, 4},
                                   std::pair{Cmd::EraserWidth6, 6}, std::pair{Cmd::EraserWidth8, 8}}) {
        MapCommand(
            id, [this, size = size] { OnBitmapEraser(size); },
            [this, eraser, size = size](CCmdUI& ui) {
                const bool enabled = HasPage() && !m_bAnnot;
                ui.Enable(enabled);
                // The eraser's mark follows its stored width, whichever tool is current.
                ui.SetCheck(enabled && eraser()->GetWidth() == size);
            });
    }
}

} // namespace kvx
