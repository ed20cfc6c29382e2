#include "doc/fax/ItemConverter.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/SafeFile.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

using namespace kvx;

// Takes any bytes for an item of a file-set list, under a name of each kind. What it is converted to is pages, each a
// native file of one page that loads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);
    static const QTemporaryDir folder;
    constexpr const char* Suffixes[] = {"", ".fxs", ".pcx", ".dcx", ".tif", ".bmp", ".png", ".jpg", ".gif", ".svg"};

    if (size < 1)
        return 0;
    const QString item = folder.filePath(QStringLiteral("item") + Suffixes[data[0] % std::size(Suffixes)]);
    if (!WriteWholeFile(item, ByteSpan(data + 1, size - 1)))
        std::abort();

    for (const TempFile& page : CPictureConverter().Convert({}, {.name = item}, folder.path() + '/')) {
        FXFile file(page.Path());
        CBlockList pool;
        CDLImageList image;
        CodingMode coding{};
        if (file.GetPageCount() != 1 || file.LoadPage(pool, image, coding) != PageResult::Ok)
            std::abort();
    }
    return 0;
}
