#pragma once

#include "support/FileSet.h"
#include "support/TempFile.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kvx {

/// Turns the items of a file-set list that are neither page files nor texts into pages.
class IItemConverter {
public:
    virtual ~IItemConverter() = default;

    /// Fresh page files of one page each, in order; none for an item that cannot be converted. They get deleted, so
    /// the item itself is never among them. `prefix` is the list's latest converter argument, if any.
    [[nodiscard]] virtual std::vector<TempFile> Convert(const QString& prefix, const FileSetItem& item,
                                                        const QString& dataDirectory) = 0;
};

/// The file of an item: a bare name that is not found is looked for in the data directory.
[[nodiscard]] QString FindItemFile(const QString& item, const QString& dataDirectory);

/// Converts page files and pictures. A bare name that is not found is looked for in the data directory.
class CPictureConverter : public IItemConverter {
public:
    [[nodiscard]] std::vector<TempFile> Convert(const QString& prefix, const FileSetItem& item,
                                                const QString& dataDirectory) override;
};

/// Makes the converter of each new fax document. Those below the module know only pictures, so it gives them one
/// that knows more.
using ItemConverterMaker = std::function<std::unique_ptr<IItemConverter>()>;
void SetFaxItemConverter(ItemConverterMaker make);
/// A CPictureConverter until SetFaxItemConverter() has been called.
[[nodiscard]] std::unique_ptr<IItemConverter> MakeFaxItemConverter();

} // namespace kvx
