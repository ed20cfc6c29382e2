#include "platform/files/Paths.h"
#include "platform/files/RuntimeLibrary.h"
#include "platform/files/SafeFile.h"
#include "tests/support/OcrConversions.h"

#include <ResultReader.h>
#include <kvxview/engines/OcrConverter.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string_view>

using namespace kvx;

// Takes any bytes for a result file that the converter plug-in, loaded as the module loads it, turns into each output
// format. A file that reads as a result is written in every format; one that does not is refused by each, and leaves
// no file behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    static const QTemporaryDir folder;
    static CRuntimeLibrary library;
    static const auto convert = [] {
        if (!library.Open(OCR_CONVERTER_LIBRARY_NAME))
            std::abort();
        const auto entry = reinterpret_cast<OcrConvertEntry>(library.Find("cventry"));
        if (!entry)
            std::abort();
        return entry;
    }();

    const QString base = folder.filePath("result");
    if (!WriteWholeFile(base + OCR_CONVERTER_INPUT_EXTENSION, ByteSpan(data, size)))
        std::abort();
    const bool readable = kvxocr::ReadResult(std::string_view(reinterpret_cast<const char*>(data), size)).has_value();
    for (std::int32_t code : test::OcrFormatCodes) {
        const QString output = folder.filePath("out");
        QByteArray writableBase = QFile::encodeName(base);
        std::int32_t format = code;
        const std::int32_t written = convert(writableBase.data(), QFile::encodeName(output).constData(), &format);
        if (written != (readable ? 1 : 0) || FileExists(output) != readable || writableBase != QFile::encodeName(base))
            std::abort();
        RemoveFile(output);
    }
    return 0;
}
