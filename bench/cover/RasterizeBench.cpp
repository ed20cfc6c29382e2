/*
 * Compares RasterizeCover(), which starts from the data file, with the bare work of merging the
 * same cover's layer and coding the page. The ratio shows what reading the files and the steps
 * between add.
 */
#include "bench/Bench.h"
#include "bench/cover/LetterCover.h"
#include "cover/CoverData.h"
#include "cover/CoverRasterizer.h"
#include "doc/pages/CoverObjects.h"
#include "pagefile/coding/CodecStream.h"
#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "platform/files/SafeFile.h"

#include <QTemporaryDir>

namespace kvx::bench {
namespace {

KVX_BENCHMARK(RasterizeACover)
{
    const QTemporaryDir folder;
    const QString cover = SaveLetterCover(folder.filePath("letter.cvp"));
    const QString data = folder.filePath("letter.cvr");
    Require(WriteCoverData(cover, data, nullptr));
    const QString fax = folder.filePath("letter.fxs");
    const CCoverObjects layer(cover);
    // A layer that failed to load would leave the baseline little to merge and spoil the ratio.
    Require(layer.IsLoaded());

    const auto rasterize = [&] { Require(RasterizeCover(data, fax, nullptr)); };
    // The layer read already, merged at one go into a white page, and the page coded into a file.
    const auto mergeAndCode = [&] {
        // The buffer holds all rows of the page, so one MergeBand() from row 0 and one
        // EncodeStrip() cover it, and the coder must answer PageComplete.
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
