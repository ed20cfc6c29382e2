// The frame's recognition runs: which pages, Go page by page, and where the text goes afterwards.

#include "doc/fax/Group3Doc.h"
#include "doc/pages/Page.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"
#include "platform/window/Messaging.h"
#include "platform/window/WaitCursor.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <kvxview/engines/OcrEngine.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kvx {
namespace {

/// The format that the properties sheet stores when it has none: ASCII Standard.
constexpr int DefaultOutputFormat = 103;

/// Starts `program` on `file` with no shell. A setting that names an existing file is the program, whatever spaces
/// its path holds; any other is a command line whose words come first.
bool StartProgram(const QString& setting, const QString& file)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    if (QFileInfo(setting).isFile())
        return QProcess::startDetached(setting, {native});
    QStringList words = QProcess::splitCommand(setting);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    words.append(native);
    return QProcess::startDetached(program, words);
}

} // namespace

void COcrFrame::MapRunCommands()
{
    MapCommand(Cmd::OcrCurrentPage, &COcrFrame::OnOcrCurrentPage, [this] { return CanStartRun(1); });
    MapUpdate(Cmd::OcrSelectPages, [this](CCmdUI& ui) { ui.Enable(CanStartRun(2)); });
    // The host's request for every page needs no engine test of the frame's, but it would run under a text page too.
    MapCommand(Cmd::OcrAllPages, &COcrFrame::OnOcrAllPages, [this] { return !IsJobBusy() && !ShowsTextPage(); });
    MapCommand(Cmd::SetupOcr, &COcrFrame::OnSetupOcr, [this] { return m_serverPresent && !IsJobBusy(); });
    MapCommand(Cmd::OcrGo, &COcrFrame::OnRecognizeGo, [this] { return !IsJobBusy(); });
    MapCommand(
        Cmd::OcrCancel, [this] { (void)m_job->Cancel(); }, [this] { return m_job && m_job->IsRecognizing(); });
    // Abort during Go would free the engine under the wait; the job only cancels then, and Go ends the run.
    MapCommand(
        Cmd::OcrAbort, [this] { (void)m_job->Abort(); }, [this] { return m_job && !IsJobBusy(); });
    // The after-recognition steps come posted, once Go has returned; a run started since then owns the job.
    MapCommand(
        Cmd::OcrShowText, [this] { (void)OnShowTextView(); }, [this] { return !IsJobBusy(); });
    MapCommand(Cmd::OcrToClipboard, &COcrFrame::OnCopyToClipboard, [this] { return !IsJobBusy(); });
    MapCommand(Cmd::OcrToFile, &COcrFrame::OnSaveToFile, [this] { return !IsJobBusy(); });
    MapMessage(WM_OCRENGINESTATUS,
               [this](OcrEngineNotice notice, std::int32_t value) { return OnEngineStatus(notice, value); });
}

bool COcrFrame::IsJobBusy() const
{
    return m_inGo || (m_job && m_job->IsRecognizing());
}

bool COcrFrame::CanStartRun(int minimumPages) const
{
    const CBaseDoc* document = GetActivePageDocument();
    return m_serverPresent && !IsJobBusy() && !ShowsTextPage() && document && document->GetTotalPages() >= minimumPages;
}

COcrSettings& COcrFrame::GetSettings()
{
    if (!m_settings) {
        m_settings = std::make_unique<COcrSettings>();
        (void)m_settings->Load();
    }
    return *m_settings;
}

bool COcrFrame::UsesManualRegions()
{
    if (!m_settings) {
        m_settings = std::make_unique<COcrSettings>();
        if (!m_settings->Load()) {
            m_settings.reset();
            return false;
        }
    }
    return m_settings->m_manualSelect != 0;
}

COcrView* COcrFrame::GetPageView() const
{
    return qobject_cast<COcrView*>(GetImagePane());
}

COcrJob& COcrFrame::PrepareJob()
{
    if (!m_job)
        m_job = std::make_unique<COcrJob>();
    m_job->SetWindows(this, GetPageView(), GetTextView());
    return *m_job;
}

void COcrFrame::DeleteJob()
{
    m_job.reset();
    m_currentPage = m_firstPage;
}

void COcrFrame::OnOcrCurrentPage()
{
    CBaseDoc* document = GetActivePageDocument();
    if (!document)
        return;
    if (auto* fax = qobject_cast<CGroup3Doc*>(document))
        fax->HideMiniature();
    OnFrameAnnotHide();
    m_firstPage = m_lastPage = m_currentPage = document->GetCurrentPageNumber();
    StartRun();
}

void COcrFrame::RecognizePages(int from, int to)
{
    CBaseDoc* document = GetActivePageDocument();
    if (!document || IsJobBusy())
        return;
    if (auto* fax = qobject_cast<CGroup3Doc*>(document))
        fax->HideMiniature();
    OnFrameAnnotHide();
    m_firstPage = from - 1;
    m_lastPage = to - 1;
    m_currentPage = m_firstPage;
    StartRun();
}

void COcrFrame::StartRun()
{
    (void)PrepareJob();
    if (UsesManualRegions()) {
        EnterRegionMode();
        return;
    }
    m_regionRun = false;
    OnRecognizeGo();
}

void COcrFrame::OnOcrAllPages()
{
    const CBaseDoc* document = GetActivePageDocument();
    if (!document || document->GetTotalPages() == 0)
        return;
    // Else the plain menu that the end of the run sets would stand over annotations still shown.
    OnFrameAnnotHide();
    m_firstPage = m_currentPage = 0;
    m_lastPage = document->GetTotalPages() - 1;
    (void)PrepareJob();
    (void)GetSettings();
    m_regionRun = false;
    OnRecognizeGo();
}

