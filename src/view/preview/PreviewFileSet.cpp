#include "view/preview/PreviewFileSet.h"

#include "doc/fax/Group3Doc.h"
#include "platform/memory/GlobalBlock.h"
#include "support/PathOrList.h"

#include <kvxview/GlobalMemory.h>

namespace kvx {
namespace {

/// The name under which the pages of an item are now to be found; the item's own when it has no page of its own.
QString CurrentName(const CGroup3Doc& document, int item, const QString& original)
{
    for (const auto& basePage : document.GetPageList()) {
        const auto* page = dynamic_cast<const CPage*>(basePage.get());
        // A converted page lives in a temporary file, which is gone once the preview is; the host sends its source.
        if (page && page->GetSourceItem() == item && !page->IsConverted())
            return page->GetFileName();
    }
    return original;
}

} // namespace

HGLOBAL RebuildPreviewFileSet(const CGroup3Doc& document, HGLOBAL hostList)
{
    const std::optional<PathOrList> source = PathOrList::FromBlock(hostList);
    if (!source)
        return 0;
    // A block that holds one path is answered in kind, with the path that the pages now have.
    if (!source->IsList()) {
        const QByteArray name = CurrentName(document, 0, source->Path()).toLocal8Bit();
        return MakeGlobalBlock(ByteSpan(reinterpret_cast<const std::uint8_t*>(name.constData()),
                                        static_cast<std::size_t>(name.size()) + 1));
    }
    const FileSet items = source->Items();
    FileSet rebuilt;
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (item == 0 && items[item].type == FileSetType::ConverterArgument)
            continue;
        rebuilt.push_back({items[item].type, CurrentName(document, static_cast<int>(item), items[item].name)});
    }
    if (rebuilt.empty())
        return 0;
    const QByteArray first = rebuilt.front().name.toLocal8Bit();
    const HGLOBAL list = FSHandleCreate(first.constData(), static_cast<WORD>(rebuilt.front().type));
    for (std::size_t index = 1; list && index < rebuilt.size(); ++index) {
        const QByteArray name = rebuilt[index].name.toLocal8Bit();
        if (!FSHandleAdd(list, name.constData(), static_cast<WORD>(rebuilt[index].type))) {
            FSHandleDelete(list);
            return 0;
        }
    }
    return list;
}

} // namespace kvx
