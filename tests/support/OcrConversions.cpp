#include "tests/support/OcrConversions.h"

#include "platform/files/RuntimeLibrary.h"

#include <kvxview/engines/OcrConverter.h>

#include <QFile>

namespace kvx::test {

std::int32_t ConvertOcrResult(const QString& base, const QString& destination, std::int32_t code)
{
    CRuntimeLibrary library;
    if (!library.Open(OCR_CONVERTER_LIBRARY_NAME))
        return -1;
    const auto convert = reinterpret_cast<OcrConvertEntry>(library.Find("cventry"));
    if (convert == nullptr)
        return -1;
    QByteArray writableBase = QFile::encodeName(base);
    return convert(writableBase.data(), QFile::encodeName(destination).constData(), &code);
}

int ConvertOcrResultToAllFormats(const QString& base, const QString& folder)
{
    int written = 0;
    for (std::int32_t code : OcrFormatCodes)
        written += ConvertOcrResult(base, folder + "/out" + QString::number(code), code) == 1 ? 1 : 0;
    return written;
}

} // namespace kvx::test
