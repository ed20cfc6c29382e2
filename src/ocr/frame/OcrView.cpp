/*
 * Routes the page view's mouse, drawing, scroll bar and sizing work by the mode of the frame
 * around it. Each handler looks the frame up afresh; without the viewer's frame, or in a mode with
 * no rule here, the fax page view's behaviour applies. In region mode the work goes to the frame's
 * job, reached through RegionJob, which first tells it the displayed page size. A press, the moves
 * and the release then form a drag whose state the job keeps, not the view.
 */
#include "ocr/frame/OcrView.h"

#include "ocr/frame/OcrFrame.h"
#include "ocr/job/OcrJob.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/frames/ButtonScrollBar.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace kvx {
namespace {

/// Swallows the presses off a popup menu that fall inside a rectangle of the screen, which would close the menu.
class ZoomMenuSlack : public QObject {
public:
    explicit ZoomMenuSlack(QRect screen) : m_screen(screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A quick second press arrives as a double-click, so both types are tested. The test also
        // makes the cast to QMouseEvent below valid.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint global = press->globalPosition().toPoint();
        // Returning true stops the event before the menu sees it. A press on the menu itself gives
        // false, so its items still work.
        return menu && !menu->rect().contains(menu->mapFromGlobal(global)) && m_screen.contains(global);
    }

private:
    QRect m_screen;
};

} // namespace

COcrView::COcrView()
{
    // Delete in region mode removes the selected region, which the frame does.
    MapCommandWhile(
        {Cmd::EditCut, Cmd::EditClear}, [this] { return InMode(static_cast<int>(FrameMode::Region)); },
        [this] {
            if (COcrFrame* frame = GetOcrFrame())
                (void)kvx::SendCommand(frame, Cmd::OcrDeleteRegion);
        },
        [this] {
            // Without a frame, a job or a selected region there is nothing to delete.
            const COcrFrame* frame = GetOcrFrame();
            return frame && frame->GetJob() && frame->GetJob()->HasSelectedRegion();
        });
}

COcrFrame* COcrView::GetOcrFrame() const
{
    return dynamic_cast<COcrFrame*>(GetParentFrame());
}

// Without the viewer's frame this is false for any mode, so callers fall through to the base
// view's handling.
bool COcrView::InMode(int mode) const
{
    const COcrFrame* frame = GetOcrFrame();
    return frame && static_cast<int>(frame->GetMode()) == mode;
}

QScrollBar* COcrView::GetScrollBarCtrl(Qt::Orientation axis) const
{
    const COcrFrame* frame = GetOcrFrame();
    if (!frame)
        return CGroup3View::GetScrollBarCtrl(axis);
    const FrameMode mode = frame->GetMode();
    if (axis == Qt::Vertical) {
        // Region mode differs by axis: upright it gets null here, while across it still gets the
        // frame's bar below.
        if (mode == FrameMode::Text || mode == FrameMode::Region || !frame->GetButtonScrollBar())
            return nullptr;
        return frame->GetBtnScroll();
    }
    return mode == FrameMode::Text ? nullptr : frame->GetHorzScroll();
}

COcrJob* COcrView::RegionJob() const
{
    const COcrFrame* frame = GetOcrFrame();
    if (!frame || frame->GetMode() != FrameMode::Region || !frame->GetJob())
        return nullptr;
    // The size is handed over at each call, since a zoom may have changed it since the last one.
    // Drawing and mouse handling get the job here, so both work with the size now on the screen.
    COcrJob* job = frame->GetJob();
    const CSize shown = GetImageDisplaySize();
    job->SetDisplaySize(shown.cx, shown.cy);
    return job;
}

void COcrView::OnActivateView(bool activate)
{
    COcrFrame* frame = GetOcrFrame();
    // In text mode the base view's activation is skipped altogether; losing activation then does
    // nothing, and gaining it changes the title only if the frame already counts this view as
    // active.
    if (!frame || frame->GetMode() != FrameMode::Text) {
        CGroup3View::OnActivateView(activate);
        return;
    }
    if (activate && frame->GetActiveView() == this)
        frame->SetOcrTitle(true);
}

void COcrView::OnDraw(CDC& dc)
{
    // The page is painted first, so that the regions lie on top of it.
    CGroup3View::OnDraw(dc);
    if (COcrJob* job = RegionJob())
        job->DrawRegions(dc);
}

void COcrView::OnLButtonDown(MouseKeys keys, CPoint point)
{
    COcrFrame* frame = GetOcrFrame();
    if (!frame) {
        CGroup3View::OnLButtonDown(keys, point);
        return;
    }
    switch (frame->GetMode()) {
    case FrameMode::Region:
        // No press reaches the regions while a run is on: it would change what the run reads.
        if (frame->IsJobBusy())
            return;
        if (COcrJob* job = RegionJob()) {
            (void)job->RegionMouseDown(point.x, point.y, this);
            // The press may have changed which region is selected, so the type is shown after the
            // job has handled it.
            frame->ShowRegionType();
        }
        UpdateCursor(point);
        return;
    case FrameMode::Text:
        frame->SelectTextAtPoint({point.x, point.y});
        return;
    default:
        CGroup3View::OnLButtonDown(keys, point);
    }
}

