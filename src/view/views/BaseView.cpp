#include "view/views/BaseView.h"

#include "doc/BaseDoc.h"
#include "platform/window/ClientDC.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "view/bars/TabScrollBar.h"
#include "view/frames/BaseFrame.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/FrameMessages.h"

namespace kvx {

CBaseView::CBaseView(IniSection ownSection, IniSection defaultsSection)
    : m_nIniSection(ownSection), m_nDefaultIniSection(defaultsSection)
{
    Init();
    MapZoomCommands();
    MapDisplayCommands();
    MapToolCommands();
    MapEditCommands();
    MapClipboardCommands();
    MapTabOrderCommands();
    MapFormatCommands();
    MapPictureCommands();
    MapPrintPreviewCommands();
    MapSpellingCommands();
    setAcceptDrops(true);
    MapCommand(Cmd::FileExit, &CBaseView::OnFileClose);
}

CBaseView::~CBaseView()
{
    if (!m_settingsSaved)
        CBaseView::SaveViewIniSettings();
}

void CBaseView::Init()
{
    m_nResolution = ZoomCode::PageWidth;
    m_sizeImageDisplay = {0, 0};
    m_zoomStack.Clear();
    m_rectZoom = {0, 0, 0, 0};
    m_nCustomZoomPerCent = 0;
    m_bInverted = false;
    m_bAlias = false;
    m_bReproducible = false;
    m_bAnnot = false;
    m_bGridVisible = false;
    m_sizeGrid = {DefaultGridSpacing, DefaultGridSpacing};
    m_bGridActive = false;
    m_bFastGraphics = true;
    m_bShowGraphics = true;
    LoadViewIniSettings();
}

CBaseDoc* CBaseView::GetDocument() const
{
    return qobject_cast<CBaseDoc*>(CScrollView::GetDocument());
}

CBasePage* CBaseView::CurrentPage() const
{
    const CBaseDoc* document = GetDocument();
    return document ? document->GetCurrentPage() : nullptr;
}

bool CBaseView::HasPage() const
{
    const CBaseDoc* document = GetDocument();
    return document && !document->IsEmpty();
}

CSize CBaseView::DocSize() const
{
    const CBaseDoc* document = GetDocument();
    return document ? document->GetDocSize() : CSize{0, 0};
}

void CBaseView::SetGrid(CSize spacing, bool visible, bool active)
{
    m_sizeGrid = spacing;
    m_bGridVisible = visible;
    m_bGridActive = active;
    Invalidate();
}

// Settings

namespace {

// The zoom rectangle belongs to one page and one window, so it is stored as 100%.
int StoredZoom(ZoomCode code)
{
    return static_cast<int>(code == ZoomCode::Rectangle ? ZoomCode::Full : code);
}

ZoomCode ReadZoom(int stored)
{
    switch (static_cast<ZoomCode>(stored)) {
    case ZoomCode::Full:
    case ZoomCode::Half:
    case ZoomCode::Quarter:
    case ZoomCode::WholePage:
    case ZoomCode::PageWidth:
        return static_cast<ZoomCode>(stored);
    case ZoomCode::Rectangle:
        return ZoomCode::Full;
    }
    // A number that is no zoom code is a file edited by hand; it gets the first start's zoom.
    return ZoomCode::WholePage;
}

int SpacingOrDefault(int spacing)
{
    return spacing < 2 ? CBaseView::DefaultGridSpacing : spacing;
}

} // namespace

void CBaseView::LoadViewIniSettings()
{
    const IniSection own = m_nIniSection;
    const bool useLast = g_IniFile.GetBool(m_nDefaultIniSection, IniKey::UseLastSession, true);
    m_bGridActive = g_IniFile.GetBool(own, IniKey::GridActive, true);
    m_bGridVisible = g_IniFile.GetBool(own, IniKey::GridVisible, false);
    m_sizeGrid = {SpacingOrDefault(g_IniFile.GetInt(IniSection::Grid, IniKey::XGrid, DefaultGridSpacing)),
                  SpacingOrDefault(g_IniFile.GetInt(IniSection::Grid, IniKey::YGrid, DefaultGridSpacing))};
    m_bReproducible = g_IniFile.GetBool(own, IniKey::ReproducibleArea, false);

    const IniSection source = useLast ? own : m_nDefaultIniSection;
    m_bFastGraphics = g_IniFile.GetBool(source, IniKey::FastGraphics, true);
    m_bShowGraphics = g_IniFile.GetBool(source, IniKey::ShowGraphics, true);
    SetResolution(ReadZoom(g_IniFile.GetInt(source, IniKey::Zoom, static_cast<int>(ZoomCode::WholePage))));
    m_bAnnot = g_IniFile.GetBool(source, IniKey::AnnotationVisible, false);
    const auto mode = static_cast<ViewMode>(g_IniFile.GetInt(source, IniKey::ViewMode, 0));
    m_bAlias = mode == ViewMode::Enhanced;
    m_bInverted = mode == ViewMode::Inverted;
    ResetDisplayFlags();
}

void CBaseView::SaveViewIniSettings() const
{
    const IniSection own = m_nIniSection;
    g_IniFile.PutBool(own, IniKey::GridActive, m_bGridActive);
    g_IniFile.PutBool(own, IniKey::GridVisible, m_bGridVisible);
    g_IniFile.PutInt(IniSection::Grid, IniKey::XGrid, m_sizeGrid.cx);
    g_IniFile.PutInt(IniSection::Grid, IniKey::YGrid, m_sizeGrid.cy);
    g_IniFile.PutBool(own, IniKey::FastGraphics, m_bFastGraphics);
    g_IniFile.PutBool(own, IniKey::ShowGraphics, m_bShowGraphics);
    g_IniFile.PutInt(own, IniKey::Zoom, StoredZoom(m_nResolution));
    g_IniFile.PutBool(own, IniKey::AnnotationVisible, m_bAnnot);
    const ViewMode mode = m_bAlias ? ViewMode::Enhanced : m_bInverted ? ViewMode::Inverted : ViewMode::Standard;
    g_IniFile.PutInt(own, IniKey::ViewMode, static_cast<int>(mode));
}

void CBaseView::ResetDisplayFlags()
{
    // Fast display only spares the full rendering that output gets; a placeholder stands in for the graphics that are
    // not to be shown.
    m_displayFlags = DrawFlags{.fastGraphics = !m_bShowGraphics};
}

void CBaseView::OnDestroy()
{
    SaveViewIniSettings();
    m_settingsSaved = true;
    CScrollView::OnDestroy();
}

// Sizing and scrolling

void CBaseView::OnSize(CSize size)
{
    // Whole page and page width follow the window, so the picture's size does too.
    if (DocSize() != CSize{0, 0})
        ResetScrollSizes();
    CScrollView::OnSize(size);
}

void CBaseView::ResetScrollSizes()
{
    m_sizeImageDisplay = DisplaySize();
    SetScrollSizes(m_sizeImageDisplay);
}

CSize CBaseView::DisplaySize() const
{
    CSize size = DocSize();
    if (size == CSize{0, 0})
        size = {1, 1};
    const CSize shown = DocToClient(size);
    return {std::abs(shown.cx), std::abs(shown.cy)};
}

QScrollBar* CBaseView::GetScrollBarCtrl(Qt::Orientation axis) const
{
    const auto* frame = dynamic_cast<const CBaseFrame*>(GetParentFrame());
    if (!frame)
        return nullptr;
    return axis == Qt::Vertical ? frame->GetBtnScroll() : frame->GetHorzScroll();
}

bool CBaseView::OnScroll(Qt::Orientation axis, ScrollCode code, int position)
{
    const bool moved = CScrollView::OnScroll(axis, code, position);
    UpdateRelatedWindows();
    return moved;
}

unsigned CBaseView::IsPointVisible(CPoint point) const
{
    const CRect client = GetClientRect();
    unsigned outside = 0;
    if (point.x < client.left)
        outside |= 1;
    if (point.x >= client.right)
        outside |= 2;
    if (point.y < client.top)
        outside |= 4;
    if (point.y >= client.bottom)
        outside |= 8;
    return outside;
}

bool CBaseView::ScrollIfOffScreen(CPoint point)
{
    const unsigned outside = IsPointVisible(point);
    if (outside == 0)
        return false;
    const CRect client = GetClientRect();
    const CPoint position = GetScrollPosition();
    bool moved = false;
    if (outside & 8)
        moved |= OnScroll(Qt::Vertical, ScrollCode::ThumbTrack, position.y + (point.y - client.bottom + 1));
    else if (outside & 4)
        moved |= OnScroll(Qt::Vertical, ScrollCode::ThumbTrack, std::max(position.y + point.y, 0));
    if (outside & 2)
        moved |= OnScroll(Qt::Horizontal, ScrollCode::ThumbTrack, position.x + (point.x - client.right + 1));
    else if (outside & 1)
        moved |= OnScroll(Qt::Horizontal, ScrollCode::ThumbTrack, std::max(position.x + point.x, 0));
    return moved;
}

void CBaseView::ScrollPageBy(CSize pixels)
{
    ScrollToPosition(GetScrollPosition() + pixels);
}

// Services

void CBaseView::SetPageAttr(int pageCount, int currentPage, CSize /*pageSize*/)
{
    const auto* frame = dynamic_cast<const CBaseFrame*>(GetParentFrame());
    CDLLScrollBar* strip = frame ? frame->GetDLLScrollBar() : nullptr;
    CTabScrollBar* tabs = strip ? strip->GetTabScrollBar() : nullptr;
    if (!tabs)
        return;
    tabs->RemoveAllTabs();
    for (int page = 1; page <= pageCount; ++page)
        tabs->AddTab(QString::number(page));
    tabs->SetCurrentTab(currentPage, true);
    tabs->update();
}

BoxAnswer CBaseView::ViewMessageBox(StringId text, StringId caption, const BoxStyle& style)
{
    BoxStyle shown = style;
    shown.title = (caption.IsNull() ? Str::MessageCaption : caption).Text();
    shown.owner = this;
    return MessageBox(text.Text(), shown);
}

void CBaseView::OnFileClose()
{
    PostMessage(GetParentFrame(), WM_CLOSE);
}

void CBaseView::ViewSelChanged(ZoomCode) {}

void CBaseView::WithPageDC(const std::function<void(CDC&)>& use)
{
    CClientDC dc(*this);
    OnPrepareDC(dc);
    use(dc);
}

void CBaseView::OnTextDeselected()
{
    SendNotification(Notify::RtfGlobalChange, NotifyText);
}

void CBaseView::OnSelectionEmptied()
{
    SendNotification(SelectionNotice::NothingSelected, SelectionNotice::Code);
    ShowSelectionStatus();
}

} // namespace kvx
