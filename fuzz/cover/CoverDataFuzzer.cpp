#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "cover/CoverRasterizer.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "tests/support/CoverDocument.h"

#include <kvxview/Cover.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

using namespace kvx;

namespace {

/// A small cover of two fields and a text box with a token.
QString MakeCover(const QString& path)
{
    test::CoverDocument document;
    CAnnotList layer(&document);
    layer.Emplace<CFillBox>(CRect{10, 10, 190, 40}, &document).SetFieldName("A");
    layer.Emplace<CFillBox>(CRect{10, 50, 190, 70}, &document).SetFieldName("B");
    layer.Emplace<CTextBox>(CRect{10, 75, 190, 95}, &document).SetText("To: @R");
    CCVPFile cover(path);
    if (layer.SaveCover(cover, {200, 100}) != PageResult::Ok)
        std::abort();
    layer.RemoveAll();
    return path;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

// Takes any bytes for a cover fill data file and a token table: the first byte says where the one ends and the other
// begins, and whether the data file names the cover first. Reading ends, and every service gives its result: a
// rasterised fax is one page that loads, and a failed one leaves no file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);
    static const QTemporaryDir folder;
    static const QString coverPath = MakeCover(folder.filePath("cover.cvp"));
    const QString dataPath = folder.filePath("filled.cvr");
    const QString tablePath = folder.filePath("tokens.tbl");
    const QString outPath = folder.filePath("out.cvr");
    const QString faxPath = folder.filePath("cover.fxs");

    if (size < 1)
        return 0;
    const ByteSpan rest(data + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(rest.size(), (data[0] & 0x7F) * 4u);
    Bytes dataFile;
    if (data[0] & 0x80) {
        const QByteArray first = "COVERFILE=\"" + PathToNative(coverPath) + "\"\xFF\r\n";
        dataFile.assign(first.begin(), first.end());
    }
    dataFile.insert(dataFile.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(split));
    const ByteSpan table = rest.subspan(split);
    Require(WriteWholeFile(dataPath, dataFile) && WriteWholeFile(tablePath, table));

    CCVRFile reader(dataPath);
    Require(reader.Open());
    for (std::int64_t last = -1; reader.ReadEntry(); last = reader.GetPosition())
        Require(reader.GetPosition() > last);
    reader.Close();

    // The table as a host builds it: the whole entries, and the empty one that ends it.
    Bytes hostTable(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(table.size() / sizeof(KvxTokenEntry) *
                                                                               sizeof(KvxTokenEntry)));
    hostTable.resize(hostTable.size() + sizeof(KvxTokenEntry), 0);
    BOOL hasTokens = FALSE;
    CoverFillInvisible(PathToNative(coverPath), PathToNative(dataPath), PathToNative(outPath), &hasTokens,
                       reinterpret_cast<const KvxTokenEntry*>(hostTable.data()), nullptr);

    RemoveFile(faxPath);
    if (RasterizeCoverFiles(dataPath, faxPath, table.empty() ? QString() : tablePath)) {
        FXFile fax(faxPath);
        CBlockList pool;
        CDLImageList image;
        CodingMode coding{};
        Require(fax.GetPageCount() == 1 && fax.LoadPage(pool, image, coding) == PageResult::Ok);
    } else {
        Require(!FileExists(faxPath));
    }
    return 0;
}
