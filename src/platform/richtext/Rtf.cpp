/*
 * Recognises rich text by its opening bytes, puts the characters found outside control words in at
 * a cursor, and writes a document's text as one group.
 */
#include "platform/richtext/Rtf.h"

#include <QTextCursor>
#include <QTextDocument>

namespace kvx {

bool IsRtf(ByteSpan bytes)
{
    return AsChars(bytes).startsWith("{\\rtf");
}

void InsertRtf(QTextCursor& cursor, ByteSpan bytes)
{
    // Text outside control words, until the reader of formats takes this place.
    QString text;
    int depth = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        else if (c == '\\') {
            // The inner loop stops on the word's last letter, so the outer increment moves on to
            // the character after it.
            while (i + 1 < bytes.size() && std::isalpha(bytes[i + 1]))
                ++i;
        } else if (c != '\r' && c != '\n' && depth > 0)
            text += QChar::fromLatin1(c);
    }
    cursor.insertText(text);
}

QByteArray WriteRtf(const QTextDocument& document)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252 ";
    out += document.toPlainText().toLatin1();
    out += "}";
    return out;
}

} // namespace kvx
