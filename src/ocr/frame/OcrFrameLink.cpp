// The link of the recognised text and the page in text mode: a caret move in the text view shows the page and the
// place from which its line was recognised, and a press on the page puts the caret on the text recognised there. The
// geometry is the job's, in page pixels; the page view shows it at its zoom.

#include "doc/fax/Group3Doc.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/job/OcrJob.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"

#include <QApplication>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kvx {
namespace {

/// The page's size in the view at its zoom; the scroll range when the view has none yet.
CSize ShownSize(const COcrView& view)
{
    const CSize size = view.GetImageDisplaySize();
    return size.cx != 0 && size.cy != 0 ? size : view.GetTotalSize();
}

/// value × to / from in 64 bits; the callers make sure that `from` is not 0.
int Scale(std::int64_t value, std::int64_t to, std::int64_t from)
{
    const std::int64_t scaled = value * to / from;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, INT_MIN, INT_MAX));
}

} // namespace

void COcrFrame::OnTextViewNotify(TextNotice notice, int line, int column)
{
    COcrEditView* text = GetTextView();
    // The notices are posted: one that arrives after the text pane has gone takes nothing from the page.
    if (!text || (m_mode != FrameMode::Text && m_mode != FrameMode::TextOnly))
        return;
    switch (notice) {
    case TextNotice::PaneActive:
        SetActiveView(text);
        SetOcrTitle(false);
        ShowTextFont();
        break;
    case TextNotice::CaretMoved:
        if (m_mode != FrameMode::TextOnly)
            ScrollImageToText(line, column);
        if (QApplication::activeWindow() != text->window() || GetActiveView() != text)
            SetActiveView(text);
        break;
    }
}

void COcrFrame::ScrollImageToText(int line, int column)
{
    if (!m_job || line < 0 || line >= m_job->GetLineCount())
        return;
    const int page = m_job->GetLinePage(line);
    const CBaseDoc* document = GetActivePageDocument();
    // A result may name pages that the document does not have.
    if (!document || page < 0 || page >= document->GetTotalPages())
        return;
    if (page != document->GetCurrentPageNumber()) {
        GoToPage(page);
        // A page with changes may ask first and be kept: the place was measured on the other page.
        document = GetActivePageDocument();
        if (!document || document->GetCurrentPageNumber() != page)
            return;
    }
    COcrView* view = GetPageView();
    if (!view || view->GetResolution() == ZoomCode::WholePage)
        return;
    const CRect pageRect = m_job->GetPageRect(page);
    const CSize shown = ShownSize(*view);
    if (pageRect.Width() <= 0 || pageRect.Height() <= 0 || shown.cx <= 0 || shown.cy <= 0)
        return;
    const CPoint at = m_job->GetLinePoint(line, column);
    const CRect client = view->GetClientRect();
    int x = Scale(at.x, shown.cx, pageRect.Width());
    int y = std::max(Scale(at.y, shown.cy, pageRect.Height()) - client.Height() / 2, 0);
    const int areaWidth = view->GetResolution() == ZoomCode::PageWidth ? client.Width() : shown.cx;
    if (client.Width() >= areaWidth)
        x = 0;
    if (client.Height() >= shown.cy)
        y = 0;
    if (CPoint{x, y} != view->GetScrollPosition())
        view->ScrollToPosition({x, y});
}

void COcrFrame::SelectTextAtPoint(QPoint point)
{
    COcrView* view = GetPageView();
    COcrEditView* text = GetTextView();
    const CBaseDoc* document = GetActivePageDocument();
    if (!m_job || !view || !text || !text->GetEditControl() || !document)
        return;
    const int page = document->GetCurrentPageNumber();
    const CRect pageRect = m_job->GetPageRect(page);
    const CSize shown = ShownSize(*view);
    if (pageRect.Width() <= 0 || pageRect.Height() <= 0 || shown.cx <= 0 || shown.cy <= 0)
        return;
    const CPoint scrolled = view->GetScrollPosition();
    const int x = Scale(point.x() + std::int64_t{scrolled.x}, pageRect.Width(), shown.cx);
    const int y = Scale(point.y() + std::int64_t{scrolled.y}, pageRect.Height(), shown.cy);
    int line = 0;
    int column = 0;
    if (!m_job->FindTextAt(page, x, y, line, column))
        return;
    // The caret goes on the line that was pressed, marked as placed by the frame so that it is not reported back.
    (void)text->SelectLineColumn(line, column);
}

void COcrFrame::GoToPage(int page)
{
    if (auto* fax = qobject_cast<CGroup3Doc*>(GetActiveDocument())) {
        // A page with changes asks first, as any change of page does.
        fax->ChangeToPage(page);
        fax->UpdateAllViews();
        return;
    }
    (void)kvx::SendCommand(this, Cmd::PageGoTo);
}

} // namespace kvx
