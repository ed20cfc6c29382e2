/*
 * Forwards the page view's mouse, cursor, drawing and selection calls to the region set held in
 * the job's run, without checks or state of its own. The region set's answers go back unchanged.
 * The tool calls go to static functions instead, so they need no run and take effect for the
 * regions of every job.
 */
#include "ocr/job/OcrJob.h"
#include "ocr/job/OcrJobRun.h"
#include "platform/docview/ScrollView.h"

// The manual regions belong to the job, which lends them to the page view.
namespace kvx {

bool COcrJob::RegionMouseDown(int x, int y, CScrollView* view)
{
    return m_run->regions.RegionMouseDown(x, y, view);
}

// The view is not passed on: the regions keep the one given with the press for the whole drag.
void COcrJob::RegionMouseMove(int x, int y, CScrollView*)
{
    m_run->regions.RegionMouseMove(x, y);
}

bool COcrJob::RegionMouseUp(int x, int y, CScrollView*)
{
    return m_run->regions.RegionMouseUp(x, y);
}

bool COcrJob::IsRegionDragging() const
{
    return m_run->regions.IsRegionDragging();
}

std::optional<QCursor> COcrJob::SetRegionCursor(CScrollView*, CPoint point) const
{
    return m_run->regions.SetRegionCursor(point);
}

void COcrJob::DrawRegions(CDC& dc, int which)
{
    m_run->regions.DrawRegions(dc, which);
}

void COcrJob::DeleteSelectedRegion()
{
    m_run->regions.DeleteSelectedRegion();
}

bool COcrJob::HasSelectedRegion() const
{
    return m_run->regions.HasSelectedRegion();
}

bool COcrJob::ApplyRegionType()
{
    return m_run->regions.ApplyRegionType();
}

QString COcrJob::GetRegionTypeName() const
{
    return m_run->regions.GetRegionTypeName();
}

void COcrJob::SetRegionTool(bool on)
{
    COcrRegions::SetRegionTool(on);
}

bool COcrJob::IsRegionTool()
{
    return COcrRegions::IsRegionTool();
}

int COcrJob::GetRegionCount() const
{
    return m_run->regions.GetRegionCount();
}

const COcrZone* COcrJob::GetRegion(int index) const
{
    return m_run->regions.GetRegion(index);
}

} // namespace kvx
