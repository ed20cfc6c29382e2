#include "view/preview/PreviewFileSet.h"

#include "doc/fax/Group3Doc.h"
#include "platform/files/Paths.h"
#include "platform/memory/GlobalBlock.h"
#include "support/FileSet.h"
#include "support/PathOrList.h"

#include <kvxview/GlobalMemory.h>

namespace kvx {
namespace {

/// The files from which an item is now to be sent: the item itself when it has no page of its own.
FileSet CurrentEntries(const CGroup3Doc& document, int item, const FileSetItem& original, const QStringList& copies)
{
    FileSet copied;
    bool allCopied = true;
    for (const auto& basePage : document.GetPageList()) {
        const auto* page = dynamic_cast<const CPage*>(basePage.get());
        if (!page || page->GetSourceItem() != item)
            continue;
        if (!page->IsConverted())
            return {{original.type, page->GetFileName()}};
        // A converted page lives in a temporary file, which is gone once the preview is: the host sends the item
        // itself, unless its pages were changed, and so all went to copies that are native fax files.
        allCopied = allCopied && copies.contains(page->GetFileName());
        copied.push_back({FileSetType::Fax, page->GetFileName()});
    }
    if (copied.empty() || !allCopied)
        return {original};
    return copied;
}

} // namespace

HGLOBAL RebuildPreviewFileSet(const CGroup3Doc& document, HGLOBAL hostList, const QStringList& copies)
{
    const std::optional<PathOrList> source = PathOrList::FromBlock(hostList);
    if (!source)
        return 0;
    // A block that holds one path is answered in kind, with the path that the pages now have.
    if (!source->IsList()) {
        const FileSet entries = CurrentEntries(document, 0, {FileSetType::Fax, source->Path()}, copies);
        // A path names one file, and the pages of a converted item may now lie in several.
        if (entries.size() != 1)
            return 0;
        // The path goes with its terminating zero.
        QByteArray name = PathToNative(entries.front().name);
        name.append('\0');
        return MakeGlobalBlock(AsBytes(name));
    }
    const FileSet items = source->Items();
    FileSet rebuilt;
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (item == 0 && items[item].type == FileSetType::ConverterArgument)
            continue;
        const FileSet entries = CurrentEntries(document, static_cast<int>(item), items[item], copies);
        rebuilt.insert(rebuilt.end(), entries.begin(), entries.end());
    }
    if (rebuilt.empty())
        return 0;
    const std::optional<Bytes> packed = PackFileSet(rebuilt);
    return packed ? MakeGlobalBlock(*packed) : 0;
}

} // namespace kvx
