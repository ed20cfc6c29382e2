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
#include "view/frames/DocumentKinds.h"

#include <cstdlib>

namespace kvx {
namespace {

constexpr int DefaultGrid = 20;
/// A grid finer than this would hide the page.
constexpr int FinestGrid = 2;

/// A stored zoom code; a zoom rectangle does not outlast the view, and what is not a code shows the page at 1:1.
ZoomCode StoredZoom(int value)
{
    switch (static_cast<ZoomCode>(value)) {
    case ZoomCode::Half:
    case ZoomCode::Quarter:
    case ZoomCode::WholePage:
    case ZoomCode::PageWidth:
        return static_cast<ZoomCode>(value);
    case ZoomCode::Full:
    case ZoomCode::Rectangle:
        break;
    }
    return ZoomCode::Full;
}

} // namespace

CBaseView::CBaseView(IniSection section, IniSection defaultSection)
    : m_nIniSection(section), m_nDefaultIniSection(defaultSection)
{
    MapZoomCommands();
    MapDisplayCommands();
    // The frame decides what follows.
    MapCommand(Cmd::FileExit, [this] { PostMessage(GetParentFrame(), WM_CLOSE); });
    LoadViewIniSettings();
}

CBaseView::~CBaseView() = default;

CBaseDoc* CBaseView::GetPageDocument() const
{
    return AsPageDocument(GetDocument());
}

bool CBaseView::HasPage() const
{
    const CBaseDoc* document = GetPageDocument();
    return !document || !document->IsEmpty();
}

CSize CBaseView::GetDocSize() const
{
    const CBaseDoc* document = GetPageDocument();
    return document ? document->GetDocSize() : CSize{};
}

// Settings

void CBaseView::LoadViewIniSettings()
{
    const IniSection own = m_nIniSection;
    const bool useLastSession = g_IniFile.GetBool(m_nDefaultIniSection, IniKey::UseLastSession, true);
    m_bGridActive = g_IniFile.GetBool(own, IniKey::GridActive, true);
    m_bGridVisible = g_IniFile.GetBool(own, IniKey::GridVisible, false);
    const auto spacing = [](IniKey key) {
        const int value = g_IniFile.GetInt(IniSection::Grid, key, DefaultGrid);
        return value < FinestGrid ? DefaultGrid : value;
    };
    m_sizeGrid = {spacing(IniKey::XGrid), spacing(IniKey::YGrid)};
    m_bReproducible = g_IniFile.GetBool(own, IniKey::ReproducibleArea, false);

    // The display comes from the last session, or from the defaults that the preferences set.
    const IniSection display = useLastSession ? own : m_nDefaultIniSection;
    m_bFastGraphics = g_IniFile.GetBool(display, IniKey::FastGraphics, true);
    m_bShowGraphics = g_IniFile.GetBool(display, IniKey::ShowGraphics, true);
    SetResolution(StoredZoom(g_IniFile.GetInt(display, IniKey::Zoom, static_cast<int>(ZoomCode::WholePage))));
    m_bAnnot = g_IniFile.GetBool(display, IniKey::AnnotationVisible, false);
    const auto mode = static_cast<ViewMode>(g_IniFile.GetInt(display, IniKey::ViewMode, 0));
    m_bAlias = mode == ViewMode::Enhanced;
    m_bInverted = mode == ViewMode::Inverted;
    ResetDisplayFlags();
}

void CBaseView::SaveViewIniSettings()
{
    const IniSection own = m_nIniSection;
    g_IniFile.PutBool(own, IniKey::GridActive, m_bGridActive);
    g_IniFile.PutBool(own, IniKey::GridVisible, m_bGridVisible);
    g_IniFile.PutInt(IniSection::Grid, IniKey::XGrid, m_sizeGrid.cx);
    g_IniFile.PutInt(IniSection::Grid, IniKey::YGrid, m_sizeGrid.cy);
    g_IniFile.PutBool(own, IniKey::FastGraphics, m_bFastGraphics);
    g_IniFile.PutBool(own, IniKey::ShowGraphics, m_bShowGraphics);
    const ZoomCode zoom = m_nResolution == ZoomCode::Rectangle ? ZoomCode::Full : m_nResolution;
    g_IniFile.PutInt(own, IniKey::Zoom, static_cast<int>(zoom));
    g_IniFile.PutBool(own, IniKey::AnnotationVisible, m_bAnnot);
    const ViewMode mode = m_bAlias ? ViewMode::Enhanced : m_bInverted ? ViewMode::Inverted : ViewMode::Standard;
    g_IniFile.PutInt(own, IniKey::ViewMode, static_cast<int>(mode));
}

void CBaseView::OnDestroy()
{
    if (!std::exchange(m_settingsSaved, true))
        CBaseView::SaveViewIniSettings();
    CScrollView::OnDestroy();
}

void CBaseView::ResetDisplayFlags()
{
    m_dwDisplayFlags = (m_bFastGraphics ? 0u : 1u) | (m_bShowGraphics ? 0u : 2u);
}

// Sizing and scrolling

QScrollBar* CBaseView::GetScrollBarCtrl(Qt::Orientation axis) const
{
    const auto* frame = dynamic_cast<const CBaseFrame*>(GetParentFrame());
    if (!frame)
        return nullptr;
    return axis == Qt::Vertical ? frame->GetBtnScroll() : frame->GetHorzScroll();
}

void CBaseView::OnSize(CSize size)
{
    CScrollView::OnSize(size);
    if (GetScrollBarCtrl(Qt::Vertical))
        UpdateScrollSizes();
}

void CBaseView::UpdateScrollSizes(bool always)
{
    CSize page = GetDocSize();
    if (page.cx == 0 && page.cy == 0) {
        if (!always)
            return;
        page = {1, 1};
    }
    CDC dc;
    SetupWindowDC(dc);
    const CSize shown = dc.LPtoDP(page);
    m_sizeImageDisplay = {std::abs(shown.cx), std::abs(shown.cy)};
    SetScrollSizes(m_sizeImageDisplay);
}

bool CBaseView::OnScroll(Qt::Orientation axis, ScrollCode code, int position)
{
    const bool scrolled = CScrollView::OnScroll(axis, code, position);
    UpdateRelatedWindows();
    return scrolled;
}

bool CBaseView::OnKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return CScrollView::OnKeyDown(key, modifiers);
    switch (key) {
    case Qt::Key_PageUp:
        OnScroll(Qt::Vertical, ScrollCode::PageUp);
        return true;
    case Qt::Key_PageDown:
        OnScroll(Qt::Vertical, ScrollCode::PageDown);
        return true;
    case Qt::Key_End:
        OnScroll(Qt::Vertical, ScrollCode::Bottom);
        OnScroll(Qt::Horizontal, ScrollCode::Bottom);
        return true;
    case Qt::Key_Home:
        OnScroll(Qt::Vertical, ScrollCode::Top);
        OnScroll(Qt::Horizontal, ScrollCode::Top);
        return true;
    case Qt::Key_Left:
        OnScroll(Qt::Horizontal, ScrollCode::LineUp);
        return true;
    case Qt::Key_Up:
        OnScroll(Qt::Vertical, ScrollCode::LineUp);
        return true;
    case Qt::Key_Right:
        OnScroll(Qt::Horizontal, ScrollCode::LineDown);
        return true;
    case Qt::Key_Down:
        OnScroll(Qt::Vertical, ScrollCode::LineDown);
        return true;
    default:
        return CScrollView::OnKeyDown(key, modifiers);
    }
}

