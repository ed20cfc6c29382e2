// What the Viewer template hands the frame: stored results and finished runs, shown as recognised text.

#include "doc/BaseDoc.h"
#include "ocr/engine/IcrBinding.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/job/OcrJob.h"
#include "platform/files/Paths.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <utility>

namespace kvx {

bool COcrFrame::IsOcrServerPresent()
{
    return FileExists(OcrEnginePluginPath());
}

bool COcrFrame::CanTakeLoadedJob() const
{
    // Neither over a run nor over a text page of the document, whose pane the text would take.
    return !IsJobBusy() && !ShowsTextPage();
}

int COcrFrame::LoadOcredFile(const QString& path, bool parse)
{
    if (!CanTakeLoadedJob())
        return 0;
    auto job = std::make_unique<COcrJob>();
    if (!job->LoadResultFile(path, parse)) {
        ReportUnshownResult();
        return 0;
    }
    return TakeLoadedJob(std::move(job));
}

int COcrFrame::LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest, bool parse,
                             int textFormat)
{
    if (!CanTakeLoadedJob())
        return 0;
    auto job = std::make_unique<COcrJob>();
    if (!job->LoadResultFiles(textFile, resultFile, richTextTest, parse)) {
        ReportUnshownResult();
        return 0;
    }
    // The caller found the file and knows its format, whatever the case of its extension.
    job->SetResultFile(job->GetResultName(), textFormat);
    return TakeLoadedJob(std::move(job));
}

int COcrFrame::LoadOcrView(std::unique_ptr<IOcrJob>& job)
{
    if (!CanTakeLoadedJob())
        return 0;
    if (!dynamic_cast<COcrJob*>(job.get())) {
        ReportUnshownResult();
        return 0;
    }
    std::unique_ptr<COcrJob> taken(static_cast<COcrJob*>(job.release()));
    std::unique_ptr<COcrJob> refused;
    const int shown = TakeLoadedJob(std::move(taken), &refused);
    if (!shown)
        job = std::move(refused);
    return shown;
}

void COcrFrame::ReportUnshownResult()
{
    (void)WndMessageBox(this, Str::ErrorsInOcrProcessing, Str::MessageCaption, {.icon = BoxIcon::Error});
}

int COcrFrame::TakeLoadedJob(std::unique_ptr<COcrJob> job, std::unique_ptr<COcrJob>* refused)
{
    // The frame's own job stays until the new text shows, so that a refusal changes nothing. The text view tells the
    // user when it cannot show the text.
    std::unique_ptr<COcrJob> previous = std::exchange(m_job, std::move(job));
    m_job->SetWindows(this, GetPageView(), GetTextView());
    if (ShowTextMode(false)) {
        if (previous)
            (void)previous->Abort();
        return 1;
    }
    std::unique_ptr<COcrJob> back = std::exchange(m_job, std::move(previous));
    // The frame's own job points at the frame's windows again.
    if (m_job)
        m_job->SetWindows(this, GetPageView(), GetTextView());
    if (refused)
        *refused = std::move(back);
    return 0;
}

int COcrFrame::GetCurrentPageNumber() const
{
    const CBaseDoc* document = GetActivePageDocument();
    return document ? document->GetCurrentPageNumber() : 0;
}

} // namespace kvx
