/*
 * Shows all pages of a fax document as thumbnails in a view that temporarily takes the place of
 * the page view. EnterMultiView sets up the view and its bar; LoadIcons then finds the sizes from
 * the page headers, PositionIcons lays them out in rows, and the bitmaps are read when a thumbnail
 * is first painted. An entry's index in m_icons is also its page number, on which loading,
 * selecting and closing rely. OnMultiviewClose restores the frame and goes to the selected page.
 */
#include "view/mini/MultiView.h"

#include "doc/fax/Group3Doc.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/icons/FileIcons.h"
#include "pagefile/native/PageChain.h"
#include "platform/gdi/DC.h"
#include "res/Commands.h"
#include "support/Drawing.h"
#include "view/frames/BaseFrame.h"
#include "view/views/Group3View.h"

#include <QPushButton>
#include <QToolBar>

#include <map>

namespace kvx {
namespace {

/// The size of the icon that a page of this header has or would get: a pixel for each whole cell of the page, in
/// whole 16-bit words across; a page of standard resolution shows each row twice.
CSize IconSizeFor(const CFaxPageHeader& header)
{
    const int cells = header.GetWidth() / IconReducer::CellSize;
    // Counts whole bytes of cells and rounds an odd number up to the next even one: 108 cells give
    // 13 bytes, then 14, hence 112 pixels. Fewer than 8 cells give 0, and the result is then an
    // empty size.
    const int width = (cells / 8 + 1) / 2 * 2 * 8;
    int rows = header.GetLines() / IconReducer::CellSize;
    if (header.GetFine() == 0)
        rows *= 2;
    if (width <= 0 || rows <= 0)
        return {};
    return {width, std::min(rows, PageIcon::MaxRows)};
}

/// The slot of a page whose icon cannot be had: the empty page icon of a page of the usual size.
constexpr CSize PlaceholderSize{112, IconPlaceholderHeight};

} // namespace

CMultiView::CMultiView(CGroup3View& pageView) : m_pageView(&pageView) {}

CGroup3Doc* CMultiView::Document() const
{
    return qobject_cast<CGroup3Doc*>(GetDocument());
}

// Counts the thumbnails whose loading has been tried, including those that ended without a bitmap,
// since LoadBitmap sets the flag first.
int CMultiView::LoadedCount() const
{
    return static_cast<int>(std::ranges::count_if(m_icons, &CFileIcon::loaded));
}

void CMultiView::LoadIcons()
{
    m_icons.clear();
    const CGroup3Doc* document = Document();
    if (!document)
        return;
    // Each file is read once, header after header, whatever number of its pages the document shows.
    std::map<QString, std::vector<CSize>> sizesOfFile;
    // Every page gets an entry, even one whose size stays that of the placeholder; leaving one out
    // would shift the index of all later pages.
    for (const auto& basePage : document->GetPageList()) {
        const auto* page = dynamic_cast<const CPage*>(basePage.get());
        CFileIcon icon;
        icon.path = basePage->GetFileName();
        icon.fileIndex = page ? page->GetFilePageIndex() : 0;
        icon.size = PlaceholderSize;
        if (page && page->GetPageFile()) {
            // The list is entered before the file is opened, so a file that cannot be opened
            // leaves an empty list and is not tried again for its other pages.
            auto [found, isNew] = sizesOfFile.try_emplace(icon.path);
            if (isNew) {
                const std::unique_ptr<FXFile> file = MakePageFile(page->GetFileType(), icon.path);
                if (file && file->Open()) {
                    for (const ChainedPage& chained : ListPages(*file))
                        found->second.push_back(IconSizeFor(chained.header));
                }
                if (file)
                    file->Close();
            }
            // The header list may be shorter than the page's index, for instance when the file did
            // not open; the placeholder size then stands.
            if (icon.fileIndex < static_cast<int>(found->second.size())) {
                const CSize size = found->second[static_cast<std::size_t>(icon.fileIndex)];
                if (size.cx > 0 && size.cy > 0)
                    icon.size = size;
            }
        }
        m_icons.push_back(std::move(icon));
    }
    // The inner max keeps the upper bound from falling to -1 for a document without pages, as
    // std::clamp needs bounds in order.
    m_selected = std::clamp(document->GetCurrentPageNumber(), 0, std::max(0, document->GetTotalPages() - 1));
    ShowSelection();
}

void CMultiView::LoadBitmap(CFileIcon& icon) const
{
    // Set before anything can fail, so that a page without an icon is not read from its file again
    // at every repaint.
    icon.loaded = true;
    const CGroup3Doc* document = Document();
    // The index comes from the entry's address, so the argument must be an element of m_icons
    // itself, not a copy.
    const int index = static_cast<int>(&icon - m_icons.data());
    const auto* page = document ? dynamic_cast<const CPage*>(document->GetPage(index)) : nullptr;
    if (!page || !page->GetPageFile())
        return;
    // A fresh file object, so that the page's own keeps its place; the icon is made for the occasion when the file
    // has none, and the file is left as it is.
    const std::unique_ptr<FXFile> file = MakePageFile(page->GetFileType(), icon.path);
    if (!file)
        return;
    file->SetCurrentPage(icon.fileIndex);
    const PageIcon picture = file->GetPageIcon();
    if (picture.IsEmpty())
        return;
    // The bits belong to the local picture, which ends with this method, so the bitmap has to be
    // cloned to outlive it.
    icon.bitmap =
        CBitmap::OverBits(picture.bits.data(), {picture.bytesPerRow * 8, picture.Rows()}, picture.bytesPerRow).Clone();
}

// Fills rows from left to right, each as high as its tallest thumbnail. Positions are in content
// coordinates, without scrolling, so they change with the window's width but not with the scroll
// position.
void CMultiView::PositionIcons()
{
    const int right = GetClientRect().right;
    int x = Margin;
    int y = Margin;
    int rowHeight = 0;
    for (CFileIcon& icon : m_icons) {
        // A thumbnail wider than the window stays alone in its row.
        if (x != Margin && x + icon.size.cx >= right) {
            x = Margin;
            y += rowHeight + Margin;
            rowHeight = 0;
        }
        icon.position = CRect::FromSize({x, y}, icon.size);
        rowHeight = std::max(rowHeight, icon.size.cy);
        x += icon.size.cx + Margin;
    }
    SetScrollSizes({right, y + rowHeight + ScrollMargin});
    Invalidate();
}

void CMultiView::OnInitialUpdate()
{
    LoadIcons();
    PositionIcons();
}

void CMultiView::OnUpdate(CView*, const std::any&)
{
    // Repaints what is already loaded; the list of pages is not read again.
    Invalidate();
}

void CMultiView::OnSize(CSize size)
{
    CScrollView::OnSize(size);
    PositionIcons();
}

void CMultiView::OnDraw(CDC& dc)
{
    const CRect clip = dc.GetClipBox();
    dc.FillSolidRect(clip, Color::LightGrey);
    for (CFileIcon& icon : m_icons) {
        // The area tested includes the selection frame and one pixel for its line. Thumbnails
        // outside the clip are skipped, which also puts off reading their bitmaps.
        if (icon.position.Inflated(HighlightGap + 1, HighlightGap + 1).Intersects(clip))
            DrawIcon(dc, icon);
    }
    // The selection's frame is drawn whatever part of the window is repainted.
    if (m_selected >= 0 && m_selected < static_cast<int>(m_icons.size())) {
        const CPen old = dc.SelectPen({PenStyle::Solid, 0, Color::Red});
        const CBrush oldBrush = dc.SelectBrush(CBrush::Null());
        dc.Rectangle(m_icons[static_cast<std::size_t>(m_selected)].position.Inflated(HighlightGap, HighlightGap));
        dc.SelectBrush(oldBrush);
        dc.SelectPen(old);
    }
}

void CMultiView::DrawIcon(CDC& dc, CFileIcon& icon) const
{
    if (!icon.loaded)
        LoadBitmap(icon);
    if (icon.bitmap.IsNull()) {
        DrawIconPlaceholder(dc, icon.position, false);
        return;
    }
    DrawIconBitmap(dc, icon.position, icon.bitmap);
}

void CMultiView::InvalidateIcon(int index)
{
    if (index < 0 || index >= static_cast<int>(m_icons.size()))
        return;
    const CPoint scroll = GetScrollPosition();
    // Positions are in content coordinates and the repaint area in client coordinates, so the
    // scroll offset is taken off.
    InvalidateRect(m_icons[static_cast<std::size_t>(index)].position.Inflated(HighlightGap + 1, HighlightGap + 1) -
                   CSize{scroll.x, scroll.y});
}

// The index must be valid: ScrollIntoView uses it without a check. The old and the new place are
// both invalidated, since the frame has to vanish from one and appear at the other.
void CMultiView::Select(int index)
{
    InvalidateIcon(m_selected);
    m_selected = index;
    InvalidateIcon(m_selected);
    ScrollIntoView(index);
    ShowSelection();
}

void CMultiView::ScrollIntoView(int index)
{
    const CRect& place = m_icons[static_cast<std::size_t>(index)].position;
    const CPoint scroll = GetScrollPosition();
    const int height = GetClientRect().Height();
    const int top = std::max(0, place.top - ScrollMargin);
    // A thumbnail taller than the window shows its top.
    if (place.bottom + ScrollMargin > scroll.y + height)
        ScrollToPosition({scroll.x, std::min(place.bottom + ScrollMargin - height, top)});
    else if (place.top - ScrollMargin < scroll.y)
        ScrollToPosition({scroll.x, top});
}

void CMultiView::ShowSelection() const
{
    // The selection counts from 0, the status bar is given numbers from 1.
    if (const CGroup3Doc* document = Document())
        document->ShowSelectionToStatBar(static_cast<int>(m_icons.size()), m_selected + 1);
}

// Adds the scroll offset to reach content coordinates. A point between thumbnails leaves the
// selection as it was and returns false, so that a double click there does not close the view.
bool CMultiView::SelectPageFromMousePoint(CPoint point)
{
    const CPoint scroll = GetScrollPosition();
    const CPoint at{point.x + scroll.x, point.y + scroll.y};
    for (std::size_t index = 0; index < m_icons.size(); ++index) {
        if (m_icons[index].position.Contains(at)) {
            Select(static_cast<int>(index));
            return true;
        }
    }
    return false;
}

void CMultiView::OnLButtonDown(MouseKeys, CPoint point)
{
    (void)SelectPageFromMousePoint(point);
}

void CMultiView::OnLButtonDblClk(MouseKeys, CPoint point)
{
    if (SelectPageFromMousePoint(point))
        OnMultiviewClose();
}

// Returns true for the keys it has dealt with. Tab moves the selection; the arrow, page, Home and
// End keys scroll and leave it alone.
bool CMultiView::OnKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const int count = static_cast<int>(m_icons.size());
    const CPoint scroll = GetScrollPosition();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (count == 0)
            return true;
        const bool back = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        // Both directions wrap round. With 5 pages, Tab on index 4 gives 5 % 5 = 0, and going back
        // from 0 gives 4 % 5 = 4; adding count first keeps the value from turning negative.
        const int next = back ? (m_selected + count - 1) % count : (m_selected + 1) % count;
        // The ends scroll all the way, so that the margin of the window shows.
        if (next == count - 1)
            ScrollToPosition({scroll.x, GetTotalSize().cy});
        else if (next == 0)
            ScrollToPosition({scroll.x, 0});
        Select(next);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnMultiviewClose();
        return true;
    case Qt::Key_PageUp:
        return OnScroll(Qt::Vertical, ScrollCode::PageUp), true;
    case Qt::Key_PageDown:
        return OnScroll(Qt::Vertical, ScrollCode::PageDown), true;
    case Qt::Key_Home:
        ScrollToPosition({0, 0});
        return true;
    case Qt::Key_End:
        ScrollToPosition({GetTotalSize().cx, GetTotalSize().cy});
        return true;
    case Qt::Key_Up:
        return OnScroll(Qt::Vertical, ScrollCode::LineUp), true;
    case Qt::Key_Down:
        return OnScroll(Qt::Vertical, ScrollCode::LineDown), true;
    case Qt::Key_Left:
        return OnScroll(Qt::Horizontal, ScrollCode::LineUp), true;
    case Qt::Key_Right:
        return OnScroll(Qt::Horizontal, ScrollCode::LineDown), true;
    default:
        return false;
    }
}

