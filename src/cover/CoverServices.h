#pragma once

#include "cover/CoverData.h"

#include <kvxview/Cover.h>

#include <QString>

#include <optional>

// What the host asks of a cover without a window: its fields, its first field, and filling it in. None of it needs an
// application object or a display.
namespace kvx {

class CCVPFile;

/// Opens the cover for reading when its header is a cover's and gives it a size; closes it otherwise.
[[nodiscard]] bool OpenReadableCover(CCVPFile& cover);

/// The fill boxes of the cover, those in groups included; 0 when it cannot be read.
[[nodiscard]] int CountCoverFields(const QString& coverPath);

/// Whether a text of the cover holds a field token, in groups too; false when it cannot be read.
[[nodiscard]] bool CoverHasFieldTokens(const QString& coverPath);

/// How the host may offer the cover's first field in a dialog of its own.
struct FirstFieldAttributes {
    /// (0, 0, width, height) in page pixels.
    KvxRect rect{};
    KvxLogFont font{};
    /// As stored.
    QString text;
};

/// The first field: the one with the lowest field number below 255 outside groups. Nothing when the cover cannot be
/// read or has no such field.
[[nodiscard]] std::optional<FirstFieldAttributes> DescribeFirstField(const QString& coverPath);

/// What filling a cover in with no window takes.
struct InvisibleFill {
    QString coverPath;
    /// Empty for none.
    QString inputDataPath;
    QString outputDataPath;
    const CTokenTable* table = nullptr;
    /// Goes to the first field; dropped when there is none.
    std::optional<QString> firstFieldText;
};

/// Fills the cover in and writes the output data file, telling the user when it cannot be written. A cover that cannot
/// be read, or has no fields, gives a data file that names the cover alone. Returns whether the filled texts hold field
/// tokens.
[[nodiscard]] bool FillCoverInvisibly(const InvisibleFill& fill);

} // namespace kvx