unsigned CBaseView::IsPointVisible(CPoint point) const
{
    const CRect client = GetClientRect();
    unsigned outside = 0;
    if (point.x < client.left)
        outside |= 1;
    else if (point.x >= client.right)
        outside |= 2;
    if (point.y < client.top)
        outside |= 4;
    else if (point.y >= client.bottom)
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
    const auto clampedToStart = [](int value) { return value < 1 ? 0 : value; };
    bool scrolled = false;
    if (outside & 8)
        scrolled |= OnScroll(Qt::Vertical, ScrollCode::ThumbTrack, position.y + point.y - client.bottom + 1);
    else if (outside & 4)
        scrolled |= OnScroll(Qt::Vertical, ScrollCode::ThumbTrack, clampedToStart(position.y + point.y));
    if (outside & 2)
        scrolled |= OnScroll(Qt::Horizontal, ScrollCode::ThumbTrack, position.x + point.x - client.right + 1);
    else if (outside & 1)
        scrolled |= OnScroll(Qt::Horizontal, ScrollCode::ThumbTrack, clampedToStart(position.x + point.x));
    return scrolled;
}

void CBaseView::SetPageAttr(int pageCount, int currentPage, CSize)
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
}

BoxAnswer CBaseView::ViewMessageBox(StringId text, StringId caption, BoxStyle style)
{
    style.owner = this;
    style.title = caption.IsNull() ? Str::MessageCaption.Text() : caption.Text();
    return MessageBox(text, style);
}

} // namespace kvx
