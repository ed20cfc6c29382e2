#pragma once

#include <QString>

namespace kvx {

/// A field that a cover page can have filled in.
struct FieldToken {
    QString label; ///< Such as "Pages : ".
    QString token; ///< Such as "@N".
    int width = 0; ///< The most characters that the field holds.
};

/// The field with this id, from 12289 to 12311; empty texts and width 0 for any other.
FieldToken LookupFieldToken(int id);

} // namespace kvx
