#pragma once

#include "platform/Geometry.h"

#include <optional>

// What the documents need of their views. A view derives from these beside its CView, where a document finds them by
// a cast. A document manages without any of them.
namespace kvx {

/// A view that shows and edits the current page. It is an IAnnotView too.
class IPageView {
public:
    /// Fills the frame's page tabs and selects that of the current page, counted from 0.
    virtual void SetPageAttr(int pageCount, int currentPage, CSize pageSize) = 0;

    /// The page is about to be saved, turned or left, or the user to be asked about it. Whatever the user has begun
    /// and sees on the page, such as a floating block of the image, must become a part of it now.
    virtual void FinishEdits() {}
    /// The page is about to be turned, left, reloaded or deleted. Whatever still refers to it, such as a selected
    /// area or a polygon in progress, must end without changing it.
    virtual void DropEdits() {}

    /// Leaves the fill-in order mode, if the view is in it.
    virtual void LeaveTabOrderMode() {}

protected:
    ~IPageView() = default;
};

/// The page view of a fax document, which also shows the page image. A document has at most one.
class IFaxView {
public:
    /// The page has been turned.
    virtual void SetPageSize(CSize size) = 0;
    /// The selected area of the image, in page units, if there is one.
    [[nodiscard]] virtual std::optional<CRect> GetSelectedArea() const { return std::nullopt; }

protected:
    ~IFaxView() = default;
};

} // namespace kvx