void COcrFrame::OnSetupOcr()
{
    (void)PrepareJob();
    (void)COcrJob::ShowProperties(this, GetSettings());
}

void COcrFrame::OnRecognizeGo()
{
    if (IsJobBusy())
        return;
    const CBaseDoc* document = GetActivePageDocument();
    if (!document || document->GetTotalPages() == 0)
        return;
    m_inGo = true;
    RunPages();
    m_inGo = false;
    // A Close box answered during the run waited for Go to let the job go.
    if (m_closePending)
        PostPendingClose();
}

void COcrFrame::RunPages()
{
    // Go holds no page across the engine's wait, which lets the user interface run: each page is looked up again,
    // and a document that changed meanwhile ends the run as a failed page does.
    const QPointer<CDocument> started = GetActiveDocument();
    COcrJob* job = &PrepareJob();
    bool go = true;
    {
        const CWaitCursor wait;
        if (m_settings && m_settings->m_manualSelect != 0)
            job->SetRegionPage(
                m_settings->m_applyAreasToAllPages != 0 ? -1 : GetActivePageDocument()->GetCurrentPageNumber());
        job->SetShowProgress(true);
        if (m_settings) {
            const int outputKind = m_settings->m_afterOcrAction == static_cast<std::uint16_t>(AfterOcrAction::EditText)
                                       ? OCR_OUTPUT_RESULT
                                       : OCR_OUTPUT_RESULT_FOR_CONVERTER;
            job->SetOutput(outputKind, m_settings->m_language, m_settings->m_rejectCharacter);
        }
        if (m_regionRun && m_firstPage == m_lastPage)
            m_firstPage = m_lastPage = m_currentPage = GetActivePageDocument()->GetCurrentPageNumber();

        go = m_currentPage < m_lastPage + 1;
        while (go && m_currentPage < m_lastPage + 1) {
            auto* document = qobject_cast<CGroup3Doc*>(GetActiveDocument());
            const CPage* page = document && document == started.data() ? document->GetPage(m_currentPage) : nullptr;
            if (!page || !m_job) {
                go = false;
                break;
            }
            const QString path = page->GetFileName();
            if (!COcrJob::CheckInputFile(path)) {
                SetStatusText(path + ": " + Str::InvalidFormat.Text());
                // The message stays: the failed run below shows no blank over it.
                m_job.reset();
                m_currentPage = m_firstPage;
                go = false;
                break;
            }
            job->SetInputFile(path, static_cast<int>(OcrInputKind::FilePage), page->GetRotation());
            job->SetInputPage(page->GetFilePageIndex());
            job->SetPageNumber(m_currentPage);
            go = job->RecognizePage(this);
            // The job may have gone during the wait, with the frame's code-6 handler or Return to Viewer.
            if (!m_job || m_job.get() != job)
                go = false;
            ++m_currentPage;
        }
    }
    if (m_job)
        m_job->HideProgress();
    if (!go) {
        const bool hadJob = m_job != nullptr;
        DeleteJob();
        if (hadJob)
            SetStatusText(QStringLiteral(" "));
        return;
    }
    m_currentPage = m_lastPage;
    if (m_job && !m_job->IsCancelled())
        AfterRecognition();
}

void COcrFrame::AfterRecognition()
{
    m_job->Finish();
    SetStatusText(QStringLiteral(" "));
    switch (static_cast<AfterOcrAction>(GetSettings().m_afterOcrAction)) {
    case AfterOcrAction::EditText:
        PostCommand(this, Cmd::OcrShowText);
        break;
    case AfterOcrAction::CopyToClipboard:
        PostCommand(this, Cmd::OcrToClipboard);
        break;
    case AfterOcrAction::SaveToFile:
        PostCommand(this, Cmd::OcrToFile);
        break;
    }
    PostCommand(this, Cmd::OcrFinished);
}

void COcrFrame::ReportFailedResult()
{
    DeleteJob();
    SetStatusText(QStringLiteral(" "));
    (void)WndMessageBox(this, Str::ErrorsInOcrProcessing, Str::MessageCaption, {.icon = BoxIcon::Error});
}

void COcrFrame::OnCopyToClipboard()
{
    if (!m_job)
        return;
    if (!m_job->CopyToClipboard(GetSettings().m_outputFormat)) {
        ReportFailedResult();
        return;
    }
    SetStatusText(Str::TextCopiedToClipboard);
    DeleteJob();
}

void COcrFrame::OnSaveToFile()
{
    if (!m_job)
        return;
    const QString file = m_settings ? m_settings->m_outputFile : QString();
    const int format = m_settings ? m_settings->m_outputFormat : DefaultOutputFormat;
    if (file.isEmpty()) {
        // Else the text would be thrown away without a word.
        DeleteJob();
        (void)WndMessageBox(this, Str::InvalidOutputFileName, Str::MessageCaption, {.icon = BoxIcon::Error});
        return;
    }
    if (!m_job->SaveToFile(file, format)) {
        ReportFailedResult();
        return;
    }
    SetStatusText(Str::TextSavedTo.Text() + " " + file);
    if (!m_settings->m_runProgram.isEmpty())
        (void)StartProgram(m_settings->m_runProgram, file);
    DeleteJob();
}

int COcrFrame::OnEngineStatus(OcrEngineNotice notice, std::int32_t /*value*/)
{
    if (notice != OcrEngineNotice::Cancelled)
        return 0;
    // Inside Go the job is still on the stack; Go ends the run and lets it go.
    if (!m_inGo)
        DeleteJob();
    if (m_closePending && !m_inGo)
        PostPendingClose();
    return 0;
}

void COcrFrame::PostPendingClose()
{
    // Go and the cancellation may both ask; the first close clears the flag.
    PostCall(this, [this] {
        if (m_closePending)
            close();
    });
}

} // namespace kvx
