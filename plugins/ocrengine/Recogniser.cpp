/*
 * Runs Tesseract over a one-bit page image and gathers the words it finds into lines, for the
 * whole page or for each region. LoadEnglish has to succeed before Recognise gives anything.
 * Recognise sets the image once, then runs each rectangle and reads its lines before the next run
 * replaces them. The caller's monitor is shared with Tesseract's callbacks: they read the cancel
 * flag from it and store the progress in it, while another thread may use both.
 */
#include "Recogniser.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <string>

namespace kvxocr {
namespace {

// Tesseract asks this between words and stops when it gives true.
bool Cancelled(void* monitor, int /*words*/)
{
    return static_cast<RecognitionMonitor*>(monitor)->cancel.load();
}

bool Progressed(tesseract::ETEXT_DESC* description, int, int, int, int)
{
    // The monitor comes from cancel_this, which serves both callbacks.
    static_cast<RecognitionMonitor*>(description->cancel_this)->progress.store(description->progress);
    return true;
}

PixelBox BoxAt(const tesseract::ResultIterator& iterator, tesseract::PageIteratorLevel level)
{
    PixelBox box;
    iterator.BoundingBox(level, &box.left, &box.top, &box.right, &box.bottom);
    return box;
}

/// The lines of what Tesseract recognised last, in page pixels whatever rectangle was set.
std::vector<RecognisedLine> Lines(tesseract::TessBaseAPI& api)
{
    std::vector<RecognisedLine> lines;
    std::unique_ptr<tesseract::ResultIterator> iterator(api.GetIterator());
    if (!iterator)
        return lines;
    constexpr auto kLine = tesseract::RIL_TEXTLINE;
    constexpr auto kWord = tesseract::RIL_WORD;
    do {
        // In a do-while loop, continue goes on to the condition, so Next still moves to the
        // following word.
        if (iterator->Empty(kWord))
            continue;
        // The test for an empty list makes sure that lines.back() exists below, even if the first
        // word is not marked as the beginning of a line.
        if (lines.empty() || iterator->IsAtBeginningOf(kLine))
            lines.push_back({{}, BoxAt(*iterator, kLine)});
        // Tesseract hands over an array made with new[], which the caller has to free.
        std::unique_ptr<char[]> text(iterator->GetUTF8Text(kWord));
        std::string word = text ? text.get() : "";
        // Specks can come out as words of blanks, which would only widen the line.
        std::erase_if(word, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
        if (!word.empty())
            lines.back().words.push_back({std::move(word), BoxAt(*iterator, kWord)});
    } while (iterator->Next(kWord));
    std::erase_if(lines, [](const RecognisedLine& line) { return line.words.empty(); });
    return lines;
}

} // namespace

// In an image of 640 by 480, the box -10, 20, 700, 50 becomes 0, 20, 640, 50. One from 650 to 700
// across lies outside and gives the empty box.
PixelBox ClipToImage(const PixelBox& region, int width, int height)
{
    PixelBox box{std::max(region.left, 0), std::max(region.top, 0), std::min(region.right, width),
                 std::min(region.bottom, height)};
    return box.IsEmpty() ? PixelBox{} : box;
}

CRecogniser::CRecogniser() : m_api(std::make_unique<tesseract::TessBaseAPI>()) {}

CRecogniser::~CRecogniser()
{
    End();
}

bool CRecogniser::LoadEnglish()
{
    // A null data path lets Tesseract honour TESSDATA_PREFIX. The legacy engine's data is not in Debian's package.
    m_loaded = m_api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0;
    if (m_loaded)
        m_api->SetPageSegMode(tesseract::PSM_SINGLE_COLUMN);
    return m_loaded;
}

std::optional<RecognisedPage> CRecogniser::Recognise(const OneBitImage& image, const std::vector<PixelBox>& regions,
                                                     int pageNumber, RecognitionMonitor& monitor)
{
    if (!m_loaded || image.width <= 0 || image.height <= 0)
        return std::nullopt;
    // The 0 for bytes per pixel tells Tesseract that the rows hold one bit a pixel.
    m_api->SetImage(image.bits.data(), image.width, image.height, 0, image.bytesPerRow);
    // Has to follow SetImage, as the resolution belongs to the image that is set.
    m_api->SetSourceResolution(image.resolution);

    RecognisedPage page;
    page.number = pageNumber;
    page.width = image.width;
    page.height = image.height;

    auto recognise = [&](const PixelBox& box) -> std::optional<std::vector<RecognisedLine>> {
        m_api->SetRectangle(box.left, box.top, box.right - box.left, box.bottom - box.top);
        tesseract::ETEXT_DESC description;
        description.cancel = &Cancelled;
        description.cancel_this = &monitor;
        description.progress_callback2 = &Progressed;
        const int failed = m_api->Recognize(&description);
        // A cancel during layout analysis takes effect when word recognition begins; what was found is dropped.
        if (failed != 0 || monitor.cancel.load())
            return std::nullopt;
        return Lines(*m_api);
    };

    std::vector<PixelBox> boxes;
    boxes.reserve(regions.size());
    // Empty boxes stay in the list so that its index still matches the region's. If the second of
    // three regions lies outside the image, the results are numbered 1 and 3, and zones is 2.
    for (const PixelBox& region : regions)
        boxes.push_back(ClipToImage(region, image.width, image.height));
    monitor.zone = 0;
    monitor.zones =
        regions.empty()
            ? 1
            : std::max<int>(1, static_cast<int>(std::count_if(boxes.begin(), boxes.end(),
                                                              [](const PixelBox& box) { return !box.IsEmpty(); })));
    monitor.progress = 0;

    if (regions.empty()) {
        std::optional<std::vector<RecognisedLine>> lines = recognise({0, 0, image.width, image.height});
        if (!lines)
            return std::nullopt;
        page.lines = std::move(*lines);
    }
    for (std::size_t k = 0; k < regions.size(); ++k) {
        const PixelBox& box = boxes[k];
        if (box.IsEmpty())
            continue;
        std::optional<std::vector<RecognisedLine>> lines = recognise(box);
        // One failed or cancelled region gives up the whole page, including the regions already
        // done.
        if (!lines)
            return std::nullopt;
        page.regions.push_back({static_cast<int>(k + 1), box, std::move(*lines)});
        // Progress goes back before the zone moves on. With two zones and progress at 70, the
        // other order could let PercentRecognized see zone 1 at 100, which makes 99 percent, and
        // its result never falls again within a page.
        monitor.progress = 0;
        ++monitor.zone;
    }
    // Frees the image and the results but keeps the language loaded for the next page.
    m_api->Clear();
    return page;
}

// Can run more than once, as the destructor calls it too. Afterwards Recognise gives nothing until
// LoadEnglish succeeds again.
void CRecogniser::End()
{
    if (m_api)
        m_api->End();
    m_loaded = false;
}

} // namespace kvxocr
