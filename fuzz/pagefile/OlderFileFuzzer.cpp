#include "pagefile/older/OlderFaxFile.h"
#include "pagefile/render/PageImage.h"
#include "platform/files/File.h"

#include <kvxview/OlderFaxFile.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace kvx;

void ReadLines(const QString& path, int width, bool fine)
{
    constexpr int MaxRows = 3;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        std::abort();
    Bytes rows(MaxRows * (width / 8));
    KVXReadFaxData(file.handle(), 0, nullptr, 0, FALSE, TRUE);
    while (KVXReadFaxData(file.handle(), MaxRows, rows.data(), width, fine, FALSE) > 0) {
    }
}

} // namespace

// Takes any bytes for a file: read line by line, converted if it is of the older form, and then rendered, which also
// tries the bytes as a native or a PCX file. A conversion that fails must leave the file alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using enum PageScale;
    constexpr PageScale Scales[] = {FillTarget, FitHeight, FitWidth, Half, Third, Quarter};
    constexpr std::size_t ChoiceBytes = 3;
    if (size < ChoiceBytes)
        return 0;
    const bool fine = data[0] % 2 != 0;
    const ByteSpan bytes(data + ChoiceBytes, data + size);

    static const QTemporaryDir folder;
    const QString path = folder.filePath(data[0] / 2 % 2 != 0 ? "page.fxs" : "page");
    if (CFile file; !file.Open(path, FileMode::Create) || !file.Write(bytes))
        std::abort();

    ReadLines(path, 8 + data[1] * 7, fine);
    if (ConvertOlderFaxFile(path, fine) != PageResult::Ok && ReadWholeFile(path) != ToBytes(bytes))
        std::abort();

    CPageImage image;
    image.SetFile(path, data[0] / 4 % 2);
    image.SetScaleRotation(Scales[data[2] % std::size(Scales)], data[0] / 8 % 4 * 90);
    image.SetTarget({0, 0, data[1], data[2]});
    static_cast<void>(image.RebuildBitmap());
    return 0;
}
