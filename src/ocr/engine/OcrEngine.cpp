#include "ocr/engine/OcrEngine.h"

#include "ocr/engine/IcrBinding.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "platform/memory/ByteReader.h"
#include "platform/window/Messaging.h"
#include "platform/window/Wnd.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <thread>

namespace kvx {
namespace {

/// What the engine is doing, for the status handlers; one connection recognises at a time.
enum class Phase { None = 0, ImageData = 1, Recognition = 3 };
Phase g_phase = Phase::None;

/// The connections alive: the engine's library is released when the last one goes, since a job may keep its own
/// after the run while another one recognises.
int g_connections = 0;

constexpr std::uint32_t DibHeaderSize = 40;
/// A one-bit DIB has two colour entries of four bytes.
constexpr std::uint32_t DibColorTableSize = 8;
constexpr int DefaultResolution = 200;
constexpr auto PollPause = std::chrono::milliseconds(250);
/// The longest version text that is read.
constexpr std::size_t VersionLength = 39;

/// The fields of a DIB's header that the engine is told of, little-endian at their offsets.
struct DibHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
};

std::optional<DibHeader> ReadDibHeader(ByteSpan dib)
{
    ByteReader reader(dib);
    DibHeader header;
    header.size = reader.U32();
    header.width = reader.I32();
    header.height = reader.I32();
    header.planes = reader.U16();
    header.bitsPerPixel = reader.U16();
    header.compression = reader.U32();
    reader.Skip(4); // The image size.
    header.xPixelsPerMetre = reader.I32();
    header.yPixelsPerMetre = reader.I32();
    reader.Skip(DibHeaderSize - reader.Position()); // The colour counts, which the engine is not told of.
    if (!reader.Ok())
        return std::nullopt;
    return header;
}

/// Dots per inch from a header's pixels per metre; a header without a resolution gives the fax's. A header of under
/// 40 pixels per metre gives 0, which the engine takes as no resolution either.
std::int32_t Resolution(std::int32_t pixelsPerMetre)
{
    if (pixelsPerMetre < 1)
        return DefaultResolution;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(pixelsPerMetre) * 100 / 3937);
}

} // namespace

/// Stands while the connection waits: an Escape key pressed in any window is taken from it and cancels the run.
class CEscapeFilter : public QObject {
public:
    explicit CEscapeFilter(COcrEngine& engine) : m_engine(engine)
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
    }

    /// Whether Escape was pressed since the last call.
    bool TakeRequest() { return std::exchange(m_requested, false); }

    /// Handles the events of up to one pause; a cancel ends it early.
    void Pause()
    {
        if (m_requested)
            return;
        if (QCoreApplication::instance() == nullptr) {
            std::this_thread::sleep_for(PollPause);
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(PollPause, &loop, &QEventLoop::quit);
        m_pause = &loop;
        loop.exec();
        m_pause = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // Taken as a key press, so that no shortcut claims it; the press itself is the cancel.
        event->accept();
        if (event->type() == QEvent::KeyPress && !m_requested) {
            m_requested = true;
            m_engine.Cancel();
            if (m_pause != nullptr)
                m_pause->quit();
        }
        return true;
    }

private:
    COcrEngine& m_engine;
    QEventLoop* m_pause = nullptr;
    bool m_requested = false;
};

COcrEngine::COcrEngine()
{
    ++g_connections;
}

COcrEngine::~COcrEngine()
{
    Close();
    if (--g_connections == 0)
        FreeIcrLibrary();
}

bool COcrEngine::Open()
{
    if (!LoadIcrLibrary() || !CheckVersion())
        return false;
    m_validImage = {};
    // An engine that was made but could not be made ready is let go: the connection is as closed as before.
    if (Initialize())
        return true;
    Close();
    return false;
}

bool COcrEngine::CheckVersion() const
{
    const char* text = icr::swapi_get_verstr();
    if (text == nullptr)
        return false;
    const std::string version(text, strnlen(text, VersionLength));
    const std::size_t digit = version.find_first_of("0123456789");
    if (digit == std::string::npos)
        return false;
    int major = 0;
    int minor = 0;
    if (std::sscanf(version.c_str() + digit, "%d.%d", &major, &minor) != 2)
        return false;
    return major == OCR_ENGINE_VERSION_MAJOR && minor == OCR_ENGINE_VERSION_MINOR;
}

