#include "annot/AnnotList.h"
#include "annot/text/TextBox.h"
#include "bench/Bench.h"
#include "cover/CoverData.h"
#include "cover/CoverRasterizer.h"
#include "doc/pages/CoverObjects.h"
#include "pagefile/coding/CodecStream.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "platform/files/SafeFile.h"
#include "tests/support/CoverDocument.h"

#include <QTemporaryDir>

namespace kvx::bench {
namespace {

/// A Letter page at fine resolution.
constexpr CSize Letter{1728, 2156};

/// A cover of 40 text boxes in two columns, each of two lines.
QString SaveLetterCover(const QString& path)
{
    test::CoverDocument document;
    CAnnotList layer(&document);
    for (int box = 0; box < 40; ++box) {
        const int left = 60 + box % 2 * 840, top = 60 + box / 2 * 104;
        layer.Emplace<CTextBox>(CRect{left, top, left + 800, top + 96}, &document)
            .SetText(QString("Line %1 of the cover's text\r\nand its second line").arg(box));
    }
    CCVPFile cover(path);
    Require(layer.SaveCover(cover, Letter) == PageResult::Ok);
    layer.RemoveAll();
    return path;
}

KVX_BENCHMARK(RasterizeACover)
{
    const QTemporaryDir folder;
    const QString cover = SaveLetterCover(folder.filePath("letter.cvp"));
    const QString data = folder.filePath("letter.cvr");
    Require(WriteCoverData(cover, data, nullptr));
    const QString fax = folder.filePath("letter.fxs");
    const CCoverObjects layer(cover);
    Require(layer.IsLoaded());

    const auto rasterize = [&] { Require(RasterizeCover(data, fax, nullptr)); };
    // The layer read already, merged at one go into a white page, and the page coded into a file.
    const auto mergeAndCode = [&] {
        Bytes page(static_cast<std::size_t>(BytesPerRow(Letter.cx) * Letter.cy), WhiteByte);
        ZMergeObj(Letter.cx, Letter.cy, layer.GetAnnotList()).MergeBand(page.data(), 0);
        SafeFile out;
        CCodecStream coder;
        Require(out.Begin(folder.filePath("merged.fxs")) &&
                coder.BeginEncode(out, {CodingMode::Group3, Letter.cx, Letter.cy}) &&
                coder.EncodeStrip(page) == StripResult::PageComplete && out.Commit());
    };
    Report("rasterising a Letter cover of 40 text boxes / merging its layer once and coding the page",
           TimeRatio(rasterize, mergeAndCode), AtMost(2));
}

} // namespace
} // namespace kvx::bench
