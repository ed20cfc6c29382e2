#pragma once

#include <QString>

namespace kvx {

/// A field that a cover page can have filled in.
struct FieldToken {
    QString label; ///< Such as "Pages : ".
    QString token; ///< Such as "@N".
    int width = 0; ///< The most characters that the field holds.
};

/// The field that the insert command with this number stands for; empty texts and width 0 for any other number.
FieldToken LookupFieldToken(int id);

} // namespace kvx
