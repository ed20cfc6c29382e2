#pragma once

#include "platform/Geometry.h"
#include "print/PrintInfo.h"

namespace kvx {

class CDC;
class CPrintPreviewView;
class CView;

/// What a view offers to print preview, which calls it in this order: OnPreparePrinting once, OnBeginPrinting once,
/// then for every sheet OnPrepareDC and OnPrint, and at the end OnEndPrinting and OnEndPrintPreview.
class IPrintableView {
public:
    /// Sets the number of sheets (the information's highest page) and finds the printer; false when there is none,
    /// which ends the preview at once. The default finds it through DoPreparePrinting.
    [[nodiscard]] virtual bool OnPreparePrinting(CPrintInfo& info) = 0;
    /// Once the printer is known, before the first sheet.
    virtual void OnBeginPrinting(CDC& dc, CPrintInfo& info) = 0;
    /// The mapping of a sheet, with `info.currentPage` set to its number.
    virtual void OnPrepareDC(CDC& dc, CPrintInfo& info) = 0;
    /// Draws sheet `info.currentPage` into `dc`, whose printable area is `info.drawRect` in its logical units.
    virtual void OnPrint(CDC& dc, CPrintInfo& info) = 0;
    /// After the last sheet that will be asked for.
    virtual void OnEndPrinting(CDC& dc, CPrintInfo& info) = 0;
    /// The preview is over: the view gives the frame back as it was, and the preview view goes.
    virtual void OnEndPrintPreview(CDC& dc, CPrintInfo& info, CPoint point, CPrintPreviewView& preview) = 0;

protected:
    ~IPrintableView() = default;
};

/// The usual print preparation of a view: the printer of the information, or in preview the printer defaults, or
/// the print dialog when there are none, asked once for the whole run. False when no printer could be had.
[[nodiscard]] bool DoPreparePrinting(CView& view, CPrintInfo& info);

/// The usual end of a preview: the frame leaves preview mode, the view that was active before is active again,
/// the preview view is destroyed and the frame laid out anew.
void EndPrintPreview(CView& view, CPrintPreviewView& preview);

} // namespace kvx
