#pragma once

#include "platform/Geometry.h"

namespace kvx {

class CDC;
class CFile;

/// A page's annotation objects, as the page files see them.
class IAnnotLayer {
public:
    virtual ~IAnnotLayer() = default;

    /// The number of top-level objects.
    [[nodiscard]] virtual int GetCount() const = 0;
    /// Writes the records of all objects, each with its extension, at the file's position.
    [[nodiscard]] virtual bool SaveRecords(CFile& file) const = 0;
    /// Draws the visible objects that reach into `clip`, in page units and with no window.
    virtual void DrawOnPage(CDC& dc, const CRect& clip) const = 0;
};

} // namespace kvx
