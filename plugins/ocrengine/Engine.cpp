#include "Engine.h"

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

namespace kvxocr {

using Lock = std::lock_guard<std::mutex>;

int32_t CEngine::Fail(EngineError error)
{
    m_errno = error;
    return -1;
}

int32_t CEngine::SetValue(int32_t /*id*/, int32_t /*value*/)
{
    // The notification and recognition values steer nothing that Tesseract has.
    return 0;
}

int32_t CEngine::LoadLanguage(int32_t language)
{
    Lock lock(m_mutex);
    if (m_working)
        return Fail(kBusy);
    if (language != OCR_LANGUAGE_ENGLISH)
        return Fail(kNoLanguage);
    if (!m_recogniser.IsLoaded() && !m_recogniser.LoadEnglish())
        return Fail(kNoLanguage);
    m_state = OCR_STATE_IDLE;
    return 0;
}

int32_t CEngine::StartDocument(int32_t outputKind)
{
    Lock lock(m_mutex);
    if (outputKind != OCR_OUTPUT_RESULT && outputKind != OCR_OUTPUT_RESULT_FOR_CONVERTER &&
        outputKind != OCR_OUTPUT_PLAIN_TEXT)
        return Fail(kBadArgument);
    if (m_working)
        return Fail(kBusy);
    m_outputKind = outputKind;
    m_state = OCR_STATE_IDLE;
    return 0;
}

int32_t CEngine::EndDocument()
{
    Lock lock(m_mutex);
    m_outputKind = 0;
    return 0;
}

int32_t CEngine::MakeToken(int32_t kind, const char* path)
{
    Lock lock(m_mutex);
    Token token;
    token.kind = kind;
    if (kind == OCR_TOKEN_OUTPUT_FILE) {
        if (path == nullptr || *path == '\0')
            return Fail(kBadArgument);
        if (m_outputKind == 0)
            return Fail(kOutOfOrder);
        token.path = path;
        // The file is there, with its first tag, from now on: a run that recognises nothing still leaves a result.
        token.writer = std::make_unique<CResultWriter>();
        if (!token.writer->Open(token.path,
                                m_outputKind == OCR_OUTPUT_PLAIN_TEXT ? ResultKind::PlainText : ResultKind::Tagged))
            return Fail(kOutputWrite);
    } else if (kind != OCR_TOKEN_MEMORY_INPUT) {
        return Fail(kBadArgument);
    }
    if (m_nextToken == INT32_MAX)
        return Fail(kBadArgument);
    const int32_t id = m_nextToken++;
    m_tokens.emplace(id, std::move(token));
    return id;
}

int32_t CEngine::FreeToken(int32_t token)
{
    Lock lock(m_mutex);
    if (m_tokens.erase(token) == 0)
        return Fail(kUnknownToken);
    if (m_sink == token)
        m_sink = -1;
    if (m_inputToken == token)
        m_inputToken = -1;
    return 0;
}

int32_t CEngine::SetImageDefaults(const IcrImageDefaults& defaults)
{
    Lock lock(m_mutex);
    if (defaults.width <= 0 || defaults.height <= 0 || defaults.bitsPerSample != 1 ||
        defaults.bytesPerRow < (defaults.width + 7) / 8 ||
        static_cast<int64_t>(defaults.bytesPerRow) * defaults.height > INT32_MAX)
        return Fail(kBadArgument);
    m_defaults = defaults;
    m_hasDefaults = true;
    return 0;
}

int32_t CEngine::SetPreprocessing(int32_t /*bits*/)
{
    // Tesseract binarises and segments by itself; the module's bits only tell whether regions follow, which the
    // region list tells too.
    return 0;
}

int32_t CEngine::SetImageSource(int32_t format, int32_t token)
{
    Lock lock(m_mutex);
    if (format != OCR_IMAGE_MEMORY)
        return Fail(kBadArgument);
    const auto found = m_tokens.find(token);
    if (found == m_tokens.end() || found->second.kind != OCR_TOKEN_MEMORY_INPUT)
        return Fail(kUnknownToken);
    m_inputToken = token;
    return 0;
}

int32_t CEngine::ReadImage(int32_t page)
{
    Lock lock(m_mutex);
    if (m_working)
        return Fail(kBusy);
    if (page < 1)
        return Fail(kBadArgument);
    if (m_inputToken < 0)
        return Fail(kOutOfOrder);
    m_page = page;
    m_hasImage = false;
    m_image = {};
    m_percent = 0;
    // A cancel is reported until the next image, and the page before it can no longer be taken back.
    m_writtenSink = -1;
    m_state = OCR_STATE_IDLE;
    m_subCode = 0;
    return 0;
}

int32_t CEngine::SetData(int32_t token, const void* data, int32_t length)
{
    Lock lock(m_mutex);
    if (token != m_inputToken || token < 0)
        return Fail(kUnknownToken);
    // The answer to a request for more data; this engine takes each image whole and never asks.
    if (data == nullptr && length == 0)
        return 0;
    if (data == nullptr)
        return Fail(kBadArgument);
    if (!m_hasDefaults || m_page == 0)
        return Fail(kOutOfOrder);
    const int32_t rowBytes = m_defaults.bytesPerRow;
    const int32_t height = m_defaults.height;
    if (length != rowBytes * height)
        return Fail(kBadArgument);
    OneBitImage image;
    image.width = m_defaults.width;
    image.height = height;
    image.bytesPerRow = rowBytes;
    image.resolution = m_defaults.xResolution > 0 ? m_defaults.xResolution : 200;
    image.bits.resize(static_cast<std::size_t>(length));
    // The rows come bottom first; Tesseract wants them top first, with the same bits (a set bit white).
    const auto* rows = static_cast<const unsigned char*>(data);
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(image.bits.data() + static_cast<std::size_t>(y) * rowBytes,
                    rows + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
    m_image = std::move(image);
    m_hasImage = true;
    m_state = OCR_STATE_READY;
    m_subCode = 0;
    return 0;
}

int32_t CEngine::Errno()
{
    Lock lock(m_mutex);
    return m_errno;
}

int32_t CEngine::SetTextSink(int32_t token)
{
    Lock lock(m_mutex);
    const auto found = m_tokens.find(token);
    if (found == m_tokens.end() || !found->second.writer)
        return Fail(kUnknownToken);
    m_sink = token;
    return 0;
}

int32_t CEngine::ResetRegionIndex()
{
    return 0;
}

int32_t CEngine::ClearRegion()
{
    Lock lock(m_mutex);
    if (m_regions.empty())
        return 1;
    m_regions.pop_back();
    return 0;
}

int32_t CEngine::MakePolygon(int32_t left, int32_t top, int32_t width, int32_t height)
{
    Lock lock(m_mutex);
    if (m_nextPolygon == INT32_MAX)
        return 0;
    auto edge = [](int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); };
    const int32_t id = m_nextPolygon++;
    m_polygons[id] = {left, top, edge(int64_t{left} + width), edge(int64_t{top} + height)};
    return id;
}

int32_t CEngine::SetRegion(int32_t polygon)
{
    Lock lock(m_mutex);
    const auto found = m_polygons.find(polygon);
    if (found == m_polygons.end())
        return Fail(kBadArgument);
    m_regions.push_back(found->second);
    return 0;
}

int32_t CEngine::Recognize()
{
    {
        Lock lock(m_mutex);
        if (m_working)
            return Fail(kBusy);
        if (!m_hasImage || !m_recogniser.IsLoaded())
            return Fail(kOutOfOrder);
        const auto sink = m_tokens.find(m_sink);
        if (sink == m_tokens.end() || !sink->second.writer)
            return Fail(kOutOfOrder);
        m_job = Job{m_image, m_regions, m_page, m_sink};
        m_working = true;
        m_writtenSink = -1;
        m_state = OCR_STATE_BUSY;
        m_subCode = 0;
        m_percent = 0;
        m_monitor.cancel = false;
        m_monitor.progress = 0;
        m_monitor.zone = 0;
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { Work(); });
            // Named here rather than by the thread itself, so that the name is there before the thread first runs.
            pthread_setname_np(m_thread.native_handle(), "kvxocr");
        }
    }
    m_wake.notify_one();
    return 0;
}

