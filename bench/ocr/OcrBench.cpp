/*
 * Measures what the layers above the recognition engine cost, on one rendered page of text. The
 * connection is compared with the plug-in's bare entries, a host's fax request and the viewer's
 * current-page command with Tesseract alone, and the conversion into the output formats with a
 * recognition. LongPage and LongFax render the same page through Ghostscript, so both sides of a
 * comparison work on the same dots. Files, entries and windows are made ready before the timing.
 * Where a benchmark reads the text back, it must contain a known phrase, so a run that recognised
 * nothing cannot count as a fast one.
 */
#include "bench/Bench.h"
#include "bench/view/Application.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "ocr/engine/IcrBinding.h"
#include "ocr/engine/OcrEngine.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/settings/OcrFormats.h"
#include "ocr/settings/OcrSettings.h"
#include "pagefile/graphic/Dib.h"
#include "platform/gdi/Bitmap.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PagePixels.h"
#include "view/bars/ViewStatusBar.h"

#include <kvxview/Ocr.h>
#include <kvxview/Print.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <dlfcn.h>

#include <tesseract/baseapi.h>

namespace kvx {
namespace {

/// The page of 45 lines of 12-point text, rendered as a fax page at 200 dots per inch and packed as CDib packs it.
Bytes LongPage(const QTemporaryDir& folder)
{
    QByteArray text = "%!PS\n/Times-Roman findfont 12 scalefont setfont\n";
    for (int line = 1; line <= 45; ++line)
        text += "72 " + QByteArray::number(740 - 15 * line) + " moveto (Line " + QByteArray::number(line) +
                " of the long page holds words that the engine reads with care) show\n";
    text += "showpage\n";
    QFile source(folder.filePath("page.ps"));
    if (!source.open(QIODevice::WriteOnly) || source.write(text) != text.size())
        std::abort();
    // Closing writes out what is still buffered, which has to be on disk before Ghostscript opens
    // the file.
    source.close();
    const QString pbm = folder.filePath("page.pbm");
    // The pixel size is fixed here and repeated as constants in the functions that take the packed
    // page apart, so the two must change together.
    if (QProcess::execute("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pbmraw", "-r200", "-g1728x2200",
                                 "-sOutputFile=" + pbm, source.fileName()}) != 0)
        std::abort();
    CDib dib;
    if (!dib.CreateFromBitmap(CBitmap::FromImage(QImage(pbm, "PBM"))))
        std::abort();
    return dib.GetBlock();
}

/// The same page as a native fax file in `folder`, as a host hands it over.
QString LongFax(const QTemporaryDir& folder)
{
    (void)LongPage(folder);
    std::vector<test::FaxPage> pages(1);
    // LongPage was called for the page.pbm it leaves in the folder; its packed result is not
    // needed for a fax file.
    pages[0].pixels = test::PagePixels::Of(QImage(folder.filePath("page.pbm"), "PBM"));
    const Bytes bytes = test::BuildFax(pages);
    QFile file(folder.filePath("FX000123.FXS"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        std::abort();
    return file.fileName();
}

/// Runs one page through a connection of its own, as a job does, and leaves it open for a conversion.
std::unique_ptr<COcrEngine> Recognise(const Bytes& page, std::int32_t kind)
{
    auto engine = std::make_unique<COcrEngine>();
    if (!engine->Open())
        std::abort();
    engine->SetOptions(kind, OCR_LANGUAGE_ENGLISH, u'~');
    // The document has to be started before it takes a page, and Finish comes before the engine is
    // handed on, so the caller gets a completed recognition.
    if (!engine->StartMemoryDocument() || !engine->RecognizeDib(page) || !engine->Finish())
        std::abort();
    return engine;
}

/// The engine's entries, looked up in the plug-in that the connection loads.
class CEngineEntries {
public:
// The list of entries is expanded twice. Here it declares one null function pointer for each
// entry, under the entry's own name and with its signature.
#define KVX_ENGINE_ENTRY(name, result, parameters) result(*name) parameters = nullptr;
    OCR_ENGINE_CALLED_ENTRIES(KVX_ENGINE_ENTRY)
#undef KVX_ENGINE_ENTRY

    CEngineEntries()
    {
        // RTLD_NOW resolves the plug-in's undefined functions at once, so a missing dependency
        // shows here and not in a timed run; RTLD_LOCAL keeps its symbols out of later lookups by
        // other libraries.
        m_library = dlopen(QFile::encodeName(OcrEnginePluginPath()).constData(), RTLD_NOW | RTLD_LOCAL);
        if (m_library == nullptr)
            std::abort();
// The second expansion looks each entry up by the name of its pointer, so the names in the list
// must be the exported ones. One missing entry aborts, and no pointer is null once the constructor
// has returned.
#define KVX_ENGINE_ENTRY(name, result, parameters)                                                                     \
    if ((name = reinterpret_cast<decltype(name)>(dlsym(m_library, #name))) == nullptr)                                 \
        std::abort();
        OCR_ENGINE_CALLED_ENTRIES(KVX_ENGINE_ENTRY)
#undef KVX_ENGINE_ENTRY
    }
    ~CEngineEntries()
    {
        // The pointers lead into the library, so none may be called after this object has gone.
        dlclose(m_library);
    }
    // A copy would hold the same library handle and close it a second time.
    CEngineEntries(const CEngineEntries&) = delete;
    CEngineEntries& operator=(const CEngineEntries&) = delete;

private:
    void* m_library = nullptr;
};

/// The same page through the plug-in's entries called one after another, polling without the connection's pause:
/// initialise, start a document, feed the page, recognise, poll until done, destroy.
void RecogniseThroughTheEntries(const CEngineEntries& engine, const Bytes& page, const QString& output)
{
    constexpr std::int32_t width = 1728;
    constexpr std::int32_t height = 2200;
    // Rows are padded to whole 32-bit words: (1728 + 31) / 32 gives 54 words, or 216 bytes, and
    // the 2200 rows take 475,200 bytes.
    constexpr std::int32_t bytesPerRow = (width + 31) / 32 * 4;
    const IcrInitRecord init{0, nullptr, OCR_INIT_MESSAGE_BASE, OCR_INIT_TIMEOUT, OCR_INIT_MODE, OCR_INIT_EVENT_MASK,
                             0};
    const std::int32_t handle = engine.icr_initialize(&init);
    if (handle <= 0 || engine.icr_set_value(handle, OCR_VALUE_NOTIFY, OCR_VALUE_NOTIFY_DEFAULT) < 0 ||
        engine.icr_load_language(handle, OCR_LANGUAGE_ENGLISH) < 0 ||
        engine.icr_start_document(handle, OCR_OUTPUT_PLAIN_TEXT, "") < 0)
        std::abort();
    // One token stands for the page in memory and the other for the output file; the calls below
    // refer to them by number.
    const std::int32_t input = engine.icr_make_io_token(handle, OCR_TOKEN_MEMORY_INPUT, "");
    const std::int32_t sink =
        engine.icr_make_io_token(handle, OCR_TOKEN_OUTPUT_FILE, QFile::encodeName(output).constData());
    const IcrImageDefaults defaults{0, 0, 200, 200, width, height, bytesPerRow, height, 1, 1, OCR_ROWS_BOTTOM_UP};
    // The chain stops at the first call that fails, and its order matters: the image is described
    // and its source named before the data is fed, and the sink is set before recognition starts.
    // The offset 40 + 8 steps over the bitmap header and its two palette entries to the first row.
    // Most of these calls fail with a negative number, but icr_recognize must return exactly 0.
    if (input <= 0 || sink <= 0 || engine.icr_image_dflts(handle, &defaults) < 0 ||
        engine.icr_image_source(handle, OCR_IMAGE_MEMORY, input, OCR_IMAGE_SOURCE_PARAMETER) < 0 ||
        engine.icr_read_image(handle, 0, 1) < 0 ||
        engine.icr_set_data(handle, input, page.data() + 40 + 8, bytesPerRow * height) < 0 ||
        engine.icr_set_value(handle, OCR_VALUE_RECOGNITION, OCR_VALUE_RECOGNITION_DEFAULT) < 0 ||
        engine.icr_text_sink(handle, sink) < 0 || engine.icr_recognize(handle) != 0)
        std::abort();
    IcrStatusRecord status{};
    // The loop ends when the engine leaves the busy state or when the status call itself fails. Up
    // to 5 milliseconds of a run can therefore be waiting after the work is done.
    while (engine.icr_get_status(handle, &status) == 0 && status.state == OCR_STATE_BUSY)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (status.state != OCR_STATE_READY)
        std::abort();
    // The tokens and the document belong to the handle, so they are released before it is
    // destroyed.
    engine.icr_free_token(handle, input);
    engine.icr_free_token(handle, sink);
    engine.icr_end_document(handle);
    engine.icr_destroy(handle);
    // The file is read after the engine has let go of it, when nothing more can be written to it.
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains("long page"))
        std::abort();
}

KVX_BENCHMARK(RecognisingAPageThroughTheConnection)
{
    const QTemporaryDir folder;
    const Bytes page = LongPage(folder);
    // The entries are looked up once, outside the timing, so the direct side is not charged for it
    // in each round.
    const CEngineEntries entries;
    const double ratio = bench::TimeRatio(
        [&] {
            const std::unique_ptr<COcrEngine> engine = Recognise(page, OCR_OUTPUT_PLAIN_TEXT);
            engine->Close();
        },
        [&] { RecogniseThroughTheEntries(entries, page, folder.filePath("direct.txt")); }, 3);
    bench::Report("recognising the 45-line page through the connection, Open to Close / the engine's entries alone",
                  ratio, bench::AtMost(1.15));
}

/// The same page handed to Tesseract itself, as the engine hands it: rows from the top, a set bit white.
void RecogniseWithTesseract(const Bytes& page)
{
    constexpr int width = 1728;
    constexpr int height = 2200;
    constexpr int stride = (width + 31) / 32 * 4;
    const std::uint8_t* bits = page.data() + 40 + 8;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height);
    // The packed page has its bottom row first, so output row 0 comes from row 2199 and output row
    // 2199 from row 0. The bits themselves are copied unchanged.
    for (int y = 0; y < height; ++y)
        std::copy_n(bits + static_cast<std::size_t>(height - 1 - y) * stride, stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(y) * stride);
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
        std::abort();
    api.SetPageSegMode(tesseract::PSM_SINGLE_COLUMN);
    // Zero bytes per pixel is Tesseract's way of saying one bit per pixel; the stride is still in
    // bytes.
    api.SetImage(rows.data(), width, height, 0, stride);
    // The raw rows carry no resolution, so the 200 dots per inch of the rendering are given here,
    // after the image they apply to.
    api.SetSourceResolution(200);
    // GetUTF8Text hands over an array made with new[], which the caller must free with delete[];
    // it is null on failure.
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    if (text == nullptr || std::string_view(text.get()).find("long page") == std::string_view::npos)
        std::abort();
    api.End();
}

KVX_BENCHMARK(RecognisingAHostsFaxIntoText)
{
    const QTemporaryDir folder;
    const QString fax = LongFax(folder);
    const Bytes page = LongPage(folder);
    // The page records are made once and serve each round, so they are deleted only after the
    // timing.
    HGLOBAL records = PEHandle_New(0, QFile::encodeName(fax).constData(), 0);
    // The request is given no output name. The text is looked for under this one in the fax's
    // folder, and its number ends in 0 where the fax's ends in 3.
    const QString output = folder.filePath("FX000120.txt");
    // The host's whole request: decoding the page, the temporary files, the wait and the conversion.
    const auto host = [&] {
        if (!KVXVIEW_OcrFaxEvent(records, nullptr, static_cast<WORD>(OcrFormat::AsciiStandard), nullptr, FALSE, FALSE))
            std::abort();
        QFile text(output);
        if (!text.open(QIODevice::ReadOnly) || !text.readAll().contains("long page"))
            std::abort();
    };
    const double ratio = bench::TimeRatio(
        host, [&] { RecogniseWithTesseract(page); }, 3);
    (void)PEHandle_Delete(records);
    bench::Report("recognising the 45-line page through KVXVIEW_OcrFaxEvent into format 103 / Tesseract alone", ratio,
                  bench::AtMost(1.15));
}

KVX_BENCHMARK(RecognisingTheCurrentPageOntoTheClipboard)
{
    const std::unique_ptr<CWinApp> app = bench::ApplicationIfNone();
    const QTemporaryDir folder;
    const QString fax = LongFax(folder);
    const Bytes page = LongPage(folder);
    InstallCommandTable();
    auto owned =
        std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate, DocClasses::Of<CGroup3Doc, COcrFrame, COcrView>());
    // The reference is taken before the move leaves the pointer empty; the template itself stays
    // where it is.
    CMutantDocTemplate& viewer = *owned;
    AddDocTemplate(std::move(owned));
    CDocument* document = viewer.OpenDocumentFile(fax, true);
    auto* frame = document ? dynamic_cast<COcrFrame*>(viewer.GetFrameWnd()) : nullptr;
    bench::Require(frame != nullptr);
    // The user's settings stay as they are: the frame's copy of them asks for the clipboard.
    COcrSettings& settings = frame->GetSettings();
    settings.m_manualSelect = 0;
    settings.m_afterOcrAction = static_cast<std::uint16_t>(AfterOcrAction::CopyToClipboard);
    settings.m_outputFormat = static_cast<std::uint16_t>(OcrFormat::AsciiStandard);
    test::ProcessEvents();

    // From the command to the status text, the progress dialog and the posted steps included.
    const auto currentPage = [&] {
        // The loop below waits for the status text, and the text of the round before would end it
        // at once.
        frame->GetStatusBar()->clearMessage();
        bench::Require(frame->SendCommand(Cmd::OcrCurrentPage));
        // The command goes on through posted events, so they have to be processed here for it to
        // finish. There is no time limit: a command that never sets this text keeps the benchmark
        // waiting.
        while (frame->GetStatusBar()->currentMessage() != Str::TextCopiedToClipboard.Text())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        bench::Require(QGuiApplication::clipboard()->text().contains("long page"));
    };
    const double ratio = bench::TimeRatio(
        currentPage, [&] { RecogniseWithTesseract(page); }, 3);
    frame->close();
    // Lets the events that closing has posted run while the application and the document's folder
    // still exist.
    test::ProcessEvents();
    bench::Report("Current Page of the 45-line page onto the clipboard, command to status text / Tesseract alone",
                  ratio, bench::AtMost(1.15));
}

KVX_BENCHMARK(ConvertingARecognisedPageIntoEveryFormat)
{
    const QTemporaryDir folder;
    const Bytes page = LongPage(folder);
    // Recognised once, outside the timing, in the form that the converter reads; the engine stays
    // open because each conversion works from its result.
    const std::unique_ptr<COcrEngine> engine = Recognise(page, OCR_OUTPUT_RESULT_FOR_CONVERTER);
    const auto convertAll = [&] {
        // The format code serves as the file extension, so each format has a file of its own,
        // written again in each round.
        for (int row = 0; row < OcrFormatCount(); ++row) {
            const int code = OcrFormatCode(row);
            if (!engine->ConvertOcrText(folder.filePath("page." + QString::number(code)), code))
                std::abort();
        }
    };
    // All the formats together may take a tenth of the time of one recognition, which here
    // includes opening and releasing an engine.
    const double ratio = bench::TimeRatio(
        convertAll, [&] { Recognise(page, OCR_OUTPUT_RESULT_FOR_CONVERTER); }, 3);
    bench::Report("converting the result into all twenty formats / recognising it", ratio, bench::AtMost(0.1));
}

} // namespace
} // namespace kvx