// Qt sends the second press of a fast pair as a double-click instead of a press. Passing it on as
// a press keeps two quick clicks on regions or text from losing the second one.
void COcrView::OnLButtonDblClk(MouseKeys keys, CPoint point)
{
    if (InMode(static_cast<int>(FrameMode::Region)) || InMode(static_cast<int>(FrameMode::Text)))
        OnLButtonDown(keys, point);
    else
        CGroup3View::OnLButtonDblClk(keys, point);
}

void COcrView::OnMouseMove(MouseKeys keys, CPoint point)
{
    const COcrFrame* frame = GetOcrFrame();
    if (!frame || (frame->GetMode() != FrameMode::Region && frame->GetMode() != FrameMode::Text)) {
        CGroup3View::OnMouseMove(keys, point);
        // The wait cursor is set after the base call, so that it replaces any cursor the base view
        // chose for this move.
        if (frame && frame->IsJobBusy())
            CWnd::SetMouseCursor(Qt::WaitCursor);
        return;
    }
    // No nested loop takes the drag's moves, so they come here while the job says that a drag is on.
    if (COcrJob* job = RegionJob(); job && job->IsRegionDragging())
        job->RegionMouseMove(point.x, point.y, this);
    UpdateCursor(point);
}

void COcrView::OnLButtonUp(MouseKeys keys, CPoint point)
{
    const COcrFrame* frame = GetOcrFrame();
    if (!frame || (frame->GetMode() != FrameMode::Region && frame->GetMode() != FrameMode::Text)) {
        CGroup3View::OnLButtonUp(keys, point);
        return;
    }
    // Text mode comes this way too, but RegionJob is null there, so just the cursor is updated. A
    // release with no drag on is not passed to the job either.
    if (COcrJob* job = RegionJob(); job && job->IsRegionDragging())
        (void)job->RegionMouseUp(point.x, point.y, this);
    UpdateCursor(point);
}

void COcrView::UpdateCursor(CPoint point)
{
    const COcrFrame* frame = GetOcrFrame();
    if (!frame)
        return;
    // The busy test comes first: during a run the wait cursor wins over any region cursor.
    if (frame->IsJobBusy()) {
        CWnd::SetMouseCursor(Qt::WaitCursor);
        return;
    }
    std::optional<QCursor> cursor;
    if (COcrJob* job = RegionJob())
        cursor = job->SetRegionCursor(this, point);
    // The arrow stands in when no region job supplied a cursor, as in text mode.
    CWnd::SetMouseCursor(cursor.value_or(QCursor(Qt::ArrowCursor)));
}

void COcrView::OnRButtonDown(MouseKeys keys, CPoint point)
{
    if (InMode(static_cast<int>(FrameMode::Text)))
        ShowZoomMenu(point);
    else
        CGroup3View::OnRButtonDown(keys, point);
}

void COcrView::ShowZoomMenu(CPoint point)
{
    struct Item {
        CommandId command;
        StringId text;
        ZoomCode zoom;
    };
    // Each row ties a menu command to the zoom that puts the check mark on it; the rows appear in
    // the menu in this order.
    static constexpr Item Items[] = {
        {Cmd::View100, Str::MenuView100, ZoomCode::Full},
        {Cmd::View50, Str::MenuView50, ZoomCode::Half},
        {Cmd::View25, Str::MenuView25, ZoomCode::Quarter},
        {Cmd::ViewWholePage, Str::MenuViewWholePage, ZoomCode::WholePage},
        {Cmd::ViewPageWidth, Str::MenuViewPageWidth, ZoomCode::PageWidth},
    };
    QMenu menu(this);
    for (const Item& item : Items) {
        QAction* action = menu.addAction(item.text.Text());
        action->setData(item.command.Value());
        action->setCheckable(true);
        // A zoom rectangle matches none of them, so nothing is checked then.
        action->setChecked(GetResolution() == item.zoom);
    }
    // The command's number travels as the action's data and is turned back into a command here. It
    // is sent to this view while exec below still runs, so the menu and its actions are alive.
    connect(&menu, &QMenu::triggered, this,
            [this](const QAction* chosen) { (void)kvx::SendCommand(this, CommandId(chosen->data().toUInt())); });
    const QPoint at = ClientToScreen(point);
    // A press in the square of 40 pixels around the click, off the menu, keeps the menu open.
    ZoomMenuSlack slack(QRect(at - QPoint(20, 20), QSize(40, 40)));
    menu.installEventFilter(&slack);
    menu.exec(at);
}

void COcrView::OnSize(CSize size)
{
    // An empty size goes to the base view even in text mode.
    if (!InMode(static_cast<int>(FrameMode::Text)) || size.cx <= 0 || size.cy <= 0) {
        CGroup3View::OnSize(size);
        return;
    }
    // The zoom stays as it is; only the view's own scroll bars follow its size, where the
    // base view would fit the picture to the window anew.
    CScrollView::OnSize(size); // NOLINT(bugprone-parent-virtual-call)
    // The whole view is marked for redrawing and then painted at once, rather than when the next
    // paint event comes.
    Invalidate();
    UpdateWindow();
}

// Unlike OnSize, this leaves the repaint to the next paint event.
void COcrView::ResetScrollBars()
{
    ScrollToPosition({0, 0});
    ResetScrollSizes();
    Invalidate();
}

} // namespace kvx