// The checks come before the first change, so a refusal leaves the frame as it was.
bool CMultiView::EnterMultiView(CGroup3View& pageView)
{
    CGroup3Doc* document = pageView.GetDocument();
    CFrameWnd* frame = pageView.GetParentFrame();
    if (!document || !frame || document->GetTotalPages() == 0)
        return false;
    document->HideMiniature();
    auto* base = qobject_cast<CBaseFrame*>(frame);
    if (base) {
        base->DisplayMiniviewToolbar(true);
        base->ShowHVScrollBars(false);
    }
    auto& view = static_cast<CMultiView&>(frame->AddView(std::make_unique<CMultiView>(pageView), *document));
    view.m_bar = frame->addToolBar(tr("All Pages"));
    view.m_bar->setMovable(false);
    auto* button = new QPushButton(tr("&Return to Page View"), view.m_bar);
    view.m_bar->addWidget(button);
    // The button is a child of the bar and the connection ends with either side, so neither needs
    // a clean-up of its own.
    connect(button, &QPushButton::clicked, &view, &CMultiView::OnMultiviewClose);
    frame->SetActiveView(&view);
    // The layout gives the view its size before OnInitialUpdate, whose rows depend on the client
    // width. ScrollIntoView in turn needs the positions made there.
    frame->RecalcLayout();
    view.OnInitialUpdate();
    view.ScrollIntoView(view.m_selected);
    view.setFocus();
    return true;
}