int32_t CEngine::GetStatus(IcrStatusRecord& record)
{
    Lock lock(m_mutex);
    record = {};
    record.state = m_state;
    record.subCode = m_subCode;
    // Output goes to the file, never through icr_get_data; a cancel is never refused.
    record.pending = 0;
    return 0;
}

int32_t CEngine::PercentRecognized()
{
    Lock lock(m_mutex);
    if (m_working && m_state == OCR_STATE_BUSY) {
        // Tesseract's monitor covers word recognition only and ends well below 100.
        const int zones = std::max(1, m_monitor.zones.load());
        const int zone = std::clamp(m_monitor.zone.load(), 0, zones);
        const int current = std::min(100, m_monitor.progress.load() * 10 / 7);
        m_percent = std::max(m_percent, std::min(99, (zone * 100 + current) / zones));
    }
    return m_percent;
}

int32_t CEngine::GetData(int32_t token, void* /*buffer*/, int32_t length)
{
    Lock lock(m_mutex);
    if (m_tokens.find(token) == m_tokens.end())
        return Fail(kUnknownToken);
    return length == 0 ? 0 : Fail(kOutOfOrder);
}

int32_t CEngine::GetValidImage(IcrValidImage& image)
{
    Lock lock(m_mutex);
    if (!m_hasImage)
        return Fail(kOutOfOrder);
    image = {};
    image.page = m_page;
    image.right = m_image.width;
    image.bottom = m_image.height;
    return 0;
}

