// The frame's modes beyond the page: regions drawn on the page before Go, the recognised text under the page, and the
// ways back to the viewer.

#include "doc/fax/Group3Doc.h"
#include "ocr/frame/MySplitterWnd.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/job/OcrJob.h"
#include "platform/richtext/Units.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Menus.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/ButtonScrollBar.h"

#include <algorithm>
#include <climits>

namespace kvx {

void COcrFrame::MapModeCommands()
{
    const auto notBusy = [this] { return !IsJobBusy(); };
    MapCommand(
        {Cmd::OcrReturn, Cmd::OcrReturnToViewer, Cmd::OcrReturnButton}, [this] { (void)OnReturnToViewer(); }, notBusy);
    MapCommand(Cmd::OcrBackToImage, &COcrFrame::OnBackToImage, notBusy);
    MapCommand(Cmd::OcrEndMode, &COcrFrame::OnEndOcrMode, notBusy);

    // Annotations drawn over regions, or shown while a run reads the page, would stand over what is recognised.
    MapUpdate(Cmd::ViewAnnotation, [this](CCmdUI& ui) {
        OnUpdateAnnotSwitch(ui);
        if (m_mode == FrameMode::Region || IsJobBusy())
            ui.Enable(false);
    });

    // The regions' tools. The tool is the module's, so a check shows in every frame alike.
    MapCommand(
        Cmd::OcrSelectRegion, [] { COcrJob::SetRegionTool(true); },
        [this](CCmdUI& ui) {
            ui.Enable(!IsJobBusy());
            ui.SetCheck(COcrJob::IsRegionTool());
        });
    MapCommand(
        Cmd::OcrSelectTool, [] { COcrJob::SetRegionTool(false); },
        [this](CCmdUI& ui) {
            ui.Enable(!IsJobBusy());
            ui.SetCheck(!COcrJob::IsRegionTool());
        });
    MapCommand(
        Cmd::OcrDeleteRegion,
        [this] {
            m_job->DeleteSelectedRegion();
            if (COcrView* view = GetPageView())
                view->update();
        },
        [this] { return m_job && !IsJobBusy() && m_job->HasSelectedRegion(); });
}

bool COcrFrame::ShowsTextPage() const
{
    return m_mode == FrameMode::TextOnly;
}

void COcrFrame::EnterRegionMode()
{
    m_regionRun = true;
    SetMenu(OcrRegionMenu());
    ShowViewerToolbars(false);
    if (CButtonScrollBar* strip = GetButtonScrollBar())
        strip->hide();
    SetMode(FrameMode::Region);
    RecalcLayout();
    if (COcrView* view = GetPageView())
        view->update();
    if (const CBaseDoc* document = GetActivePageDocument(); document && m_job) {
        if (const CBasePage* page = document->GetCurrentPage())
            (void)m_job->SetPageSize(page->GetWidth(), page->GetHeight());
    }
}

bool COcrFrame::OnShowTextView()
{
    return ShowTextMode(true);
}

bool COcrFrame::ShowTextMode(bool report)
{
    COcrEditView* text = GetTextView();
    if (!text)
        return false;
    if (!text->EnsureEditControl()) {
        if (report)
            (void)WndMessageBox(this, Str::CannotLoadRichEdit, Str::MessageCaption, {});
        return false;
    }
    const CSize screen = richtext::ScreenPixelsPerInch();
    LogFont courier;
    courier.face = QStringLiteral("Courier");
    courier.weight = LogFont::Normal;
    courier.pitchAndFamily = 0x22;
    courier.height = -((10 * screen.cy + 36) / 72);
    (void)text->SetDefaultFont(courier);
    if (const int width = m_job ? m_job->GetResultWidth() : 0; width > 0) {
        // A stored width is the file's word: computed wide, and held to what a control can take.
        const std::int64_t pixels = std::int64_t{width} * 8 / 1000 * screen.cx;
        (void)text->SetLineWidth(static_cast<int>(std::min<std::int64_t>(pixels, INT_MAX / 2)));
    }
    // The text is loaded before the mode changes, so that a text that cannot be read leaves the mode as it was.
    QString textFile;
    if (m_job && m_job->GetResultTextFile(textFile)) {
        const auto format = m_job->GetTextFormat() == 2 ? StreamFormat::Rtf : StreamFormat::Text;
        if (!text->LoadText(textFile, format)) {
            if (report) {
                DeleteJob();
                (void)WndMessageBox(this, Str::ErrorsInOcrProcessing, Str::MessageCaption, {.icon = BoxIcon::Error});
            }
            return false;
        }
    }

    SetMenu(OcrTextMenu());
    ShowScrollBars(false);
    ShowViewerToolbars(false);
    SetMode(FrameMode::Text);
    RecalcLayout();

    if (COcrView* view = GetPageView())
        view->update();
    SetActiveView(text);
    if (CDocument* document = GetActiveDocument())
        document->UpdateAllViews();
    if (CViewStatusBar* bar = GetStatusBar())
        bar->SetKeyStateLayout();
    return true;
}

bool COcrFrame::LeaveText()
{
    if (IsJobBusy())
        return false;
    COcrEditView* text = GetTextView();
    CRtfEdit* control = text ? text->GetEditControl() : nullptr;
    if (m_mode == FrameMode::Text && control && control->GetModify()) {
        const BoxAnswer answer = WndMessageBox(this, Str::SaveChangesToDocument, Str::MessageCaption,
                                               {.buttons = BoxButtons::YesNoCancel, .icon = BoxIcon::Question});
        if (answer == BoxAnswer::Cancel)
            return false;
        // A Save As that was cancelled, or a write that failed, keeps the text and the mode.
        if (answer == BoxAnswer::Yes && (!text->OnSaveText() || control->GetModify()))
            return false;
    }
    if (m_job) {
        (void)m_job->Abort();
        m_job->DeleteTempFiles();
    }
    SetMode(FrameMode::Page);
    m_regionRun = false;
    return true;
}

bool COcrFrame::OnReturnToViewer()
{
    if (!LeaveText())
        return false;
    PostCommand(this, Cmd::OcrBackToImage);
    return true;
}

bool COcrFrame::LeaveOcrMode()
{
    if (m_mode != FrameMode::Text && m_mode != FrameMode::Region)
        return !IsJobBusy();
    // What takes the frame next comes at once, so the way back cannot wait for a posted command.
    if (!LeaveText())
        return false;
    OnBackToImage();
    return true;
}

void COcrFrame::OnBackToImage()
{
    ShowScrollBars(true);
    SetPlainMenu();
    if (COcrEditView* text = GetTextView())
        text->DestroyEditControl();
    if (COcrView* view = GetPageView())
        view->ResetScrollBars();
    ShowViewerToolbars(true);
    SetMode(FrameMode::Page);
    RecalcLayout();
    if (CView* page = GetImagePane())
        SetActiveView(page);
    SetOcrTitle(true);
    DeleteJob();
    if (auto* fax = qobject_cast<CGroup3Doc*>(GetActiveDocument()))
        fax->MakeMiniatureVisible();
}

void COcrFrame::OnEndOcrMode()
{
    if (m_job)
        (void)m_job->Abort();
    SetMode(FrameMode::Page);
    RecalcLayout();
    if (CView* page = GetImagePane())
        SetActiveView(page);
}

void COcrFrame::OnClose()
{
    // During print preview the close ends the preview first, in any mode, so that no mode change leaves it behind.
    if (!PreviewAllowsClose())
        return;
    if (IsJobBusy()) {
        const BoxAnswer answer = WndMessageBox(this, Str::OcrInProgress, Str::MessageCaption,
                                               {.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question});
        if (answer == BoxAnswer::Yes && m_job) {
            (void)m_job->Cancel();
            m_closePending = true;
        }
        return;
    }
    if (m_mode == FrameMode::Text || m_mode == FrameMode::Region) {
        // A close that the user asked for during a run closes; else the Close box only returns to the viewer.
        if (!m_closePending) {
            (void)OnReturnToViewer();
            return;
        }
        if (!LeaveText())
            return;
        OnBackToImage();
    }
    m_closePending = false;
    CViewFrame::OnClose();
}

} // namespace kvx
