#include "pagefile/TXTFile.h"
#include "platform/files/SafeFile.h"
#include "platform/files/TempFolder.h"
#include "support/TempFile.h"

#include <QByteArrayList>

#include <cstdlib>

using namespace kvx;

// Takes any bytes for a text file. Its lines are the bytes between the CR, LF or CR LF that end them, with nothing lost
// and none added, however long they are.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = AsChars({data, size}).toByteArray();
    const TempFile path(CreateTempFile("fuzz", ".txt"));
    if (!WriteWholeFile(path.Path(), AsBytes(bytes)))
        std::abort();

    QList<QByteArray> expected;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        expected.append(bytes.mid(start, end - start));
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }

    CTXTFile file(path.Path());
    if (!file.Open())
        std::abort();
    QList<QByteArray> lines;
    for (QByteArray line; file.ReadLine(line); line.clear())
        lines.append(line);
    if (lines != expected)
        std::abort();
    return 0;
}
