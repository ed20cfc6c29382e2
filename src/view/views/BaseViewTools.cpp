#include "annot/AnnotList.h"
#include "doc/BaseDoc.h"
#include "doc/PageView.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "platform/window/Menu.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/frames/FrameMessages.h"
#include "view/menus/ObjectMenu.h"
#include "view/sheets/StampDialog.h"
#include "view/tools/PolygonTool.h"
#include "view/tools/StampTool.h"
#include "view/views/BaseView.h"

#include <QCursor>

namespace kvx {

namespace {

/// The shapes whose tools edit the page image, which only a fax page view has.
bool EditsPageImage(DrawShape shape)
{
    return shape == DrawShape::BitBox || shape == DrawShape::Pencil || shape == DrawShape::Erase;
}

} // namespace

// Mouse

template <class Operation>
void CBaseView::RouteToTool(Operation operation, MouseKeys keys, CPoint point)
{
    const DrawShape shape = g_CurrentDrawShape;
    // The shape is the module's, so an image tool chosen in a fax view may be current over a cover.
    if (EditsPageImage(shape) && !dynamic_cast<IFaxView*>(this))
        return;
    if (CAnnotTool* tool = CAnnotTool::FromId(shape))
        (tool->*operation)(*this, keys, point);
}

void CBaseView::OnLButtonDown(MouseKeys keys, CPoint point)
{
    if (m_bTabOrder) {
        OnLButtonDownHitTest(point);
        return;
    }
    RouteToTool(&CAnnotTool::OnLButtonDown, keys, point);
}

void CBaseView::OnLButtonUp(MouseKeys keys, CPoint point)
{
    RouteToTool(&CAnnotTool::OnLButtonUp, keys, point);
}

void CBaseView::OnMouseMove(MouseKeys keys, CPoint point)
{
    RouteToTool(&CAnnotTool::OnMouseMove, keys, point);
}

void CBaseView::OnLButtonDblClk(MouseKeys keys, CPoint point)
{
    RouteToTool(&CAnnotTool::OnLButtonDblClk, keys, point);
}

void CBaseView::OnKillFocus()
{
    if (g_CurrentDrawShape == DrawShape::Stamp) {
        if (auto* stamp = dynamic_cast<CStampTool*>(CAnnotTool::FromId(DrawShape::Stamp)))
            stamp->HideOutline(*this);
    }
}

void CBaseView::SaveCursorOffset(const CRect& rcObject, CPoint point)
{
    m_ptCursorOffset = point - rcObject.TopLeft();
}

CPoint CBaseView::ResetMousePosition(const CAnnot& object)
{
    CClientDC dc(*this);
    OnPrepareDC(dc);
    const CPoint hold = dc.LPtoDP(object.GetRect().TopLeft()) + m_ptCursorOffset;
    // What the drag has uncovered is painted before the outlines go on; no other input is taken meanwhile.
    UpdateWindow();
    // The pointer goes back onto the objects where it took hold of them, so that it does not run ahead of a move
    // that the page's edge has stopped.
    QCursor::setPos(ClientToScreen(hold));
    return dc.DPtoLP(hold);
}

// Context menus

void CBaseView::OnRButtonDown(MouseKeys keys, CPoint point)
{
    CBasePage* page = CurrentPage();
    if (!HasPage() || !page)
        return;
    if (!m_bAnnot) {
        // Inside the selected area of the image: what can be done with the area.
        const auto* faxView = dynamic_cast<const IFaxView*>(this);
        const std::optional<CRect> area = faxView ? faxView->GetSelectedArea() : std::nullopt;
        const CPoint at = GetLogicalMouseCoords(point);
        if (area && at.x >= area->left && at.x <= area->right && at.y >= area->top && at.y <= area->bottom)
            OnRButtonBitBox(keys, point);
        else
            OnRButtonDefault(keys, point, GetDocument());
        return;
    }
    // The clicks of a polygon that is being drawn belong to it.
    if (g_CurrentDrawShape == DrawShape::Polygon && g_DragMode != DragMode::Idle)
        return;
    g_DragMode = DragMode::Idle;

    CAnnotList& selection = page->GetSelectionList();
    if (CAnnot* object = page->GetAnnotList().ObjectAt(GetLogicalMouseCoords(point))) {
        selection.InvalObjs(*this);
        selection.EmptySelection(*this);
        selection.AddTail(*object);
        InvalObj(object);
        selection.SummarizeAttributes();
        ShowSelectionStatus();
        selection.TrackContextMenu(*this, point);
    } else if (!selection.IsEmpty()) {
        selection.TrackContextMenu(*this, point);
    } else {
        OnRButtonDefault(keys, point, GetDocument());
    }
}

void CBaseView::ShowObjectMenu(const CAnnot& object, const AllowFlags& allowed, CPoint clientPoint)
{
    TrackObjectMenu(*this, object, allowed, ClientToScreen(clientPoint));
}

void CBaseView::OnRButtonDefault(MouseKeys /*keys*/, CPoint point, CBaseDoc* document)
{
    // Grey items and check marks come from the commands' own update handlers.
    std::vector<MenuItem> items{{Cmd::View100, Str::MenuView100},
                                {Cmd::View50, Str::MenuView50},
                                {Cmd::View25, Str::MenuView25},
                                {Cmd::ViewWholePage, Str::MenuViewWholePage},
                                {Cmd::ViewPageWidth, Str::MenuViewPageWidth},
                                {Cmd::ToolZoom, Str::MenuZoomIn}};
    if (qobject_cast<CGroup3Doc*>(document)) {
        items.push_back({});
        items.push_back({Cmd::ViewEnhance, Str::MenuEnhanceView});
        items.push_back({Cmd::ViewInvertDisplay, Str::MenuInvertDisplay});
    }
    items.push_back({});
    items.push_back({Cmd::FileAttributes, Str::MenuFileAttributes});
    CMenu menu(this, items);
    menu.TrackPopupMenu(ClientToScreen(point));
}

void CBaseView::OnRButtonBitBox(MouseKeys /*keys*/, CPoint point)
{
    // The fax page view decides what each command does with the area.
    const std::vector<MenuItem> items{{Cmd::EditCut, Str::MenuCut},
                                      {Cmd::EditCopy, Str::MenuCopy},
                                      {Cmd::EditPaste, Str::MenuPaste},
                                      {Cmd::EditClear, Str::MenuDelete},
                                      {},
                                      {Cmd::EditDuplicate, Str::MenuDuplicate},
                                      {Cmd::EditInvert, Str::MenuInvert},
                                      {Cmd::EditBitsCleanup, Str::MenuCleanup}};
    CMenu menu(this, items);
    menu.TrackPopupMenu(ClientToScreen(point));
}

// Tools

void CBaseView::MapToolCommands()
{
    const auto map = [this](CommandId id, DrawShape shape, auto handler) {
        MapCommand(id, handler, [this, shape](CCmdUI& ui) {
            ui.Enable(HasPage() && (shape != DrawShape::Select || m_bAnnot));
            ui.SetCheck(g_CurrentDrawShape == shape);
        });
    };
    const auto tool = [this](DrawShape shape) { return [this, shape] { OnTool(shape); }; };
    map(Cmd::ToolSelect, DrawShape::Select, [this] { OnToolsSelect(); });
    map(Cmd::ToolLine, DrawShape::Line, tool(DrawShape::Line));
    map(Cmd::ToolBox, DrawShape::Rect, tool(DrawShape::Rect));
    map(Cmd::ToolEllipse, DrawShape::Oval, tool(DrawShape::Oval));
    map(Cmd::ToolPolygon, DrawShape::Polygon, tool(DrawShape::Polygon));
    map(Cmd::ToolFreehand, DrawShape::FreeHand, tool(DrawShape::FreeHand));
    map(Cmd::ToolGraphic, DrawShape::Graphic, tool(DrawShape::Graphic));
    map(Cmd::ToolTextBox, DrawShape::TextBox, tool(DrawShape::TextBox));
    map(Cmd::ToolFillBox, DrawShape::FillBox, tool(DrawShape::FillBox));
    map(Cmd::ToolFlexiText, DrawShape::FlexiText, tool(DrawShape::FlexiText));
    map(Cmd::ToolTruetype, DrawShape::Truetype, tool(DrawShape::Truetype));
    // The zoom tool is mapped with the zoom commands, which keep it from an enhanced page.
    map(Cmd::ToolBorder, DrawShape::Border, tool(DrawShape::Border));
    map(Cmd::ToolStamp, DrawShape::Stamp, [this] { OnToolsStamp(); });
}

void CBaseView::OnToolsStamp()
{
    CInsertStampDialog dialog(this);
    if (!dialog.DoModal() || dialog.GetSelectedFile().isEmpty())
        return;
    OnTool(DrawShape::Stamp);
    auto* stamp = dynamic_cast<CStampTool*>(CAnnotTool::FromId(DrawShape::Stamp));
    if (!stamp)
        return;
    g_DragMode = DragMode::Idle;
    stamp->SetStampFile(dialog.GetSelectedFile());
    stamp->LoadStampImage(this);
    SetCapture();
}

void CBaseView::EndToolDrawing()
{
    for (CAnnotTool* tool : ToolList())
        tool->EndDrawing();
    if (auto* stamp = dynamic_cast<CStampTool*>(CAnnotTool::FromId(DrawShape::Stamp)))
        stamp->HideOutline(*this);
    g_DragMode = DragMode::Idle;
}

void CBaseView::OnTool(DrawShape shape)
{
    EndToolDrawing();
    g_CurrentDrawShape = shape;
    // A frame without a status bar, as in a host's window, passes the name on to nobody.
    SendMessage(GetParentFrame(), WM_SETSTATUSTOOL, Str::ToolNames.at(static_cast<std::size_t>(shape)).Text());
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    page->GetSelectionList().HideTextControls();
    if (shape != DrawShape::Select)
        page->DeselectAll();
    page->CommitEdits();
}

void CBaseView::OnToolsSelect()
{
    EndToolDrawing();
    g_CurrentDrawShape = DrawShape::Select;
    SendMessage(GetParentFrame(), WM_SETSTATUSTOOL, Str::ToolSelect.Text());
    if (CBasePage* page = CurrentPage()) {
        page->GetSelectionList().HideTextControls();
        page->CommitEdits();
    }
}

} // namespace kvx
