#pragma once

#include "platform/Geometry.h"

#include <functional>

class QWidget;

namespace kvx {

class CAnnot;
class CDC;
struct AllowFlags;

/// What annotation objects need of the view that shows them. Client coordinates are the device pixels of its window.
class IAnnotView {
public:
    /// The window that the page is painted in, and the parent of the text controls.
    [[nodiscard]] virtual QWidget* GetPageWindow() = 0;

    /// Calls `use` with a context of the window whose logical units are page units, at the present zoom and scroll
    /// position.
    virtual void WithPageDC(const std::function<void(CDC&)>& use) = 0;

    /// Has the object's place repainted: all of CAnnot::GetDrawBounds, and its handles. Null is ignored.
    virtual void InvalObj(const CAnnot* object) = 0;
    /// The same for the place that it had before it was moved or resized (CAnnot::GetOrigDrawBounds).
    virtual void InvalOrigObj(const CAnnot* object) = 0;
    /// Paints what is invalid before returning.
    virtual void PaintNow() = 0;

    /// Moves a page point to the grid, if snapping is on.
    virtual void SnapPoint(CPoint& point) const = 0;
    /// Scrolls towards a client point that lies outside the window. Returns whether it did.
    virtual bool ScrollIfOffScreen(CPoint clientPoint) = 0;
    /// Scrolls by so many pixels, as far as the page allows. Positive values show more of its right and bottom.
    virtual void ScrollPageBy(CSize pixels) = 0;

    /// The zoom for a text control: left and top are an extent in page units, right and bottom the same in pixels.
    [[nodiscard]] virtual CRect SetupEditExtents() const = 0;
    /// The text, selection or format of the selected text box has changed; the font controls should follow.
    virtual void OnRtfChange() = 0;
    /// Tab was pressed in a text control. Returns true if the view takes it to go to another field.
    virtual bool OnFieldTab(bool backwards) = 0;

    /// A selection that held a text box is about to be emptied; the font controls return to the defaults.
    virtual void OnTextDeselected() = 0;
    /// The selection has been emptied.
    virtual void OnSelectionEmptied() = 0;

    /// Opens the property sheet of the selection on the page of that index.
    virtual void ShowObjectProperties(int startPage) = 0;
    /// Shows the context menu of an object, offering the `allowed` attributes only.
    virtual void ShowObjectMenu(const CAnnot& object, const AllowFlags& allowed, CPoint clientPoint) = 0;

protected:
    ~IAnnotView() = default;
};

} // namespace kvx
