/*
 * Ties dragging to the width of the gap between the panes: SetSplitterGap sets the handle width,
 * CanDrag reads it back, and the handles' mouse events and cursor follow from it. Qt asks
 * createHandle for a handle as panes are added.
 */
#include "ocr/frame/MySplitterWnd.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QSplitterHandle>

namespace kvx {
namespace {

/// Passes presses on to the splitter, which starts a drag, only while its gap is wide enough to be a bar.
class GapHandle : public QSplitterHandle {
public:
    GapHandle(Qt::Orientation orientation, CMySplitterWnd& splitter)
        : QSplitterHandle(orientation, &splitter), m_splitter(splitter)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (m_splitter.CanDrag())
            QSplitterHandle::mousePressEvent(event);
        else
            event->ignore();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_splitter.CanDrag())
            QSplitterHandle::mouseMoveEvent(event);
        else
            event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_splitter.CanDrag())
            QSplitterHandle::mouseReleaseEvent(event);
        else
            event->ignore();
    }

private:
    CMySplitterWnd& m_splitter;
};

} // namespace

CMySplitterWnd::CMySplitterWnd() : CSplitterWnd(2)
{
    SetSplitterGap(1, 1);
}

void CMySplitterWnd::SetSplitterGap(int /*cx*/, int cy)
{
    // A gap of 0 or less becomes 1, which still counts as a line that can't be dragged.
    setHandleWidth(std::max(cy, 1));
    // Qt keeps handle 0 hidden, so the bars start at 1. Handles made later get their cursor in
    // createHandle.
    for (int index = 1; index < count(); ++index) {
        if (QSplitterHandle* each = handle(index))
            each->setCursor(CanDrag() ? Qt::SplitVCursor : Qt::ArrowCursor);
    }
    RecalcLayout();
}

void CMySplitterWnd::resizeEvent(QResizeEvent* event)
{
    // Set before the base class handles the resize: a new height of 600 gives the top row 200.
    if (m_topThird)
        SetRowInfo(0, event->size().height() / 3, 0);
    CSplitterWnd::resizeEvent(event);
}

QSplitterHandle* CMySplitterWnd::createHandle()
{
    auto* made = new GapHandle(orientation(), *this);
    made->setCursor(CanDrag() ? Qt::SplitVCursor : Qt::ArrowCursor);
    return made;
}

} // namespace kvx
