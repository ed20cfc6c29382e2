#pragma once

#include <QString>

namespace kvx {

/// A field that a cover page can have filled in.
struct FieldToken {
    QString label; ///< Such as "Pages : ".
    QString token; ///< Such as "@N".
    int width = 0; ///< The most characters that the field holds.
};

/// The id of the first field; the others follow it.
inline constexpr int FirstFieldTokenId = 12289;

/// The field with this id, from FirstFieldTokenId on; empty texts and width 0 for an id that has none.
FieldToken LookupFieldToken(int id);

} // namespace kvx
