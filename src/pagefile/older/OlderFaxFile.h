#pragma once

#include "pagefile/PageResult.h"

#include <QString>

/// \file
/// The older fax file form: a header of 80 bytes, then one page in Group 3 coding up to the end of the file.

namespace kvx {

/// Whether the file has a fax file's extension, and either the older form's tag or a white line where its data begin.
[[nodiscard]] bool IsOlderFaxFile(const QString& path);

/// Replaces the file by a native file of one page with the same coded data. A failure leaves it as it was.
PageResult ConvertOlderFaxFile(const QString& path, int fine);

} // namespace kvx