bool COcrEngine::Initialize()
{
    const IcrInitRecord record{
        0, static_cast<QWidget*>(m_owner), OCR_INIT_MESSAGE_BASE, OCR_INIT_TIMEOUT, OCR_INIT_MODE, OCR_INIT_EVENT_MASK,
        0};
    const std::int32_t handle = icr::icr_initialize(&record);
    // A missing entry gives 0 and a failed one -1; the engine's handles start at 1.
    if (handle == -1 || handle == 0)
        return false;
    m_handle = handle;
    m_documentOpen = false;
    (void)CheckVersion();
    if (icr::icr_set_value(m_handle, OCR_VALUE_NOTIFY, OCR_VALUE_NOTIFY_DEFAULT) < 0)
        return false;
    // The language of the options comes later: the engine always loads the one the connection was made with.
    if (icr::icr_load_language(m_handle, m_language) < 0)
        return false;
    return WaitStatus() != OcrStatus::Error;
}

void COcrEngine::SetOptions(std::int32_t outputKind, std::int32_t language, QChar rejectCharacter)
{
    m_outputKind = outputKind;
    m_language = language;
    m_rejectCharacter = rejectCharacter;
}

bool COcrEngine::StartMemoryDocument()
{
    if (m_status == OcrStatus::Cancelled || m_status == OcrStatus::CancelRefused || m_status == OcrStatus::Error)
        return false;
    if (m_handle == -1)
        return false;
    FreeTokens();
    if (icr::icr_start_document(m_handle, m_outputKind, "") < 0)
        return false;
    // From here FreeTokens ends the document, whichever step fails.
    m_documentOpen = true;
    m_inputToken = icr::icr_make_io_token(m_handle, OCR_TOKEN_MEMORY_INPUT, "");
    if (m_inputToken < 0) {
        m_inputToken = -1;
        FreeTokens();
        return false;
    }
    m_outputPath = BuildOutputPath();
    if (m_outputPath.isEmpty())
        return false;
    m_outputToken = icr::icr_make_io_token(m_handle, OCR_TOKEN_OUTPUT_FILE, PathToNative(m_outputPath).constData());
    if (m_outputToken < 0) {
        m_outputToken = -1;
        FreeTokens();
        return false;
    }
    return true;
}

QString COcrEngine::BuildOutputPath() const
{
    QString extension;
    switch (m_outputKind) {
    case OCR_OUTPUT_RESULT:
        extension = QStringLiteral(".xdc");
        break;
    case OCR_OUTPUT_RESULT_FOR_CONVERTER:
        extension = QStringLiteral(".@dc");
        break;
    case OCR_OUTPUT_PLAIN_TEXT:
        extension = QStringLiteral(".txt");
        break;
    default:
        return {};
    }
    // The empty ".tmp" file reserves the name for the engine's output and its companions.
    QString path = CreateTempFile(QStringLiteral("~fo"), QStringLiteral(".tmp"));
    if (path.isEmpty())
        return {};
    path.chop(4);
    return path + extension;
}

void COcrEngine::SetRegions(const std::vector<COcrZone>* regions)
{
    m_regions = regions;
    if (regions != nullptr)
        m_preprocessing = 0;
}

bool COcrEngine::RecognizeDib(ByteSpan dib)
{
    if (m_status == OcrStatus::Cancelled)
        return false;
    const std::optional<DibHeader> header = ReadDibHeader(dib);
    if (!header || header->size != DibHeaderSize || header->planes != 1 || header->bitsPerPixel != 1 ||
        header->compression != 0)
        return false;
    // Rows from the top down, or none, are not what the engine reads; nor bits that the block does not hold.
    if (header->width <= 0 || header->height <= 0)
        return false;
    const std::int64_t bytesPerRow = (static_cast<std::int64_t>(header->width) + 31) / 32 * 4;
    const std::int64_t length = bytesPerRow * header->height;
    if (length > INT32_MAX || DibHeaderSize + DibColorTableSize + length > static_cast<std::int64_t>(dib.size()))
        return false;

    const IcrImageDefaults defaults{0,
                                    0,
                                    Resolution(header->xPixelsPerMetre),
                                    Resolution(header->yPixelsPerMetre),
                                    header->width,
                                    header->height,
                                    static_cast<std::int32_t>(bytesPerRow),
                                    header->height,
                                    1,
                                    1,
                                    OCR_ROWS_BOTTOM_UP};
    if (icr::icr_image_dflts(m_handle, &defaults) < 0)
        return false;
    m_imageFormat = OCR_IMAGE_MEMORY;
    bool recognised = false;
    if (FeedImage(dib.data() + DibHeaderSize + DibColorTableSize, static_cast<std::int32_t>(length)) &&
        m_status != OcrStatus::Cancelled && m_status != OcrStatus::Error)
        recognised = Recognize();
    if (m_status == OcrStatus::Error || m_status == OcrStatus::NeedsInput)
        ShowOcrError(m_owner, Str::ErrorsInOcrProcessing);
    return recognised;
}

