#include "annot/AnnotList.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/icons/FileIcons.h"
#include "platform/files/File.h"
#include "platform/gdi/DC.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

// Takes any bytes for a cover page file, and does with it all that showing, listing and filling in a cover do. A new
// description changes the description and the check value, and nothing else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    static const QTemporaryDir folder;
    const QString path = folder.filePath("page.cvp");
    const ByteSpan bytes(data, size);
    if (CFile file; !file.Open(path, FileMode::Create) || !file.Write(bytes))
        std::abort();

    CCVPFile cover(path);
    static_cast<void>(cover.GetFileDescription());
    CBitmap target = CBitmap::Colored({120, 200});
    CDC dc(target);
    DrawCoverIcon(dc, cover, {0, 0, 120, 200}, true);

    CAnnotList objects;
    static_cast<void>(objects.LoadRecords(cover));
    CAnnotList fields;
    static_cast<void>(fields.LoadFillBoxRecords(cover));
    static_cast<void>(CAnnotList::CountFillFields(cover));
    static_cast<void>(CAnnotList::FileHasFieldTokens(cover));

    const bool described = cover.SetDescription(u"A new description");
    const Bytes after = ReadWholeFile(path).value();
    constexpr std::size_t DescriptionStart = 34, DescriptionEnd = 94, CheckStart = 126;
    for (std::size_t at = 0; at < std::max(after.size(), size); ++at) {
        const bool mayChange = described && ((at >= DescriptionStart && at < DescriptionEnd) || at >= CheckStart) &&
                               at < CCoverFileHeader::Size;
        if (!mayChange && (at >= after.size() || at >= size || after[at] != data[at]))
            std::abort();
    }
    return 0;
}