void CMultiView::OnMultiviewClose()
{
    CGroup3Doc* document = Document();
    CFrameWnd* frame = GetParentFrame();
    if (!document || !frame)
        return;
    // The button's own click may have brought us here.
    if (m_bar) {
        m_bar->hide();
        m_bar->deleteLater();
    }
    auto* base = qobject_cast<CBaseFrame*>(frame);
    if (base) {
        base->DisplayMiniviewToolbar(false);
        base->ShowHVScrollBars(true);
    }
    // The page view becomes active again before this view is destroyed, so the frame is not left
    // pointing at a view that is going.
    if (m_pageView)
        frame->SetActiveView(m_pageView);
    // Copied because the view may be gone after DestroyWindow; from there on the code uses locals,
    // not members.
    const int selected = m_selected;
    DestroyWindow();
    document->ChangeToPage(selected);
    // A text page chosen here shows in the text pane, as Next would show it.
    document->ShowCurrentPane();
    frame->RecalcLayout();
    document->MakeMiniatureVisible();
}

void MapAllPagesCommand(CGroup3View& pageView)
{
    QPointer<CGroup3View> view(&pageView);
    pageView.MapCommand(
        Cmd::ViewAllPages, [view] { (void)CMultiView::EnterMultiView(*view); },
        [view] {
            const CGroup3Doc* document = view->GetDocument();
            // Enabled when there is at least one page, in line with EnterMultiView, which refuses
            // a document without pages.
            return document && !document->IsEmpty() && document->GetTotalPages() > 0;
        });
}

} // namespace kvx
