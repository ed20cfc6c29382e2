/*
 * Ties a view to its document and frame. Attach enters it in the document's list before OnCreate
 * runs; DestroyWindow calls OnDestroy while both are still within reach, then undoes the ties. The
 * destructor detaches too, for a view deleted without DestroyWindow.
 */
#include "platform/docview/View.h"

#include "platform/docview/Application.h"
#include "platform/docview/Document.h"
#include "platform/docview/FrameWnd.h"

#include <utility>

namespace kvx {

CView::CView()
{
    setFocusPolicy(Qt::StrongFocus);
}

CView::~CView()
{
    Detach();
}

CFrameWnd* CView::GetParentFrame() const
{
    for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* frame = qobject_cast<CFrameWnd*>(holder))
            return frame;
    }
    return nullptr;
}

void CView::Attach(CDocument& document)
{
    m_document = &document;
    document.m_views.push_back(this);
    OnCreate();
}

void CView::Detach()
{
    MarkDestroyed();
    // A second call finds null here and erases nothing.
    if (CDocument* document = std::exchange(m_document, nullptr))
        std::erase(document->m_views, this);
}

void CView::DestroyWindow()
{
    if (IsDestroyed())
        return;
    MarkDestroyed();
    OnDestroy();

    // Detach clears m_document, so the pointer is kept for the last-view check below.
    CDocument* document = m_document;
    Detach();
    if (CFrameWnd* frame = GetParentFrame())
        frame->RemoveView(*this);
    hide();
    deleteLater();

    // m_closing keeps a document that is already closing from being closed again by its last view.
    if (document && document->m_views.empty() && document->m_autoDelete && !document->m_closing)
        document->OnCloseDocument();
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, {});
}

void CView::OnUpdate(CView*, const std::any&)
{
    Invalidate();
}

void CView::OnActivateView(bool activate)
{
    // A view inside a host's window leaves the focus where the host has it.
    if (activate && window() == GetParentFrame())
        setFocus();
}

void CView::OnPaint(CDC& dc)
{
    OnPrepareDC(dc);
    OnDraw(dc);
}

CCmdTarget::Route CView::CommandRoute()
{
    return {this, m_document, GetParentFrame(), GetAppCommandTarget()};
}

} // namespace kvx
