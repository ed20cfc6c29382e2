#pragma once

#include "pagefile/AnnotLayer.h"
#include "platform/files/File.h"
#include "platform/gdi/DC.h"

#include <vector>

namespace kvx::test {

/// A layer of filled boxes, whose records are five bytes each.
struct BoxLayer : IAnnotLayer {
    struct Box {
        CRect rect;
        QRgb color = Color::Black;
    };

    explicit BoxLayer(std::vector<Box> filled = {}) : boxes(std::move(filled)) {}

    int GetCount() const override { return static_cast<int>(boxes.size()); }

    bool SaveRecords(CFile& file) const override { return file.Write(Bytes(boxes.size() * 5, 'R')) && !refuseToSave; }

    void DrawOnPage(CDC& dc, const CRect& clip) const override
    {
        for (const Box& box : boxes) {
            if (box.rect.Intersects(clip))
                dc.FillSolidRect(box.rect, box.color);
        }
    }

    std::vector<Box> boxes;
    bool refuseToSave = false;
};

} // namespace kvx::test
