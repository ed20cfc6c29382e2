#pragma once

#include "doc/fax/ItemConverter.h"

namespace kvx {

/// Gives a cover fill data file its rasterised page, with no token table, and a picture its picture's page.
///
/// An item is taken for a data file when it is listed as a cover, or when its file begins as one does.
class CCoverDataConverter : public IItemConverter {
public:
    [[nodiscard]] std::vector<TempFile> Convert(const QString& prefix, const FileSetItem& item,
                                                const QString& dataDirectory) override;
};

} // namespace kvx
