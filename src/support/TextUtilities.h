#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

namespace kvx {

/// Whether an at sign is followed by another character. Two at signs stand for one and are no token.
bool ContainsFieldToken(QStringView text);

/// The number that the text's leading digits form, at most 32,767; 0 when there are none.
std::int16_t ParseDecimalNumber(QStringView text);

/// Undoes the scrambling of a text file's bytes, in place, up to the first zero.
void UnscrambleText(MutableByteSpan text);

} // namespace kvx
