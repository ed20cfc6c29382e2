#pragma once

#include "platform/Geometry.h"

// What a fax document needs of the document and the frame that the Miniature View template makes. It notices by itself
// when that frame closes, and closes it before it goes.
namespace kvx {

class CGroup3Doc;

class IMiniDoc {
public:
    /// Names the document whose current page the miniature shows. Called before the frame is made.
    virtual void SetMainDoc(CGroup3Doc* document) = 0;

protected:
    ~IMiniDoc() = default;
};

class IMiniFrame {
public:
    /// Puts the frame at a position of the screen, in the shape of the page.
    virtual void PlaceWindow(CPoint position, CSize pageSize) = 0;
    /// The page has changed.
    virtual void RedrawMiniView() = 0;
    /// The page view has scrolled or zoomed.
    virtual void UpdateVisibleRect() = 0;

protected:
    ~IMiniFrame() = default;
};

} // namespace kvx
