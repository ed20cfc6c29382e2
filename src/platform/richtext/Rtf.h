#pragma once

#include "platform/memory/Bytes.h"

#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace kvx {

/// Whether the bytes begin as rich text does, with "{\rtf".
[[nodiscard]] bool IsRtf(ByteSpan bytes);

/// Inserts the rich text at the cursor, with its paragraph and character formats. Nothing fails: words this reader
/// does not know are skipped, and damaged text ends where it ends.
void InsertRtf(QTextCursor& cursor, ByteSpan bytes);

/// The whole document as rich text, in Windows-1252 with every other character as a Unicode escape.
[[nodiscard]] QByteArray WriteRtf(const QTextDocument& document);

} // namespace kvx
