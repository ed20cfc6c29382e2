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

#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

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

    // The regions' tools, on the manual-select bar and in menu 107. The tool is the module's, so a check shows in
    // every frame alike.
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

bool COcrFrame::ShowTextMode(bool endJobOnFailure)
{
    COcrEditView* text = GetTextView();
    if (!text)
        return false;
    // A control made here for a text that cannot be shown goes again, so that a refusal leaves the pane as it was.
    const bool madeControl = text->GetEditControl() == nullptr;
    if (!text->EnsureEditControl()) {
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
    // The text is loaded before the mode changes, so that a text that cannot be read leaves the mode as it was. A job
    // whose run could not make its text has none to show, which is as much a failure as a text that cannot be read.
    if (m_job) {
        QString textFile;
        const auto format = m_job->GetTextFormat() == 2 ? StreamFormat::Rtf : StreamFormat::Text;
        if (!m_job->GetResultTextFile(textFile) || !text->LoadText(textFile, format)) {
            if (madeControl)
                text->DestroyEditControl();
            if (endJobOnFailure)
                DeleteJob();
            (void)WndMessageBox(this, Str::ErrorsInOcrProcessing, Str::MessageCaption, {.icon = BoxIcon::Error});
            return false;
        }
        SetResultLineWidth(*text, screen.cx);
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

void COcrFrame::SetResultLineWidth(COcrEditView& text, int pixelsPerInch) const
{
    const std::int64_t width = m_job->GetResultWidth();
    if (width <= 0)
        return;
    // A stored width is the file's word: computed wide, and held to what a control can take.
    std::int64_t pixels = width * 8 / 1000 * pixelsPerInch;
    // The widest line is measured on the page, in the page's own font; the text shows in its fixed-pitch default,
    // whose characters may be wider. A line recognised as one stays one line.
    const std::unique_ptr<QTextDocument> unwrapped(text.GetEditControl()->document()->clone());
    unwrapped->setTextWidth(-1);
    pixels = std::max(pixels, static_cast<std::int64_t>(std::ceil(unwrapped->size().width())) + 1);
    (void)text.SetLineWidth(static_cast<int>(std::clamp<std::int64_t>(pixels, 1, INT_MAX / 2)));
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
