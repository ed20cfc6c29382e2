/*
 * Keeps title and path, passes changes on to the views and their frames, and closes the document
 * by destroying those frames until no view is left.
 */
#include "platform/docview/Document.h"

#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "platform/docview/FrameWnd.h"
#include "platform/docview/View.h"

#include <QFileInfo>

#include <algorithm>

namespace kvx {

CDocument::~CDocument()
{
    while (!m_views.empty())
        m_views.back()->Detach();
}

void CDocument::SetTitle(const QString& title)
{
    m_title = title;
    for (const CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
    }
}

void CDocument::SetPathName(const QString& path, bool addToRecent)
{
    m_pathName = path;
    SetTitle(QFileInfo(path).fileName());
    if (addToRecent && !path.isEmpty() && GetApp())
        GetApp()->AddToRecentFileList(path);
}

void CDocument::UpdateAllViews(CView* sender, const std::any& hint)
{
    // An update may add or destroy views.
    for (const std::vector<CView*> views = m_views; CView * view : views) {
        // The copy may still hold a view that an earlier update destroyed, so the pointer is
        // looked up in the live list before it is used.
        if (view != sender && std::ranges::count(m_views, view) != 0)
            view->OnUpdate(sender, hint);
    }
}

bool CDocument::OnNewDocument()
{
    m_pathName.clear();
    m_modified = false;
    return true;
}

void CDocument::OnCloseDocument()
{
    m_closing = true;
    while (!m_views.empty()) {
        // Taken afresh on each pass, because destroying one frame can remove several views.
        CView* view = m_views.front();
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
        view->DestroyWindow(); // For one whose frame is already on its way out.
    }
    m_closing = false;

    // Must stay last: Release destroys this object. A document without a template is left to
    // whoever made it.
    if (m_autoDelete && m_template)
        m_template->Release(*this);
}

} // namespace kvx
