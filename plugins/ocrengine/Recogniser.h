// The recognition of one-bit pages by Tesseract, on plain data.
#pragma once

#include <ResultWriter.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

namespace kvxocr {

/// A one-bit image, top row first, each row padded to 32 bits, a set bit white.
struct OneBitImage {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    int resolution = 200; ///< dots per inch
    std::vector<unsigned char> bits;
};

/// What the recognising thread and the caller share: the progress that Tesseract reports and the request to stop.
struct RecognitionMonitor {
    std::atomic<int> progress{0}; ///< Tesseract's own figure, 0-100, of word recognition only, for the current zone
    std::atomic<int> zone{0};     ///< the zones of the page done so far
    std::atomic<int> zones{1};    ///< the zones of the page
    std::atomic<bool> cancel{false};
};

/// The rectangle of a region clipped to an image of that size; an empty box when nothing of it is inside.
[[nodiscard]] PixelBox ClipToImage(const PixelBox& region, int width, int height);

/// Tesseract with the English data, laid out as one column of text of varying sizes, which keeps the cells of a table
/// on their row and the lines in order of top.
class CRecogniser {
public:
    CRecogniser();
    ~CRecogniser();
    CRecogniser(const CRecogniser&) = delete;
    CRecogniser& operator=(const CRecogniser&) = delete;

    /// Loads the English data from TESSDATA_PREFIX, or from the system's folder. False when it cannot.
    [[nodiscard]] bool LoadEnglish();
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }

    /// Recognises the whole page, or, when regions are given, each region clipped to the page on its own in their
    /// order; a region with nothing inside is left out. None when Tesseract failed or the monitor cancelled.
    [[nodiscard]] std::optional<RecognisedPage> Recognise(const OneBitImage& image,
                                                          const std::vector<PixelBox>& regions, int pageNumber,
                                                          RecognitionMonitor& monitor);

    /// Ends Tesseract, releasing its data.
    void End();

private:
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    bool m_loaded = false;
};

} // namespace kvxocr
