#pragma once

#include "doc/DrawShape.h"
#include "platform/Geometry.h"
#include "platform/window/Wnd.h"
#include "res/Cursors.h"
#include "res/StringId.h"

#include <optional>
#include <vector>

namespace kvx {

class CAnnot;
class CAnnotList;
class CBasePage;
class CBaseView;
class CDC;

/// What the drag in progress is doing. There is one drag for all views, since it holds the capture of its view.
enum class DragMode {
    Idle = 0,
    Band = 1,   ///< A rectangle is being spanned, to select or to zoom.
    Move = 2,   ///< The selection is being moved.
    Resize = 3, ///< A handle is being dragged, also of an object that is being made.
    Stroke = 4, ///< A freehand line is being drawn.
};

inline DragMode g_DragMode = DragMode::Idle;
/// Set while one move step runs, so that moves that arrive while the view scrolls are left alone.
inline bool g_MoveBusy = false;
/// Client point of the press that started the drag.
inline CPoint g_DownPoint;
/// Client point of the last mouse event that a tool took.
inline CPoint g_LastPoint;
/// The page point of the previous drag step; a client point while the page itself is dragged.
inline CPoint g_AnchorPoint;

/// The mouse behaviour of one drawing shape. The view hands its left-button input to the tool of the current shape;
/// each tool is one object for the whole module, and keeps nothing of a view between drags.
class CAnnotTool {
public:
    explicit CAnnotTool(DrawShape id);
    CAnnotTool(const CAnnotTool&) = delete;
    CAnnotTool& operator=(const CAnnotTool&) = delete;
    virtual ~CAnnotTool();

    [[nodiscard]] DrawShape GetId() const { return m_id; }
    /// The tool of a shape; null for the shapes that have none.
    [[nodiscard]] static CAnnotTool* FromId(DrawShape id);

    /// Takes the capture when the point lies on the page (`CapturePress`).
    virtual void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point);
    virtual void OnLButtonDblClk(CBaseView& view, MouseKeys keys, CPoint point);
    /// Releases the capture (`ReleasePress`).
    virtual void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point);
    /// Shows the arrow (`TrackArrow`).
    virtual void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point);
    /// Forgets an object that is still being made, such as a polygon between its clicks.
    virtual void EndDrawing() {}

    /// The page point under a client point; `dc` is left prepared for drawing in page units.
    [[nodiscard]] static CPoint ClientToPage(CBaseView& view, CDC& dc, CPoint point);
    /// The same, kept from 1 to the page's width and height less 1. `clamped` tells whether that moved it.
    [[nodiscard]] static CPoint ClampToPage(CBaseView& view, CDC& dc, CPoint point, const CBasePage& page,
                                            bool* clamped = nullptr);

    /// Makes Select the current shape without touching the selection or the pending edits.
    static void MakeSelectCurrent(CBaseView& view);

    /// Takes the capture when the point lies on the page, and remembers it as the press. Every press of a tool that
    /// drags starts here, whatever the tools between do with their own presses.
    static void CapturePress(CBaseView& view, CPoint point);
    /// Releases the capture; a click that did not move makes Select current.
    static void ReleasePress(CBaseView& view, CPoint point);

protected:
    /// Remembers the pointer and shows the arrow.
    static void TrackArrow(CPoint point);
    static void SetCursor(CursorId id);
    /// The position and size panes; nothing clears them.
    static void ReportRect(CBaseView& view, const std::optional<CRect>& rect);
    static void ReportText(CBaseView& view, StringId text);
    static void NotifySelected(CBaseView& view, bool anything);

private:
    DrawShape m_id;
};

/// Every tool, in the order in which they were made. The list does not own them.
[[nodiscard]] std::vector<CAnnotTool*>& ToolList();

/// Gives a new object the view's document and the document's defaults for new objects, and places it at a point
/// with no size, remembering that as its place before the drag.
void PrepareNewObject(CAnnot& object, CBaseView& view, CPoint pagePoint);

} // namespace kvx
