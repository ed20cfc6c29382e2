#pragma once

#include "platform/memory/Bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QTextCursor;
class QTextDocument;

namespace kvx {

/// Whether the bytes begin as rich text does, with "{\rtf".
[[nodiscard]] bool IsRtf(ByteSpan bytes);

/// Inserts the rich text at the cursor, with its paragraph and character formats. Nothing fails: words this reader
/// does not know are skipped, and damaged text ends where it ends.
void InsertRtf(QTextCursor& cursor, ByteSpan bytes);

/// The pitch (1 fixed, 2 variable) and family (0x10 roman, 0x20 swiss, 0x30 modern) of a face, as a logical font
/// and the font table give them.
[[nodiscard]] std::uint8_t PitchAndFamilyOf(const QString& face);

/// The whole document as rich text, in Windows-1252 with every other character as a Unicode escape.
[[nodiscard]] QByteArray WriteRtf(const QTextDocument& document);

} // namespace kvx
