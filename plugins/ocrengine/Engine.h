// One engine handle: its documents, tokens, image, regions and the thread that recognises its pages.
#pragma once

#include "Recogniser.h"

#include <kvxview/engines/OcrEngine.h>

#include <ResultWriter.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace kvxocr {

/// The small error numbers that icr_get_errno gives; none is one after which the module would not cancel.
enum EngineError : int32_t {
    kNoError = 0,
    kBadArgument = 1,
    kOutOfOrder = 2,  ///< a call that needs an earlier one, such as data before an image source
    kBusy = 3,        ///< a page is still being recognised
    kNoLanguage = 4,  ///< the language cannot be loaded
    kRecognition = 5, ///< Tesseract failed on the page
    kOutputWrite = 6, ///< the output file cannot be written
    kUnknownToken = 7,
};

/// The entries of one handle. All but the recognition itself run on the caller's thread and return at once; the page
/// is recognised on a thread named "kvxocr" that lives until Destroy.
class CEngine {
public:
    CEngine() = default;
    ~CEngine() { Destroy(); }
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    int32_t SetValue(int32_t id, int32_t value);
    int32_t LoadLanguage(int32_t language);
    int32_t StartDocument(int32_t outputKind);
    int32_t EndDocument();
    int32_t MakeToken(int32_t kind, const char* path);
    int32_t FreeToken(int32_t token);
    int32_t SetImageDefaults(const IcrImageDefaults& defaults);
    int32_t SetPreprocessing(int32_t bits);
    int32_t SetImageSource(int32_t format, int32_t token);
    int32_t ReadImage(int32_t page);
    int32_t SetData(int32_t token, const void* data, int32_t length);
    int32_t Errno();
    int32_t SetTextSink(int32_t token);
    int32_t ResetRegionIndex();
    int32_t ClearRegion();
    int32_t MakePolygon(int32_t left, int32_t top, int32_t width, int32_t height);
    int32_t SetRegion(int32_t polygon);
    int32_t Recognize();
    int32_t GetStatus(IcrStatusRecord& record);
    int32_t PercentRecognized();
    int32_t GetData(int32_t token, void* buffer, int32_t length);
    int32_t GetValidImage(IcrValidImage& image);
    int32_t SaveStyle(int32_t token);
    int32_t Cancel();
    /// Stops the thread (a page under way is cancelled), joins it and ends Tesseract.
    void Destroy();

private:
    struct Token {
        int32_t kind = 0;
        std::string path;
        std::unique_ptr<CResultWriter> writer; ///< for output files of a document of output kind 1, 2 or 102
    };
    struct Job {
        OneBitImage image;
        std::vector<PixelBox> regions;
        int page = 1;
        int32_t sink = -1;
    };

    int32_t Fail(EngineError error);
    void Work();
    void Finish(const Job& job, std::optional<RecognisedPage> page);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    std::optional<Job> m_job; ///< handed to the thread, which takes it

    CRecogniser m_recogniser;
    RecognitionMonitor m_monitor;

    // Everything below is guarded by m_mutex.
    int32_t m_state = OCR_STATE_IDLE;
    int32_t m_subCode = 0;
    int32_t m_errno = kNoError;
    bool m_working = false; ///< the thread holds a job, cancelled or not
    int m_percent = 0;
    int32_t m_outputKind = 0; ///< of the started document, 0 when none
    std::map<int32_t, Token> m_tokens;
    int32_t m_nextToken = 1;
    int32_t m_inputToken = -1; ///< the image source's
    int32_t m_sink = -1;
    int32_t m_writtenSink = -1; ///< the token whose file holds the page just done, until the next image
    IcrImageDefaults m_defaults{};
    bool m_hasDefaults = false;
    int m_page = 0; ///< of icr_read_image, 0 before it
    OneBitImage m_image;
    bool m_hasImage = false;
    std::map<int32_t, PixelBox> m_polygons;
    int32_t m_nextPolygon = 1;
    std::vector<PixelBox> m_regions;
};

} // namespace kvxocr
