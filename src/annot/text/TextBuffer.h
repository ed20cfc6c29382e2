#pragma once

#include "platform/gdi/TextLayout.h"

#include <QString>

#include <vector>

namespace kvx {

/// The most characters that typing and pasting put in a box: an archive counts them, and their terminator, in 16 bits.
inline constexpr int MaxTextLength = 0xFFFE;

/// `text` as a box stores it: lines end in CR LF, invisible characters other than the tab are dropped, and a
/// character that the stored character set lacks becomes "?". So the editor shows only what a save will keep.
[[nodiscard]] QString ToStorableText(const QString& text);

/// A text being edited, with its selection and its undo history.
class CTextBuffer {
public:
    /// How a change enters the history.
    enum class History {
        Step,   ///< As an undo step of its own.
        Typing, ///< As one step with the characters typed just before it.
        Forget, ///< Not at all, and earlier steps are dropped.
    };

    explicit CTextBuffer(QString text = {});

    [[nodiscard]] const QString& GetText() const { return m_text; }
    [[nodiscard]] QString GetSelectedText() const;
    [[nodiscard]] TextRange GetSelection() const;
    /// The end of the selection that stays while it is extended.
    [[nodiscard]] int GetAnchor() const { return m_anchor; }
    [[nodiscard]] int GetCaret() const { return m_caret; }

    /// Positions outside the text, or between CR and LF, move to the nearest valid one.
    void Select(int anchor, int caret);
    /// Puts `text` in place of `range` and the caret behind it. False when it had to be cut to MaxTextLength.
    [[nodiscard]] bool Replace(TextRange range, const QString& text, History history);

    [[nodiscard]] bool CanUndo() const { return !m_done.empty(); }
    /// Both select the text that comes back, and return false when there is no step to take.
    bool Undo() { return Revert(m_done, m_undone); }
    bool Redo() { return Revert(m_undone, m_done); }

private:
    /// `range` of the present text took the place of `replaced`.
    struct Change {
        TextRange range;
        QString replaced;
    };

    [[nodiscard]] int ValidPosition(int position) const;
    Change Apply(TextRange range, const QString& text);
    void Record(Change change, History history);
    bool Revert(std::vector<Change>& from, std::vector<Change>& to);

    QString m_text;
    int m_anchor = 0;
    int m_caret = 0;
    std::vector<Change> m_done;
    std::vector<Change> m_undone;
    bool m_typing = false; ///< The last change was typed and the caret has not moved since.
};

} // namespace kvx
