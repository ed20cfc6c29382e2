#pragma once

#include "pagefile/FileKind.h"
#include "support/FileSet.h"
#include "support/TempFile.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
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

/// A page file or a picture converted one page at a time, so that whoever converts a long document can stop between
/// its pages. A bare name that is not found is looked for in the data directory.
class CPictureConversion {
public:
    CPictureConversion(const FileSetItem& item, const QString& dataDirectory);

    /// The pages that the item has; 0 when it is neither a page file nor a picture that can be read.
    [[nodiscard]] int GetPageCount() const { return m_pageCount; }
    /// Page `index` as a fresh page file of one page; nothing when it cannot be read or written.
    [[nodiscard]] std::optional<TempFile> ConvertPage(int index) const;

private:
    QString m_path;
    FileKind m_kind = FileKind::Unknown;
    int m_pageCount = 0;
};

/// Converts page files and pictures, all their pages at once. A bare name that is not found is looked for in the data
/// directory.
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
