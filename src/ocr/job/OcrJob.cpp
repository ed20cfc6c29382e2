#include "ocr/job/OcrJob.h"

#include "ocr/dialogs/OcrProgressDlg.h"
#include "ocr/engine/OcrEngine.h"
#include "ocr/job/OcrJobRun.h"
#include "ocr/regions/RegionFrame.h"
#include "ocr/result/OcrResultDoc.h"
#include "pagefile/render/PageImage.h"
#include "platform/docview/FrameWnd.h"
#include "platform/docview/ScrollView.h"
#include "platform/files/File.h"
#include "platform/files/TempFolder.h"
#include "res/Strings.h"

#include <QApplication>

#include <array>

namespace kvx {
namespace {

/// The run that has a page in the engine now: one in the module at a time, since the engine's library and the
/// connection's phase are shared.
const void* g_recognizing = nullptr;

/// The first bytes that CheckInputFile reads.
constexpr std::size_t InputProbeSize = 128;

/// The engine's language for the settings' language index: the second language for index 1, else English.
std::int32_t EngineLanguage(int index)
{
    return index == 1 ? OCR_LANGUAGE_SECOND : OCR_LANGUAGE_ENGLISH;
}

} // namespace

COcrJob::Run::Run() = default;

COcrJob::Run::~Run()
{
    // The engine's output and the job's own text file both go, with their companions: which of them still exists
    // depends on whether a result was delivered.
    if (engine) {
        QString outputPath;
        if (engine->GetOutputPath(outputPath))
            DeleteEngineTempFiles();
        engine.reset();
    }
    resultDoc.reset();
    pageDib.reset();
    DeleteTempFiles();
    // Never deleted at once: this may run inside one of the dialog's own notices.
    if (progress)
        progress->Destroy();
}

bool COcrJob::Run::RecognizePage(QWidget* owner)
{
    if (state == OcrJobState::Cancelled || state == OcrJobState::Error || state == OcrJobState::Busy)
        return false;
    // Another job's page is in the engine; this one would share its library and its phase.
    if (g_recognizing != nullptr)
        return false;
    g_recognizing = this;
    recognizing = true;

    QPointer<QWidget> ownerWindow = owner;
    // A host without a display gets no dialog, whatever it asked for.
    if (showProgress && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        const bool first = progress.isNull();
        if (first)
            progress = new COcrProgressDlg(ownerWindow);
        progress->SetJob(job);
        progress->SetStatusText(first ? Str::InitializingOcrEngine.Text() : Str::PreparingNextPage.Text());
        progress->SetPageCounter(pageNumber);
        progress->ShowNow();
    }
    state = OcrJobState::Busy;

    bool recognised = false;
    QWidget* engineOwner = showProgress && progress ? static_cast<QWidget*>(progress.data()) : ownerWindow.data();
    if (!engine && !OpenEngine(engineOwner)) {
        if (state != OcrJobState::Cancelled)
            state = OcrJobState::Error;
    } else if (engine) {
        engine->SetPageNumber(pageNumber + 1);
        if (state != OcrJobState::Cancelled)
            recognised = RecognizeInput();
        if (engine) {
            switch (engine->GetStatus()) {
            case OcrStatus::Cancelled:
                state = OcrJobState::Cancelled;
                break;
            case OcrStatus::Completed:
                state = OcrJobState::Done;
                break;
            case OcrStatus::Error:
                state = OcrJobState::Error;
                break;
            default:
                // A cancel that the engine did not see yet still holds.
                if (state != OcrJobState::Cancelled)
                    state = OcrJobState::Idle;
                break;
            }
        }
    }

    recognizing = false;
    g_recognizing = nullptr;
    TakeEffectAfterPage();
    return recognised && state != OcrJobState::Cancelled;
}

void COcrJob::Run::TakeEffectAfterPage()
{
    if (!abortPending)
        return;
    abortPending = false;
    Abort();
    // The driver asked to stop: no further page starts.
    state = OcrJobState::Cancelled;
}

bool COcrJob::Run::OpenEngine(QWidget* owner)
{
    if (!engine) {
        engine = std::make_unique<COcrEngine>();
        engine->SetOwner(owner);
        if (!engine->Open()) {
            ShowOcrError(owner, Str::CannotLoadIcrServer);
            engine.reset();
            return false;
        }
    }
    engine->SetOptions(outputKind, EngineLanguage(language), rejectCharacter);
    return engine->StartMemoryDocument();
}

bool COcrJob::Run::RecognizeInput()
{
    if (inputFile.isEmpty())
        return false;
    if (inputKind == OcrInputKind::FilePage || inputKind == OcrInputKind::ImagePage)
        return RecognizeFilePage();
    return false;
}

bool COcrJob::Run::RecognizeFilePage()
{
    CPageImage image;
    image.SetFile(inputFile, inputPage);
    image.SetScaleRotation(PageScale::OneToOne, rotation);
    const CBitmap* bitmap = image.RebuildBitmap() ? image.GetBitmap() : nullptr;
    if (bitmap == nullptr) {
        ShowOcrError(engine->GetOwner(), Str::ErrorsInOcrProcessing);
        return false;
    }
    pageDib = std::make_unique<CDib>();
    if (!pageDib->CreateFromBitmap(*bitmap) || pageDib->IsEmpty()) {
        pageDib.reset();
        return false;
    }
    image.FreeBitmap();
    state = OcrJobState::Busy;
    const bool recognised = RecognizeDib(*pageDib);
    pageDib.reset();
    return recognised;
}

bool COcrJob::Run::RecognizeDib(const CDib& dib)
{
    if (regions.GetRegionCount() > 0) {
        const bool applies = regionPage == -1 || regionPage == pageNumber;
        engine->SetRegions(applies ? &regions.GetRegions() : nullptr);
    }
    return engine->RecognizeDib(dib.GetBlock());
}

bool COcrJob::Run::Cancel()
{
    if (engine && engine->Cancel())
        state = OcrJobState::Cancelled;
    return state == OcrJobState::Cancelled;
}

void COcrJob::Run::Finish()
{
    // The connection is still waiting for the page; the driver finishes once it returns.
    if (recognizing)
        return;
    if (state == OcrJobState::Busy)
        state = OcrJobState::Done;
    if (engine)
        engine->Finish();
    pageDib.reset();
    if (state != OcrJobState::Done || outputKind != OCR_OUTPUT_RESULT)
        return;
    if (resultDoc)
        resultDoc->Reset();
    if (resultName.isEmpty()) {
        QString name = CreateTempFile(QStringLiteral("~fo"), QStringLiteral(".tmp"));
        if (!name.isEmpty())
            resultName = OcrBaseName(name) + QStringLiteral(".@tx");
    }
    if (resultName.isEmpty() || !LoadRecognizedText(resultName))
        resultName.clear();
}

void COcrJob::Run::Abort()
{
    if (recognizing) {
        // Closing the engine under its own wait would pull it from under the page: cancel, and end it afterwards.
        abortPending = true;
        if (engine)
            (void)engine->Cancel();
        state = OcrJobState::Cancelled;
        return;
    }
    DropEngine();
    state = OcrJobState::Idle;
    inputKind = OcrInputKind::None;
}

void COcrJob::Run::DropEngine()
{
    if (!engine)
        return;
    engine->Close();
    DeleteEngineTempFiles();
    engine.reset();
}

COcrJob::COcrJob() : m_run(std::make_shared<Run>())
{
    m_run->job = this;
}

COcrJob::~COcrJob()
{
    m_run->job = nullptr;
    if (m_run->progress)
        m_run->progress->SetJob(nullptr);
    if (m_run->recognizing) {
        // The page on the stack holds the run and lets it go when the engine returns.
        m_run->abortPending = true;
        if (m_run->engine)
            (void)m_run->engine->Cancel();
        m_run->state = OcrJobState::Cancelled;
    }
}

void COcrJob::SetWindows(CFrameWnd* frame, CScrollView* pageView, CView* textView)
{
    m_run->frame = frame;
    m_run->pageView = pageView;
    m_run->textView = textView;
    m_run->regions.SetFrame(dynamic_cast<IRegionFrame*>(frame));
    m_run->regions.SetView(pageView);
}

void COcrJob::SetRegionPage(int page)
{
    m_run->regionPage = page;
}

int COcrJob::SetPageSize(int cx, int cy)
{
    return m_run->regions.SetPageSize(cx, cy);
}

void COcrJob::SetDisplaySize(int cx, int cy)
{
    m_run->regions.SetDisplaySize(cx, cy);
}

void COcrJob::SetShowProgress(bool show)
{
    m_run->showProgress = show;
}

void COcrJob::SetInputFile(const QString& path, int kind, int rotation)
{
    m_run->inputFile = path;
    m_run->inputKind = static_cast<OcrInputKind>(kind);
    m_run->rotation = rotation;
}

void COcrJob::SetInputPage(int index)
{
    m_run->inputPage = index;
}

void COcrJob::SetPageNumber(int page)
{
    m_run->pageNumber = page;
}

void COcrJob::SetOutput(int outputKind, int language, QChar rejectCharacter)
{
    m_run->outputKind = outputKind;
    m_run->language = language;
    m_run->rejectCharacter = rejectCharacter;
}

void COcrJob::SetResultFile(const QString& name, int textFormat)
{
    m_run->resultName = name;
    m_run->textFormat = textFormat;
}

void COcrJob::SetKeepResultFile(const QString& path)
{
    m_run->keepResult = !path.isEmpty();
    m_run->keepResultName = path;
}

bool COcrJob::RecognizePage(QWidget* owner)
{
    // Held here, the run outlives a deletion of this object during the wait.
    const std::shared_ptr<Run> run = m_run;
    return run->RecognizePage(owner);
}

bool COcrJob::IsRecognizing() const
{
    return m_run->recognizing;
}

bool COcrJob::IsAnyRecognizing()
{
    return g_recognizing != nullptr;
}

bool COcrJob::IsCancelled() const
{
    return m_run->state == OcrJobState::Cancelled ||
           (m_run->engine && m_run->engine->GetStatus() == OcrStatus::Cancelled);
}

bool COcrJob::HasError() const
{
    return m_run->state == OcrJobState::Error || (m_run->engine && m_run->engine->GetStatus() == OcrStatus::Error);
}

bool COcrJob::Cancel()
{
    return m_run->Cancel();
}

bool COcrJob::CheckInputFile(const QString& path)
{
    CFile file;
    if (!file.Open(path, FileMode::Read))
        return false;
    std::array<std::uint8_t, InputProbeSize> probe{};
    (void)file.Read(probe);
    return true;
}

void COcrJob::Finish()
{
    m_run->Finish();
}

void COcrJob::HideProgress()
{
    if (m_run->showProgress && m_run->progress)
        m_run->progress->hide();
}

OcrJobState COcrJob::GetState() const
{
    return m_run->state;
}

bool COcrJob::HasEngine() const
{
    return m_run->engine != nullptr;
}

bool COcrJob::Abort()
{
    m_run->Abort();
    return true;
}

void COcrJob::DeleteTempFiles()
{
    m_run->DeleteTempFiles();
}

} // namespace kvx