bool COcrEngine::FeedImage(const std::uint8_t* data, std::int32_t length)
{
    if (data == nullptr)
        return false;
    if (m_inputToken == -1)
        return true;
    if (m_regions != nullptr)
        m_preprocessing = OCR_PREPROCESS_REGIONS;
    (void)icr::icr_set_preprocessing(m_handle, m_preprocessing);
    ClearRegions();
    if (icr::icr_image_source(m_handle, m_imageFormat, m_inputToken, OCR_IMAGE_SOURCE_PARAMETER) < 0)
        return false;
    if (icr::icr_read_image(m_handle, 0, m_pageNumber) < 0)
        return false;
    if (icr::icr_set_data(m_handle, m_inputToken, data, length) < 0) {
        (void)icr::icr_get_errno(m_handle);
        return false;
    }
    g_phase = Phase::ImageData;
    PostNotice(OcrEngineNotice::ImageAccepted);
    const OcrStatus status = WaitStatus();
    if (status == OcrStatus::NeedsInput || status == OcrStatus::Cancelled || status == OcrStatus::Error)
        return false;
    PostNotice(OcrEngineNotice::ImageRead);
    return true;
}

bool COcrEngine::Recognize()
{
    if (m_outputToken == -1)
        return false;
    if (icr::icr_set_value(m_handle, OCR_VALUE_RECOGNITION, m_recognitionValue) < 0)
        return false;
    if (icr::icr_text_sink(m_handle, m_outputToken) < 0)
        return false;
    if (m_regions != nullptr) {
        ClearRegions();
        SetRegionsInEngine();
    }
    if (icr::icr_recognize(m_handle) < 0)
        return false;
    g_phase = Phase::Recognition;
    SendNotice(OcrEngineNotice::RecognitionStarted);
    const OcrStatus status = WaitStatus();
    return status != OcrStatus::Error && status != OcrStatus::Cancelled;
}

void COcrEngine::ClearRegions()
{
    (void)icr::icr_reset_region_index(m_handle, OCR_REGION_INDEX);
    while (icr::icr_clear_region(m_handle, OCR_REGION_INDEX) == 0) {
    }
}

bool COcrEngine::SetRegionsInEngine()
{
    if (m_regions == nullptr || m_regions->empty())
        return false;
    ClearRegions();
    for (const COcrZone& zone : *m_regions) {
        const CRect& rect = zone.m_rect;
        const std::int32_t polygon = icr::icr_make_pgon(m_handle, rect.left, rect.top, rect.Width(), rect.Height());
        if (polygon == 0)
            return false;
        (void)icr::icr_set_region(m_handle, OCR_REGION_TYPE, 0, 0, polygon);
    }
    return true;
}

OcrStatus COcrEngine::WaitStatus()
{
    if (m_handle == -1)
        return m_status = OcrStatus::Error;
    CEscapeFilter escape(*this);
    for (;;) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents();
        const bool ending = escape.TakeRequest() || m_status == OcrStatus::Cancelled;
        const OcrStatus result = PollStatus();
        if (result == OcrStatus::PollAgain || result == OcrStatus::Busy) {
            // A cancel leaves the status as it set it.
            if (ending)
                break;
            if (result == OcrStatus::Busy)
                escape.Pause();
            continue;
        }
        m_status = result;
        break;
    }
    if (m_status == OcrStatus::Error || m_status == OcrStatus::NeedsInput)
        PostNotice(OcrEngineNotice::Failed);
    else if (m_status == OcrStatus::Cancelled)
        PostNotice(OcrEngineNotice::Cancelled);
    return m_status;
}

OcrStatus COcrEngine::PollStatus()
{
    if (m_handle == -1)
        return OcrStatus::Idle;
    IcrStatusRecord record{};
    const std::int32_t result = icr::icr_get_status(m_handle, &record);
    if (m_status == OcrStatus::CancelRefused && (record.cancelPending != 0 || record.cancelOperation != 0))
        Cancel();
    switch (record.state) {
    case OCR_STATE_IDLE:
        return OcrStatus::Idle;
    case OCR_STATE_READY:
        if (record.pending <= 0) {
            if (g_phase == Phase::ImageData) {
                if (icr::icr_get_valid_im(m_handle, &m_validImage) < 0)
                    m_validImage = {};
                Repaint();
            } else if (g_phase == Phase::Recognition) {
                SendNotice(OcrEngineNotice::PageRecognised);
            }
            g_phase = Phase::None;
            return m_status == OcrStatus::Cancelled ? OcrStatus::Cancelled : OcrStatus::Completed;
        }
        // Output that the engine offers here is not the result file's: it is fetched, so that the engine goes on,
        // and dropped.
        try {
            std::vector<char> buffer(static_cast<std::size_t>(record.pending) + 1);
            (void)icr::icr_get_data(m_handle, m_outputToken, buffer.data(), record.pending);
        } catch (const std::bad_alloc&) {
            return OcrStatus::Error;
        }
        return OcrStatus::OutputDrained;
    case OCR_STATE_BUSY:
        if (result == 0 && g_phase == Phase::Recognition)
            SendNotice(OcrEngineNotice::Progress, icr::icr_get_percent_recognized(m_handle));
        return result == 0 ? OcrStatus::Busy : OcrStatus::PollAgain;
    case OCR_STATE_ATTENTION:
        if (record.subCode == OCR_SUB_NEED_DATA) {
            if (g_phase != Phase::ImageData)
                return OcrStatus::NeedsInput;
            (void)icr::icr_set_data(m_handle, m_inputToken, nullptr, 0);
            return OcrStatus::Busy;
        }
        if (record.subCode == OCR_SUB_ERROR) {
            const std::int32_t error = icr::icr_get_errno(m_handle);
            if (error != OCR_ERRNO_CANCELLED && error != OCR_ERRNO_NOT_RUNNING)
                (void)icr::icr_cancel(m_handle);
            return OcrStatus::Error;
        }
        return OcrStatus::NeedsInput;
    case OCR_STATE_CANCELLED:
        PostNotice(OcrEngineNotice::Cancelled);
        return OcrStatus::Cancelled;
    default:
        return OcrStatus::Error;
    }
}

