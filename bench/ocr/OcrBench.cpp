#include "bench/Bench.h"
#include "ocr/engine/OcrEngine.h"
#include "ocr/settings/OcrFormats.h"
#include "pagefile/graphic/Dib.h"
#include "platform/gdi/Bitmap.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PagePixels.h"

#include <kvxview/Ocr.h>
#include <kvxview/Print.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <tesseract/baseapi.h>

#include <cstdlib>
#include <memory>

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
    source.close();
    const QString pbm = folder.filePath("page.pbm");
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
    if (!engine->StartMemoryDocument() || !engine->RecognizeDib(page) || !engine->Finish())
        std::abort();
    return engine;
}

/// The same page handed to Tesseract itself, as the engine hands it: rows from the top, a set bit white.
void RecogniseWithTesseract(const Bytes& page)
{
    constexpr int width = 1728;
    constexpr int height = 2200;
    constexpr int stride = (width + 31) / 32 * 4;
    const std::uint8_t* bits = page.data() + 40 + 8;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(bits + static_cast<std::size_t>(height - 1 - y) * stride, stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(y) * stride);
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
        std::abort();
    api.SetPageSegMode(tesseract::PSM_SINGLE_COLUMN);
    api.SetImage(rows.data(), width, height, 0, stride);
    api.SetSourceResolution(200);
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    if (text == nullptr || std::string_view(text.get()).find("long page") == std::string_view::npos)
        std::abort();
    api.End();
}

KVX_BENCHMARK(RecognisingAPageThroughTheConnection)
{
    const QTemporaryDir folder;
    const Bytes page = LongPage(folder);
    const double ratio =
        bench::TimeRatio([&] { Recognise(page, OCR_OUTPUT_PLAIN_TEXT); }, [&] { RecogniseWithTesseract(page); }, 3);
    bench::Report("recognising the 45-line page through the connection / Tesseract alone", ratio, bench::AtMost(1.1));
}

KVX_BENCHMARK(RecognisingAHostsFaxIntoText)
{
    const QTemporaryDir folder;
    const QString fax = LongFax(folder);
    const Bytes page = LongPage(folder);
    HGLOBAL records = PEHandle_New(0, QFile::encodeName(fax).constData(), 0);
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

KVX_BENCHMARK(ConvertingARecognisedPageIntoEveryFormat)
{
    const QTemporaryDir folder;
    const Bytes page = LongPage(folder);
    const std::unique_ptr<COcrEngine> engine = Recognise(page, OCR_OUTPUT_RESULT_FOR_CONVERTER);
    const auto convertAll = [&] {
        for (int row = 0; row < OcrFormatCount(); ++row) {
            const int code = OcrFormatCode(row);
            if (!engine->ConvertOcrText(folder.filePath("page." + QString::number(code)), code))
                std::abort();
        }
    };
    const double ratio = bench::TimeRatio(
        convertAll, [&] { Recognise(page, OCR_OUTPUT_RESULT_FOR_CONVERTER); }, 3);
    bench::Report("converting the result into all twenty formats / recognising it", ratio, bench::AtMost(0.1));
}

} // namespace
} // namespace kvx
