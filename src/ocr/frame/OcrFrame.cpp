/*
 * Builds a client area with the document's page view in row 0 and the text view in row 1, and
 * switches between them by mode. SetMode stores the mode, which the row layout then reads.
 * ShowTextPane and ShowImagePane go through it, adjust the viewer's bars and activate the pane
 * they reveal. The pane getters return null while there is no splitter.
 */
#include "ocr/frame/OcrFrame.h"

#include "ocr/frame/MySplitterWnd.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"
#include "platform/docview/Document.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/FrameMessages.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/ToolBarArray.h"

#include <QWidget>

namespace kvx {

COcrFrame::COcrFrame()
{
    MapRunCommands();
    MapModeCommands();
}

COcrFrame::~COcrFrame()
{
    // A job that the frame still holds is aborted before the frame goes; the result no longer
    // matters here.
    if (m_job)
        (void)m_job->Abort();
}

bool COcrFrame::OnCreateClient(std::unique_ptr<CView> view, CDocument& document)
{
    m_splitter = new CMySplitterWnd;
    AddPaneView(*m_splitter, 0, std::move(view), document);
    AddPaneView(*m_splitter, 1, std::make_unique<COcrEditView>(), document);
    AddSplitter(*m_splitter);
    // Comes after the splitter is made, because LayOutRows does nothing without one.
    SetMode(FrameMode::Page);
    m_serverPresent = IsOcrServerPresent();
    return true;
}

void COcrFrame::SetMode(FrameMode mode)
{
    m_mode = mode;
    ShowOcrToolbars(mode);
    LayOutRows();
}

void COcrFrame::LayOutRows()
{
    if (!m_splitter)
        return;
    switch (m_mode) {
    case FrameMode::Page:
    case FrameMode::Region:
        // A gap of one pixel also makes CanDrag false, so the user can't pull the collapsed text
        // row open.
        m_splitter->SetSplitterGap(1, 1);
        m_splitter->SetRowInfo(0, QWIDGETSIZE_MAX, 0);
        m_splitter->SetRowInfo(1, 0, 0);
        break;
    case FrameMode::TextOnly:
        // Only the page row is collapsed; the gap stays as the previous mode left it.
        m_splitter->SetRowInfo(0, 0, 0);
        break;
    case FrameMode::Text:
        // Seven pixels are more than one, so the bar can be dragged. The third is only a starting
        // height: 600 pixels give the page row 200.
        m_splitter->SetSplitterGap(7, 7);
        m_splitter->SetRowInfo(0, m_splitter->height() / 3, 0);
        break;
    case FrameMode::None:
        // Leaves the rows as they are, without a new layout.
        return;
    }
    m_splitter->RecalcLayout();
}

COcrEditView* COcrFrame::GetTextView() const
{
    return m_splitter ? qobject_cast<COcrEditView*>(m_splitter->GetPane(1)) : nullptr;
}

ITextPane* COcrFrame::GetTextPane()
{
    return GetTextView();
}

CView* COcrFrame::GetImagePane() const
{
    return m_splitter ? m_splitter->GetPane(0) : nullptr;
}

void COcrFrame::ShowScrollBars(bool show)
{
    for (QWidget* bar : {static_cast<QWidget*>(GetDLLScrollBar()), static_cast<QWidget*>(GetButtonScrollBar())}) {
        if (!bar)
            continue;
        bar->setVisible(show);
        if (show)
            bar->update();
    }
}

void COcrFrame::ShowViewerToolbars(bool show)
{
    CToolBarArray* bars = GetToolBarArray();
    if (!bars)
        return;
    // The mode hides the bars without touching the user's own choice of them, which holds again when it lets go.
    for (StringId name : {Str::CommandToolbar, Str::UtilityToolbar})
        bars->SetHiddenByMode(name.number, !show);
}

void COcrFrame::ShowTextPane()
{
    ShowViewerToolbars(false);
    ShowScrollBars(false);
    SetMode(FrameMode::TextOnly);
    RecalcLayout();
    // Activated last, once the rows have their new sizes.
    if (COcrEditView* text = GetTextView())
        SetActiveView(text);
}

void COcrFrame::ShowImagePane()
{
    ShowScrollBars(true);
    ShowViewerToolbars(true);
    SetMode(FrameMode::Page);
    RecalcLayout();
    if (CView* page = GetImagePane())
        SetActiveView(page);
}

void COcrFrame::SetOcrTitle(bool pageForm)
{
    const COcrEditView* text = GetTextView();
    // Without a text name the frame's normal title is used, so a text page set by SetText, which
    // clears the name, adds nothing to it.
    if (pageForm || !text || text->GetFileName().isEmpty()) {
        CBaseFrame::OnUpdateFrameTitle();
        return;
    }
    setWindowTitle(GetTitle() + " - " + text->GetFileName());
}

void COcrFrame::SetStatusText(const QString& text)
{
    CViewStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    SendMessage(this, WM_SETFIRSTPANETEXT, text);
    // The bar takes the relayed text only under a running progress control; the frame's texts show without one too.
    if (bar->currentMessage() != text)
        bar->showMessage(text);
    // Paints at once, so the text shows even if the caller keeps working before it returns to the
    // event loop.
    bar->repaint();
}

void COcrFrame::SetStatusText(StringId text)
{
    SetStatusText(text.Text());
}

} // namespace kvx
