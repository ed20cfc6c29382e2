/*
 * Links the fax document to the windows that show it: the image view, the text pane, the page
 * frame and the miniature. Views and frames are found by the interface they implement, and a
 * request whose target is absent does nothing. One flag records whether the text pane is up, and
 * GetTextView() depends on it. The miniature is a document and frame of its own, held through a
 * pointer that the other miniature methods check before use.
 */
#include "doc/fax/Group3Doc.h"

#include "doc/MutantDocTemplate.h"
#include "doc/PageFrame.h"
#include "doc/PageView.h"
#include "doc/fax/Miniature.h"
#include "doc/pages/TextPage.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"

namespace kvx {

CView* CGroup3Doc::GetBitView() const
{
    for (CView* view : GetViews()) {
        if (dynamic_cast<IFaxView*>(view))
            return view;
    }
    return nullptr;
}

ITextPane* CGroup3Doc::GetTextView() const
{
    // The frame may have a text pane that is not on show, so the flag is asked before the frame.
    if (!m_textPaneShown)
        return nullptr;
    auto* frame = FindFrame<ITextPaneFrame>();
    return frame ? frame->GetTextPane() : nullptr;
}

void CGroup3Doc::GoToTextView()
{
    if (auto* frame = FindFrame<ITextPaneFrame>(); frame && frame->GetTextPane()) {
        frame->ShowTextPane();
        // Set only when a pane was really shown, so GetTextView() never offers one that the user
        // has not been brought to.
        m_textPaneShown = true;
    }
    // A text has no objects to format.
    SetEmpty(true);
}

void CGroup3Doc::GoToBitView()
{
    if (m_textPaneShown) {
        if (auto* frame = FindFrame<ITextPaneFrame>())
            frame->ShowImagePane();
        m_textPaneShown = false;
    }
    SetEmpty(false);
}

void CGroup3Doc::ShowCurrentPane()
{
    // The cast also gives null when there is no current page, which therefore leads to the image
    // pane.
    if (dynamic_cast<const CTextPage*>(GetCurrentPage()))
        GoToTextView();
    else
        GoToBitView();
}

void CGroup3Doc::ShowSelectionToStatBar(int total, int selected) const
{
    // The selected count comes first in the text though it is the second argument: total 12 and
    // selected 3 give "3 / 12".
    if (CFrameWnd* frame = GetMyDangFrame())
        SendMessage(frame, WM_SHOWSELECTIONTOSTATBAR, QString::asprintf("%d / %d", selected, total));
}

void CGroup3Doc::ShowPageCount(int count)
{
    const CSize size = GetCurrentPageSize();
    for (CView* view : GetViews()) {
        if (auto* pageView = dynamic_cast<IPageView*>(view))
            pageView->SetPageAttr(count, GetCurrentPageNumber(), size);
    }
}

void CGroup3Doc::ShowPageFromTop()
{
    UpdateAllViews(nullptr, UpdateHint{UpdateHint::Kind::ResetScrollSizes});
}

void CGroup3Doc::ShowPageTab()
{
    if (auto* frame = FindFrame<IPageFrame>())
        frame->UpdateCurPageNumber(GetCurrentPageNumber());
}

void CGroup3Doc::ShowNewPageSize()
{
    if (auto* view = dynamic_cast<IFaxView*>(GetBitView()))
        view->SetPageSize(GetCurrentPageSize());
}

// Miniature

IMiniFrame* CGroup3Doc::Miniature() const
{
    // Null both when no frame is held and when the frame is not a miniature, so callers need one
    // test only.
    return dynamic_cast<IMiniFrame*>(m_miniFrame.data());
}

void CGroup3Doc::AddMiniView(int x, int y)
{
    CMutantDocTemplate* miniTemplate = GetMiniTemplatePtr();
    const CSize size = GetCurrentPageSize();
    // A second miniature is refused while one exists, and a page without a positive width and
    // height has no shape to give the frame.
    if (!miniTemplate || Miniature() || size.cx <= 0 || size.cy <= 0)
        return;
    CDocument* miniDoc = miniTemplate->CreateNewDocument();
    auto* link = dynamic_cast<IMiniDoc*>(miniDoc);
    if (!link)
        return;
    link->SetMainDoc(this);
    CFrameWnd* frame = miniTemplate->CreateNewChildFrame(*miniDoc, GetMyDangFrame());
    if (!frame) {
        DocMessageBox(Str::FailedToCreateDocument);
        miniTemplate->DeleteDocument(*miniDoc);
        return;
    }
    // The interface is tested here because the cast below is used without a check. Up to this
    // point m_miniFrame is untouched, so a failed attempt does not block the next one.
    if (!miniDoc->OnNewDocument() || !dynamic_cast<IMiniFrame*>(frame)) {
        miniTemplate->DeleteDocument(*miniDoc);
        return;
    }
    dynamic_cast<IMiniFrame*>(frame)->PlaceWindow({x, y}, size);
    frame->InitialUpdateFrame(true);
    m_miniFrame = frame;
}

void CGroup3Doc::MakeMiniatureVisible()
{
    if (Miniature())
        m_miniFrame->show();
}

void CGroup3Doc::HideMiniature()
{
    if (Miniature())
        m_miniFrame->hide();
}

void CGroup3Doc::UpdateMiniFrame()
{
    if (IMiniFrame* miniature = Miniature())
        miniature->UpdateVisibleRect();
}

void CGroup3Doc::RedrawMiniature()
{
    if (IMiniFrame* miniature = Miniature())
        miniature->RedrawMiniView();
}

void CGroup3Doc::CloseMiniature()
{
    if (Miniature())
        m_miniFrame->DestroyWindow();
    // Cleared at once, so that Miniature() gives null from here on and AddMiniView() can make a
    // new one.
    m_miniFrame = nullptr;
}

} // namespace kvx
