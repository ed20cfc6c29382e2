#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

namespace kvx {

/// Decodes stored text, one character for each byte. Encoding the result gives the same bytes back, whatever they are.
QString FromWindows1252(ByteSpan bytes);

/// Encodes text for storing, with no terminating zero. A character that the code page lacks becomes '?'.
Bytes ToWindows1252(QStringView text);

/// Whether ToWindows1252() keeps every character.
bool FitsWindows1252(QStringView text);

/// Ends every line with CR LF, as stored text does.
QString ToCrLf(QString text);

/// Ends every line with LF, as Qt's editors do.
QString FromCrLf(QString text);

} // namespace kvx