bool COcrEngine::Cancel()
{
    if (m_handle != -1)
        m_status = icr::icr_cancel(m_handle) == 0 ? OcrStatus::Cancelled : OcrStatus::CancelRefused;
    return m_status == OcrStatus::Cancelled;
}

bool COcrEngine::Finish()
{
    if (m_outputKind == OCR_OUTPUT_RESULT_FOR_CONVERTER)
        SaveStyle();
    FreeTokens();
    return true;
}

void COcrEngine::SaveStyle()
{
    const qsizetype dot = m_outputPath.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return;
    const QString stylePath = m_outputPath.left(dot + 1) + QStringLiteral("@fa");
    const std::int32_t token =
        icr::icr_make_io_token(m_handle, OCR_TOKEN_OUTPUT_FILE, PathToNative(stylePath).constData());
    if (token < 0)
        return;
    (void)icr::icr_save_style(m_handle, token);
    // The engine reports itself ready once the file is written; an engine that fails or cannot be asked ends the
    // wait as well, which would otherwise never end.
    for (;;) {
        IcrStatusRecord record{};
        if (icr::icr_get_status(m_handle, &record) < 0 || record.state != OCR_STATE_BUSY)
            break;
    }
    (void)icr::icr_free_token(m_handle, token);
}

void COcrEngine::FreeTokens()
{
    if (m_inputToken != -1)
        (void)icr::icr_free_token(m_handle, m_inputToken);
    if (m_outputToken != -1)
        (void)icr::icr_free_token(m_handle, m_outputToken);
    m_inputToken = -1;
    m_outputToken = -1;
    m_validImage = {};
    if (m_documentOpen) {
        (void)icr::icr_end_document(m_handle);
        m_documentOpen = false;
    }
}

bool COcrEngine::GetOutputPath(QString& path) const
{
    if (m_outputPath.isEmpty())
        return false;
    path = m_outputPath;
    return true;
}

bool COcrEngine::ConvertOcrText(const QString& destination, std::int32_t formatCode)
{
    // Without an output the converter would read a file of that name in whatever folder is current.
    const qsizetype dot = m_outputPath.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || !LoadConverterLibrary())
        return false;
    // The converter finds the ".@dc" and ".@fa" beside the base itself.
    QByteArray base = PathToNative(m_outputPath.left(dot));
    std::int32_t code = formatCode;
    const std::int32_t converted = cventry(base.data(), PathToNative(destination).constData(), &code);
    FreeConverterLibrary();
    return converted == 1;
}

void COcrEngine::Close()
{
    if (m_handle == -1)
        return;
    FreeTokens();
    (void)icr::icr_destroy(m_handle);
    m_documentOpen = false;
    m_handle = -1;
}

void COcrEngine::SendNotice(OcrEngineNotice notice, std::int32_t value)
{
    if (!m_owner.isNull())
        SendMessage(m_owner.data(), WM_OCRENGINESTATUS, notice, value);
}

void COcrEngine::PostNotice(OcrEngineNotice notice)
{
    // Queued behind what the owner has not handled yet, and dropped if it is gone by then.
    if (!m_owner.isNull())
        PostMessage(m_owner, WM_OCRENGINESTATUS, notice, 0);
}

void COcrEngine::Repaint() const
{
    if (auto* window = qobject_cast<CWnd*>(m_owner.data()))
        window->Invalidate();
    else if (m_owner)
        m_owner->update();
}

void ShowOcrError(QWidget* owner, StringId text)
{
    HwndMessageBox(owner, text, {.icon = BoxIcon::Error, .owner = owner});
}

} // namespace kvx
