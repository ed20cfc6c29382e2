#include "ocr/result/OcrResultDoc.h"
#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace kvx;

// Takes any bytes for a result file of the engine. Loading writes a text no longer than what the tags allow, and every
// geometry question has an answer that stays inside what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    static const QTemporaryDir folder;

    const QString resultPath = folder.filePath("result.xdc");
    const QString textPath = folder.filePath("result.@tx");
    if (!WriteWholeFile(resultPath, ByteSpan(data, size)))
        std::abort();
    COcrResultDoc doc;
    const bool loaded = doc.Load(resultPath, textPath);
    if (loaded != (size > 0))
        std::abort();
    // Each byte adds at most one character of text, or a tag at most 1000 spaces or line feeds.
    if (loaded && QFile(textPath).size() > static_cast<qint64>(size) * COcrResultDoc::MaxRepeat)
        std::abort();

    for (std::int32_t line = -1; line <= doc.GetLineCount(); ++line) {
        (void)doc.LineColumnToPoint(line, line * 7);
        (void)doc.GetLineZoneRect(line);
        (void)doc.GetLinePage(line);
    }
    for (int page = -1; page < 3; ++page) {
        std::int32_t line = -1;
        std::int32_t column = -1;
        if (doc.FindTextAt(page, 50, 50, &line, &column) && (line < 0 || line >= doc.GetLineCount()))
            std::abort();
        (void)doc.GetPageRect(page);
    }
    return 0;
}
