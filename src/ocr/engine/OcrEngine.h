#pragma once

#include "ocr/engine/OcrMessages.h"
#include "ocr/engine/OcrZone.h"
#include "platform/memory/Bytes.h"
#include "res/StringId.h"

#include <kvxview/engines/OcrEngine.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace kvx {

/// Where a connection stands after its last wait.
enum class OcrStatus : std::int32_t {
    Error = -1,
    Idle = 0,
    OutputDrained = 1, ///< output that the engine offered was fetched, and dropped
    Busy = 2,          ///< only while polling: wait a while
    PollAgain = 3,     ///< only while polling: ask again at once
    NeedsInput = 4,    ///< the engine wants something that the connection cannot give
    Cancelled = 5,
    Completed = 6,
    CancelRefused = 7,
};

/// The module's one connection to the recognition engine: it opens the engine, runs one document per run, hands it page
/// images held in memory and their regions, and waits for it while the user interface goes on, taking Escape as a
/// cancel. Its owner window hears of the work through WM_OCRENGINESTATUS. Everything runs on the thread that calls it.
///
/// Order of use: SetOwner, Open, SetOptions, StartMemoryDocument; per page SetPageNumber, SetRegions, RecognizeDib,
/// GetStatus; then Finish and ConvertOcrText or GetOutputPath; Close. The engine's library is released when the last
/// connection goes.
class COcrEngine {
public:
    COcrEngine();
    ~COcrEngine();
    COcrEngine(const COcrEngine&) = delete;
    COcrEngine& operator=(const COcrEngine&) = delete;

    /// Receives the notices and owns the error box; may be none.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    [[nodiscard]] QWidget* GetOwner() const { return m_owner; }
    /// The page that the engine reads next, from 1.
    void SetPageNumber(std::int32_t page) { m_pageNumber = page; }

    /// Loads the engine, checks its version and initialises it.
    [[nodiscard]] bool Open();
    /// The output kind (OCR_OUTPUT_...), the language code and the reject character, which no engine call takes.
    void SetOptions(std::int32_t outputKind, std::int32_t language, QChar rejectCharacter);
    /// Starts a document whose pages are handed over in memory; refused once the connection was cancelled or failed.
    [[nodiscard]] bool StartMemoryDocument();
    /// The regions of the next pages, which the caller keeps; null for whole pages.
    void SetRegions(const std::vector<COcrZone>* regions);
    /// Recognises one page: a packed DIB of one bit a pixel, uncompressed, rows from the bottom up. Anything else is
    /// refused before any engine call. Tells the user when the engine fails.
    [[nodiscard]] bool RecognizeDib(ByteSpan dib);
    [[nodiscard]] OcrStatus GetStatus() const { return m_status; }
    /// Asks the engine to stop what it runs. True when it did.
    bool Cancel();
    /// Ends the document: the style file for the converter, the tokens. The output file is then whole.
    bool Finish();
    /// The engine's output file of the current document; false when there is none.
    [[nodiscard]] bool GetOutputPath(QString& path) const;
    /// Converts the output into format `formatCode` at `destination`. False when the converter is missing or failed.
    [[nodiscard]] bool ConvertOcrText(const QString& destination, std::int32_t formatCode);
    void Close();

    [[nodiscard]] std::int32_t GetLanguage() const { return m_language; }

private:
    [[nodiscard]] bool CheckVersion() const;
    [[nodiscard]] bool Initialize();
    [[nodiscard]] bool FeedImage(const std::uint8_t* data, std::int32_t length);
    [[nodiscard]] bool Recognize();
    void ClearRegions();
    bool SetRegionsInEngine();
    OcrStatus WaitStatus();
    [[nodiscard]] OcrStatus PollStatus();
    void SaveStyle();
    void FreeTokens();
    [[nodiscard]] QString BuildOutputPath() const;
    void SendNotice(OcrEngineNotice notice, std::int32_t value = 0);
    void PostNotice(OcrEngineNotice notice);
    void Repaint() const;

    friend class CEscapeFilter;

    QPointer<QWidget> m_owner;
    std::int32_t m_pageNumber = 1;
    const std::vector<COcrZone>* m_regions = nullptr;
    std::int32_t m_handle = -1;
    bool m_documentOpen = false;
    std::int32_t m_inputToken = -1;
    std::int32_t m_outputToken = -1;
    std::int32_t m_imageFormat = OCR_IMAGE_MEMORY;
    std::int32_t m_preprocessing = OCR_PREPROCESS_PAGE;
    std::int32_t m_recognitionValue = OCR_VALUE_RECOGNITION_DEFAULT;
    std::int32_t m_outputKind = OCR_OUTPUT_PLAIN_TEXT;
    std::int32_t m_language = OCR_LANGUAGE_ENGLISH;
    QChar m_rejectCharacter = u'~';
    OcrStatus m_status = OcrStatus::Idle;
    QString m_outputPath;
    IcrValidImage m_validImage{};
};

/// A message box over `owner` (none when null) with the text, the application's name and the stop icon.
void ShowOcrError(QWidget* owner, StringId text);

} // namespace kvx
