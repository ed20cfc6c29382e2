#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "support/CommandLine.h"
#include "support/PathOrList.h"

#include <QTemporaryDir>

#include <cstdlib>

using namespace kvx;

namespace {

void RequireSoundList(const QByteArray& line)
{
    int code = 0;
    HGLOBAL list = 0;
    const bool built = ProcessCommandLine(line.constData(), &code, &list);
    if (built == PathOrList::FromBlock(list).value_or(PathOrList()).Items().empty())
        std::abort();
    FSHandleDelete(list);
}

} // namespace

// Any line, and any list file that a line names, gives either no list or a sound one with items.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString listFile = folder.filePath("list.txt");
    if (!WriteWholeFile(listFile, ByteSpan(data, size)))
        std::abort();
    RequireSoundList(AsChars({data, size}).toByteArray());
    RequireSoundList("/p @\"" + PathToNative(listFile) + '"');
    return 0;
}
