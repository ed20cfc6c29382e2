/*
 * Gives a spelling check one interface to several kinds of text widget. SpellTextOf picks the
 * adapter by the widget's class, and the check then reads the text, selects a range and replaces
 * it through ISpellText. The adapters do not own their widget and hold it through a QPointer, so
 * they turn inert when it is destroyed.
 */
#include "spell/SpellText.h"

#include "annot/text/RtfCtl.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace kvx {
namespace {

template <class Editor>
class CAdapter : public ISpellText {
public:
    // The QPointer becomes null when the widget is destroyed, so methods that use it test it
    // first.
    explicit CAdapter(Editor& editor) : m_widget(&editor) {}

    QWidget* Widget() const override { return m_widget.data(); }

protected:
    QPointer<Editor> m_widget;
};

class CTextControlText final : public CAdapter<CRtfCtl> {
public:
    using CAdapter::CAdapter;

    QString Text() const override { return m_widget ? m_widget->GetText() : QString(); }
    TextRange Selection() const override { return m_widget ? m_widget->GetSel() : TextRange{}; }
    void Select(TextRange range) override
    {
        if (m_widget)
            m_widget->SetSel(range.start, range.end, true);
    }
    void ReplaceSelection(const QString& text) override
    {
        if (!m_widget)
            return;
        // Taken before the replacement, which moves the caret.
        const int start = m_widget->GetSel().start;
        m_widget->ReplaceSel(text);
        // The control keeps only what it can store, so the new selection runs to wherever the caret came to rest.
        m_widget->SetSel(start, m_widget->GetSel().end, true);
    }
};

class CLineEditText final : public CAdapter<QLineEdit> {
public:
    using CAdapter::CAdapter;

    QString Text() const override { return m_widget ? m_widget->text() : QString(); }
    TextRange Selection() const override
    {
        if (!m_widget)
            return {};
        // Without a selection, selectionStart() is -1, so the caret position is given as an empty
        // range.
        if (!m_widget->hasSelectedText())
            return {m_widget->cursorPosition(), m_widget->cursorPosition()};
        return {m_widget->selectionStart(), m_widget->selectionEnd()};
    }
    void Select(TextRange range) override
    {
        // QLineEdit takes a start and a length, not an end: the range 4 to 7 becomes (4, 3).
        if (m_widget)
            m_widget->setSelection(range.start, range.Length());
    }
    void ReplaceSelection(const QString& text) override
    {
        if (!m_widget)
            return;
        // Read first, because insert() removes the selection and moves the caret behind the new
        // text.
        const int start = Selection().start;
        m_widget->insert(text);
        m_widget->setSelection(start, static_cast<int>(text.size()));
    }
};

// QPlainTextEdit and QTextEdit share the document and its cursor, but not a base that offers them.
template <class Editor>
class CDocumentText final : public CAdapter<Editor> {
public:
    using CAdapter<Editor>::CAdapter;

    // The base depends on the template parameter, so its members are found only through `this->`.
    QString Text() const override { return this->m_widget ? this->m_widget->toPlainText() : QString(); }
    TextRange Selection() const override
    {
        if (!this->m_widget)
            return {};
        const QTextCursor cursor = this->m_widget->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    void Select(TextRange range) override
    {
        if (!this->m_widget)
            return;
        // A cursor of its own on the document; the editor's visible selection changes only when
        // the cursor is set below.
        QTextCursor cursor(this->m_widget->document());
        // The count includes the final paragraph separator: "abc" counts 4 and the last position
        // is 3. An empty document counts 1, which gives 0, so the clamp range stays valid.
        const int last = cursor.document()->characterCount() - 1;
        cursor.setPosition(std::clamp(range.start, 0, last));
        // KeepAnchor leaves the anchor at the start, so the move to the end makes the selection.
        cursor.setPosition(std::clamp(range.end, 0, last), QTextCursor::KeepAnchor);
        SetCursorWithoutScrolling(cursor);
    }
    void ReplaceSelection(const QString& text) override
    {
        if (!this->m_widget)
            return;
        QTextCursor cursor = this->m_widget->textCursor();
        // insertText() replaces the selection and leaves the cursor behind the new text, so the
        // start is kept to select it again. With start 4 and a text of three units, 4 to 7 is
        // selected.
        const int start = cursor.selectionStart();
        cursor.insertText(text);
        cursor.setPosition(start);
        cursor.setPosition(start + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
        SetCursorWithoutScrolling(cursor);
    }

private:
    // Setting the cursor scrolls it into view, which the check must not do: put the scroll bars back.
    void SetCursorWithoutScrolling(const QTextCursor& cursor)
    {
        QScrollBar* across = this->m_widget->horizontalScrollBar();
        QScrollBar* down = this->m_widget->verticalScrollBar();
        const int x = across->value();
        const int y = down->value();
        this->m_widget->setTextCursor(cursor);
        across->setValue(x);
        down->setValue(y);
    }
};

// Stands in for a live widget that is no known editor. Callers still get its place on the screen,
// with an empty text.
class COtherText final : public CAdapter<QWidget> {
public:
    using CAdapter::CAdapter;

    QString Text() const override { return {}; }
    TextRange Selection() const override { return {}; }
    void Select(TextRange) override {}
    void ReplaceSelection(const QString&) override {}
};

} // namespace

CRect ISpellText::ScreenRect() const
{
    const QWidget* widget = Widget();
    if (!widget)
        return {};
    // Mapping the widget's own origin gives screen coordinates even for a nested child, whose
    // pos() is relative to its parent.
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return CRect::FromSize({corner.x(), corner.y()}, {widget->width(), widget->height()});
}

std::unique_ptr<ISpellText> SpellTextOf(QWidget* widget)
{
    // A host's handle may name a widget that is gone, so it is only compared until it is found among the living.
    if (!widget || !QApplication::allWidgets().contains(widget))
        return nullptr;
    // qobject_cast also accepts derived classes, so a subclass of a Qt editor gets that editor's
    // adapter. The plain QWidget adapter comes last because it would fit them all.
    if (auto* control = qobject_cast<CRtfCtl*>(widget))
        return std::make_unique<CTextControlText>(*control);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return std::make_unique<CLineEditText>(*line);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return std::make_unique<CDocumentText<QPlainTextEdit>>(*plain);
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return std::make_unique<CDocumentText<QTextEdit>>(*rich);
    return std::make_unique<COtherText>(*widget);
}

} // namespace kvx
