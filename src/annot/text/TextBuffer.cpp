/*
 * Holds the edited text with its anchor, caret and undo history. Replace cleans and cuts the new
 * text, applies it and records the change; undo and redo both run through Revert, which swaps a
 * change for its inverse.
 */
#include "annot/text/TextBuffer.h"

#include "platform/memory/Windows1252.h"

#include <algorithm>

namespace kvx {

QString ToStorableText(const QString& text)
{
    // Composing comes first, so that a letter and its accent become one storable character.
    QString cleaned = text.normalized(QString::NormalizationForm_C);
    cleaned.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
    cleaned.removeIf([](QChar c) {
        const bool invisible = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        return invisible && c != u'\r' && c != u'\n' && c != u'\t';
    });
    return FromWindows1252(ToWindows1252(ToCrLf(cleaned)));
}

CTextBuffer::CTextBuffer(QString text) : m_text(std::move(text)) {}

QString CTextBuffer::GetSelectedText() const
{
    const TextRange selection = GetSelection();
    return m_text.sliced(selection.start, selection.Length());
}

TextRange CTextBuffer::GetSelection() const
{
    return {std::min(m_anchor, m_caret), std::max(m_anchor, m_caret)};
}

void CTextBuffer::Select(int anchor, int caret)
{
    m_anchor = ValidPosition(anchor);
    m_caret = ValidPosition(caret);
    m_typing = false;
}

bool CTextBuffer::Replace(TextRange range, const QString& text, History history)
{
    QString inserted = ToStorableText(text);
    // With 65530 characters and 2 of them replaced, room is 65534 - 65528 = 6. It stays at 0 if
    // the text is already too long.
    const qsizetype room = std::max<qsizetype>(0, MaxTextLength - (m_text.size() - range.Length()));
    const bool fits = inserted.size() <= room;
    if (!fits) {
        inserted.truncate(room);
        // The cut may have split a CR LF; a lone CR is dropped.
        if (inserted.endsWith(u'\r'))
            inserted.chop(1);
    }
    if (!range.IsEmpty() || !inserted.isEmpty()) {
        Record(Apply(range, inserted), history);
        m_anchor = m_caret = ValidPosition(range.start + static_cast<int>(inserted.size()));
    }
    return fits;
}

int CTextBuffer::ValidPosition(int position) const
{
    position = std::clamp(position, 0, static_cast<int>(m_text.size()));
    // In "ab\r\ncd", position 3 becomes 2.
    return position > 0 && QStringView(m_text).sliced(position - 1).startsWith(u"\r\n") ? position - 1 : position;
}

CTextBuffer::Change CTextBuffer::Apply(TextRange range, const QString& text)
{
    Change change{{range.start, range.start + static_cast<int>(text.size())}, m_text.mid(range.start, range.Length())};
    m_text.replace(range.start, range.Length(), text);
    return change;
}

void CTextBuffer::Record(Change change, History history)
{
    m_undone.clear();
    // Typing "a" at 5 and "b" at 6 gives one step covering 5 to 7. m_typing implies that m_done
    // has an entry, because Forget and Select clear it.
    if (history == History::Forget)
        m_done.clear();
    else if (history == History::Typing && m_typing && change.range.start == m_done.back().range.end)
        m_done.back().range.end = change.range.end;
    else
        m_done.push_back(std::move(change));
    m_typing = history == History::Typing;
}

bool CTextBuffer::Revert(std::vector<Change>& from, std::vector<Change>& to)
{
    if (from.empty())
        return false;
    // Apply returns the inverse: undoing "abc" typed at 5 removes 5 to 8 and stores "abc" for the
    // empty range at 5.
    to.push_back(Apply(from.back().range, from.back().replaced));
    from.pop_back();
    Select(to.back().range.start, to.back().range.end);
    return true;
}

} // namespace kvx