int32_t CEngine::SaveStyle(int32_t token)
{
    Lock lock(m_mutex);
    // The module polls until the state is 1, whatever happens to the file.
    m_state = OCR_STATE_READY;
    m_subCode = 0;
    const auto found = m_tokens.find(token);
    if (found == m_tokens.end() || found->second.kind != OCR_TOKEN_OUTPUT_FILE)
        return Fail(kUnknownToken);
    if (m_sink == token)
        m_sink = -1;
    // The style file is empty: the result file's own tags carry all there is.
    found->second.writer.reset();
    std::FILE* file = std::fopen(found->second.path.c_str(), "wb");
    if (file == nullptr || std::fclose(file) != 0)
        return Fail(kOutputWrite);
    return 0;
}

int32_t CEngine::Cancel()
{
    Lock lock(m_mutex);
    // A page that was done before the cancel came is taken out of the file again: a cancelled page leaves no line
    // behind, whenever the cancel arrives. Where that cannot be done, the page stands and so does its state.
    if (!m_working && m_writtenSink >= 0) {
        const auto sink = m_tokens.find(std::exchange(m_writtenSink, -1));
        if (sink == m_tokens.end() || !sink->second.writer || !sink->second.writer->DropLastPage())
            return 0;
    }
    m_monitor.cancel = true;
    m_state = OCR_STATE_CANCELLED;
    m_subCode = 0;
    return 0;
}

void CEngine::Destroy()
{
    {
        Lock lock(m_mutex);
        m_stop = true;
        m_monitor.cancel = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    Lock lock(m_mutex);
    m_tokens.clear();
    m_sink = -1;
    m_inputToken = -1;
    m_recogniser.End();
}

void CEngine::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_job.has_value(); });
        if (m_stop)
            return;
        Job job = std::move(*m_job);
        m_job.reset();
        lock.unlock();
        std::optional<RecognisedPage> page = m_recogniser.Recognise(job.image, job.regions, job.page, m_monitor);
        lock.lock();
        Finish(job, std::move(page));
    }
}

void CEngine::Finish(const Job& job, std::optional<RecognisedPage> page)
{
    m_working = false;
    // A cancelled page leaves no line behind, and its state stays as the cancel set it.
    if (m_monitor.cancel.load())
        return;
    if (!page) {
        m_state = OCR_STATE_ATTENTION;
        m_subCode = OCR_SUB_ERROR;
        m_errno = kRecognition;
        return;
    }
    const auto sink = m_tokens.find(job.sink);
    if (sink == m_tokens.end() || !sink->second.writer || !sink->second.writer->AddPage(*page)) {
        m_state = OCR_STATE_ATTENTION;
        m_subCode = OCR_SUB_ERROR;
        m_errno = kOutputWrite;
        return;
    }
    m_writtenSink = job.sink;
    m_state = OCR_STATE_READY;
    m_subCode = 0;
    m_percent = 100;
}

} // namespace kvxocr
