/*
 * Keeps a document's pages, its current page and the selection on it, and passes changes of
 * objects on to the views. The document owns the pages through m_pages, while m_currentPage is a
 * plain pointer into that list and m_currentIndex its position; the two must change together, and
 * the index is 0 when there is no current page. Most operations act on the current page and do
 * nothing, or give an empty or default result, without one.
 */
#include "doc/BaseDoc.h"

#include "annot/pictures/DrawOleObj.h"
#include "doc/PageView.h"
#include "pagefile/graphic/ImagingLink.h"
#include "platform/docview/View.h"

namespace kvx {

CBaseDoc::CBaseDoc(IniSection ownSection, IniSection defaultsSection)
    : m_ownSection(ownSection), m_defaultsSection(defaultsSection)
{
    g_ImagingLink.Open();
    ReadGlobalDefaults(m_defaultsSection);
    MapFileCommands();
    MapShapeCommands();
    MapTextCommands();
    MapObjectCommands();
    MapTokenCommands();
}

CBaseDoc::~CBaseDoc()
{
    // First, while the document is whole: the context saves the speller's settings as it goes.
    m_spellerContext.reset();
    // Done here rather than left to the members' own destruction, which would come after the link
    // is closed.
    DeleteAllPages();
    g_ImagingLink.Close();
}

CBasePage* CBaseDoc::GetPage(int index) const
{
    if (index < 0 || index >= GetTotalPages())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)].get();
}

CSize CBaseDoc::GetDocSize() const
{
    return m_currentPage ? m_currentPage->GetPageSize() : DefaultPageSize;
}

CFrameWnd* CBaseDoc::GetMyDangFrame() const
{
    // The miniature shows a document of its own, so none of these views is one.
    for (CView* view : GetViews()) {
        if (view->IsDestroyed())
            continue;
        if (CFrameWnd* frame = view->GetParentFrame(); frame && !frame->IsDestroyed())
            return frame;
    }
    // Reached when the document has no views or each one, or its frame, is already destroyed.
    return nullptr;
}

// Follows the global drawing shape, not a state of this document. A shape without a case here
// counts as Select.
ToolType CBaseDoc::GetCurrentToolType()
{
    switch (g_CurrentDrawShape) {
    case DrawShape::Select:
        return ToolType::Select;
    case DrawShape::Line:
        return ToolType::Line;
    case DrawShape::Rect:
        return ToolType::Rect;
    case DrawShape::Oval:
        return ToolType::Oval;
    case DrawShape::Polygon:
        return ToolType::Polygon;
    case DrawShape::FreeHand:
        return ToolType::FreeHand;
    case DrawShape::TextBox:
        return ToolType::TextBox;
    case DrawShape::FlexiText:
        return ToolType::FlexiText;
    case DrawShape::Stamp:
        return ToolType::Stamp;
    case DrawShape::Graphic:
        return ToolType::Graphic;
    case DrawShape::Zoom:
        return ToolType::Zoom;
    default:
        return ToolType::Select;
    }
}

// Null unless exactly one object is selected and that object is a CDrawOleObj.
CDrawItem* CBaseDoc::GetPrimarySelectedItem() const
{
    if (!HasSingleSelected())
        return nullptr;
    auto* picture = dynamic_cast<CDrawOleObj*>(Selection().GetHead());
    return picture ? &picture->GetItem() : nullptr;
}

const CAnnotList& CBaseDoc::Selection() const
{
    // Static, so the returned reference stays valid when there is no page; it is shared by all
    // documents and const.
    static const CAnnotList none;
    return m_currentPage ? m_currentPage->GetSelectionList() : none;
}

// Null for an empty selection as well as for no page, so a caller that gets a list has at least
// one object to work on.
CAnnotList* CBaseDoc::SelectionToEdit() const
{
    if (!m_currentPage || m_currentPage->GetSelectionList().IsEmpty())
        return nullptr;
    return &m_currentPage->GetSelectionList();
}

// Objects

void CBaseDoc::AddObject(const AnnotPtr& object)
{
    if (!m_currentPage)
        return;
    // The object learns its document before it joins the layer, so the layer does not receive it
    // without one.
    object->SetDocument(this);
    m_currentPage->GetAnnotList().AddTail(object);
    object->NotifyModified();
    object->Invalidate();
}

void CBaseDoc::OnObjectsChanged(const CAnnotList& objects)
{
    for (const AnnotPtr& object : objects)
        object->NotifyModified();
    // One update covers the whole list, instead of one for each object.
    UpdateAllViews(nullptr, UpdateHint::Of(objects));
}

void CBaseDoc::OnObjectModified(const CAnnot& /*object*/)
{
    // The mark goes to the current page without looking at the object. While DeleteAllPages runs
    // there is no current page, so late reports are ignored.
    if (m_currentPage)
        m_currentPage->SetAnnotModified(true);
}

void CBaseDoc::InvalidateObject(const CAnnot& object)
{
    UpdateAllViews(nullptr, UpdateHint::Of(object));
}

// Pages

void CBaseDoc::DeleteAllPages()
{
    // Nothing may reach a page while it goes: views repaint, and objects report, as the layer is taken down.
    m_currentPage = nullptr;
    m_currentIndex = 0;
    // The pages are destroyed from a local list, so m_pages is already empty while their
    // destructors run. The clear() makes that certain, as a moved-from container need not be
    // empty.
    PageList pages = std::move(m_pages);
    m_pages.clear();
    pages.clear();
}

void CBaseDoc::DeletePage(int index)
{
    if (!GetPage(index))
        return;
    const std::size_t at = static_cast<std::size_t>(index);
    if (m_pages[at].get() == m_currentPage)
        m_currentPage = nullptr;
    // Holds the page until the function returns, so its destructor runs after the list and the
    // index agree again.
    const std::unique_ptr<CBasePage> page = std::move(m_pages[at]);
    m_pages.erase(m_pages.begin() + index);
    if (m_currentPage) {
        // Deleting page 1 while page 3 is current makes the index 2; deleting a later page changes
        // nothing.
        if (index < m_currentIndex)
            --m_currentIndex;
    } else {
        // The current page itself was deleted. No neighbour takes its place, so the caller has to
        // choose one with SetCurrentPage.
        m_currentIndex = 0;
    }
}

void CBaseDoc::SetCurrentPage(int index)
{
    m_currentPage = GetPage(index);
    m_currentIndex = m_currentPage ? index : 0;
    // The document's modified flag is taken from the new current page, so it changes with each
    // switch. An index out of range leaves no current page and clears the flag.
    SetModifiedFlag(m_currentPage && m_currentPage->IsModified());
}

// Replaces all pages with a single one. The reference is valid only until that page is deleted,
// for instance by the next call.
CBasePage& CBaseDoc::SetupPage(const QString& path)
{
    DeleteAllPages();
    CBasePage& page = AppendPage(std::make_unique<CBasePage>(*this, path));
    SetCurrentPage(0);
    return page;
}

// Edits in the views

void CBaseDoc::FinishEdits()
{
    for (CView* view : GetViews()) {
        // Views that do not implement IPageView have no edits to finish and are passed over.
        if (auto* pageView = dynamic_cast<IPageView*>(view))
            pageView->FinishEdits();
    }
}

void CBaseDoc::DropEdits()
{
    for (CView* view : GetViews()) {
        if (auto* pageView = dynamic_cast<IPageView*>(view))
            pageView->DropEdits();
    }
    // The text controls belong to the page's layer rather than to a view, so they are hidden
    // separately, after the views have dropped their edits.
    if (m_currentPage)
        m_currentPage->GetAnnotList().HideTextControls();
}

} // namespace kvx
