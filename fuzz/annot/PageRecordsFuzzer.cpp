#include "annot/AnnotList.h"
#include "pagefile/native/FXFile.h"
#include "pagefile/native/FaxPageHeader.h"
#include "platform/files/SafeFile.h"
#include "platform/files/TempFolder.h"
#include "support/TempFile.h"

#include <cstdlib>

using namespace kvx;

// Takes any bytes for a native fax file, or for the records behind a page header that leads to them, in the current or
// the older form, and reads the objects of its first pages in each of the ways that viewing and filling do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t ChoiceBytes = 2;
    constexpr int PagesTried = 3;
    if (size < ChoiceBytes)
        return 0;
    Bytes bytes(data + ChoiceBytes, data + size);
    if (data[0] % 2 != 0) {
        CFaxPageHeader header(1, 1728, true, 0);
        if (data[0] / 2 % 2 != 0)
            header.SetVersion(CFaxPageHeader::OlderVersion);
        header.SetAnnotationInfo(data[1], CFaxPageHeader::Size, std::ssize(bytes));
        header.SetDataOffset(CFaxPageHeader::Size);
        header.UpdateCRC();
        const auto head = header.GetBytes();
        bytes.insert(bytes.begin(), head.begin(), head.end());
    }
    const TempFile path(CreateTempFile("fuzz", ".fxs"));
    if (!WriteWholeFile(path.Path(), bytes))
        std::abort();

    FXFile file(path.Path());
    for (int page = 0; page < PagesTried; ++page) {
        file.SetCurrentPage(page);
        CAnnotList objects;
        static_cast<void>(objects.LoadRecords(file));
        CAnnotList texts;
        static_cast<void>(texts.LoadTextRecords(file, data[0] / 4 % 2 != 0));
        static_cast<void>(CAnnotList::CountFillFields(file));
        static_cast<void>(CAnnotList::FileHasFieldTokens(file));
    }
    return 0;
}
