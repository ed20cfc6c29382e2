/*
 * Turns keys, input-method text and mouse events into caret moves and text changes in the control.
 * ActionOf maps a key to a callable, or to nothing, without running it, so the shortcut check and
 * the key handler agree on which keys belong to the editor. Caret moves meet in MoveCaret, which
 * sets anchor and caret together, while typing and deletion go through Replace with the kind of
 * undo step they make. Positions are offsets in the text; the layout finds them from points and
 * steps.
 */
#include "annot/text/RtfCtl.h"

#include "annot/AnnotView.h"
#include "platform/gdi/DC.h"
#include "platform/memory/Windows1252.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Wnd.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace kvx {
namespace {

/// The keys that move the caret by a step, and those that drag the selection along.
struct StepKeys {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey extend;
    CaretStep step;
};

constexpr std::array<StepKeys, 8> StepKeyTable{{
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, CaretStep::PreviousChar},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CaretStep::NextChar},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, CaretStep::PreviousWord},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, CaretStep::NextWord},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, CaretStep::LineStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, CaretStep::LineEnd},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, CaretStep::TextStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, CaretStep::TextEnd},
}};

} // namespace

bool CRtfCtl::event(QEvent* event)
{
    // While text is being edited, its keys mean what they do in any editor, whatever the menus use them for.
    if (event->type() == QEvent::ShortcutOverride && ActionOf(*static_cast<QKeyEvent*>(event))) {
        // Qt sends an accepted override on as an ordinary key press instead of firing the
        // shortcut. The action is only looked up here; keyPressEvent runs it.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Qt asks this before it hands Tab to keyPressEvent; true would end the key's journey here.
bool CRtfCtl::focusNextPrevChild(bool)
{
    return false; // Tab is a key like any other here.
}

void CRtfCtl::keyPressEvent(QKeyEvent* event)
{
    const KeyAction action = ActionOf(*event);
    // A key without an action stays unaccepted, so Qt offers it to the parent widget.
    event->setAccepted(action != nullptr);
    if (!action)
        return;
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // The view gets the first say on Tab. When it returns true the key is used up and no tab
    // character is typed. Backward is Backtab, or Tab with Shift.
    if (tab && m_view.OnFieldTab(event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier)))
        return;
    action();
    KeepCaretInSight();
}

// Looks in the caret table first, then among the standard editing keys, and last among plain keys.
// The callable keeps its own copies of the step or text, so it doesn't depend on the event.
CRtfCtl::KeyAction CRtfCtl::ActionOf(const QKeyEvent& key)
{
    for (const StepKeys& keys : StepKeyTable) {
        if (const bool extend = key.matches(keys.extend); extend || key.matches(keys.move))
            return [this, step = keys.step, extend] { StepCaret(step, extend); };
    }

    const std::pair<QKeySequence::StandardKey, KeyAction> standardKeys[] = {
        {QKeySequence::SelectAll, [this] { SetSel(0, -1); }},
        {QKeySequence::Cut, [this] { Cut(); }},
        {QKeySequence::Copy, [this] { Copy(); }},
        {QKeySequence::Paste, [this] { Paste(); }},
        {QKeySequence::Undo, [this] { Undo(); }},
        {QKeySequence::Redo, [this] { Redo(); }},
        {QKeySequence::DeleteStartOfWord, [this] { DeleteTo(CaretStep::PreviousWord); }},
        {QKeySequence::DeleteEndOfWord, [this] { DeleteTo(CaretStep::NextWord); }},
    };
    for (const auto& [sequence, action] : standardKeys) {
        if (key.matches(sequence))
            return action;
    }

    // A combination with Ctrl, Alt or Meta that matched nothing above is no text: Ctrl+B yields no
    // action here and stays free for a menu.
    const bool command = key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return command ? nullptr : PlainActionOf(key);
}

CRtfCtl::KeyAction CRtfCtl::PlainActionOf(const QKeyEvent& key)
{
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Up:
        return [this, shift] { StepCaretByLine(-1, shift); };
    case Qt::Key_Down:
        return [this, shift] { StepCaretByLine(+1, shift); };
    case Qt::Key_Backspace:
        return [this] { DeleteTo(CaretStep::PreviousChar); };
    case Qt::Key_Delete:
        return [this] { DeleteTo(CaretStep::NextChar); };
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A line break is an undo step of its own, so it ends the run of typing before it. A tab
        // goes through Type and can join that run.
        return [this] { Replace(GetSel(), QStringLiteral("\r\n"), CTextBuffer::History::Step); };
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return [this] { Type(QStringLiteral("\t")); };
    default:
        // Keys without text, such as F5, and those whose text is a control character, such as
        // Escape, are left to others.
        if (key.text().isEmpty() || key.text().front().category() == QChar::Other_Control)
            return nullptr;
        return [this, text = key.text()] { Type(text); };
    }
}

void CRtfCtl::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text enters the buffer; an event that merely updates the composition changes
    // nothing.
    if (event->commitString().isEmpty())
        return;
    if (event->replacementLength() > 0) {
        // The start is relative to the caret: with the caret at 10, a start of -3 and a length of
        // 3 select 7 to 10. Type then replaces that selection, so selecting must come first.
        const int start = m_buffer.GetCaret() + event->replacementStart();
        m_buffer.Select(start, start + event->replacementLength());
    }
    Type(event->commitString());
    KeepCaretInSight();
}

QVariant CRtfCtl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImCursorRectangle:
        return GetCaretWidgetRect();
    // The whole text is reported, so the caret and anchor below can be given as plain offsets in
    // it.
    case Qt::ImSurroundingText:
        return GetText();
    case Qt::ImCursorPosition:
        return m_buffer.GetCaret();
    case Qt::ImAnchorPosition:
        return m_buffer.GetAnchor();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void CRtfCtl::Type(const QString& text)
{
    // Composed form is tested because that is what gets stored: "e" with a combining acute passes
    // as "é". If a single character doesn't fit, the entire string is refused with a beep.
    if (FitsWindows1252(text.normalized(QString::NormalizationForm_C)))
        Replace(GetSel(), text, CTextBuffer::History::Typing);
    else
        MessageBeep();
}

void CRtfCtl::DeleteTo(CaretStep step)
{
    TextRange range = GetSel();
    // An existing selection is deleted as it is, whatever the step. Otherwise the range runs
    // between the caret and the step's target, in order: from 5, PreviousChar to 4 gives 4 to 5.
    if (range.IsEmpty()) {
        const int other = m_layout.Step(range.start, step);
        range = {std::min(range.start, other), std::max(range.start, other)};
    }
    Replace(range, {}, CTextBuffer::History::Step);
}

void CRtfCtl::StepCaret(CaretStep step, bool extend)
{
    const TextRange selection = GetSel();
    // Without extending, a character step only collapses a selection: from 3 to 8, left lands on 3
    // and right on 8. Other steps start from the caret.
    const bool collapses = !extend && !selection.IsEmpty();
    if (collapses && step == CaretStep::PreviousChar)
        MoveCaret(selection.start, false);
    else if (collapses && step == CaretStep::NextChar)
        MoveCaret(selection.end, false);
    else
        MoveCaret(m_layout.Step(m_buffer.GetCaret(), step), extend);
}

void CRtfCtl::StepCaretByLine(int direction, bool extend)
{
    const CRect caret = m_layout.GetCaretRect(m_buffer.GetCaret());
    // Up and Down aim at a remembered x, or at the caret's own if there is none. The point lies
    // just above or just below the caret's line.
    const int x = m_columnX.value_or(caret.left);
    MoveCaret(m_layout.PositionAt({x, direction < 0 ? caret.top - 1 : caret.bottom}), extend);
    // Stored after the move, with the x aimed at and not the one reached, so passing through a
    // short line doesn't lose the column.
    m_columnX = x;
}

void CRtfCtl::MoveCaret(int position, bool extend)
{
    SetSel(extend ? m_buffer.GetAnchor() : position, position);
}

// `point` is in device pixels, counted from the top left corner of the text.
void CRtfCtl::PlaceCaret(CPoint point)
{
    MoveCaret(PositionAt(point), false);
}

// The left button is the control's. The others go on to the view, for its context menu.

void CRtfCtl::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
    if (event->isAccepted())
        MoveCaret(PositionAt(*event), event->modifiers().testFlag(Qt::ShiftModifier));
}

void CRtfCtl::mouseMoveEvent(QMouseEvent* event)
{
    // A drag extends from the anchor that the press set. After a double click it is ignored until
    // the button is released, or a slight movement would spoil the picked word.
    if (event->buttons().testFlag(Qt::LeftButton) && !m_wordPicked)
        MoveCaret(PositionAt(*event), true);
}

void CRtfCtl::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
    m_wordPicked = false;
}

void CRtfCtl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
    if (!event->isAccepted())
        return;
    const TextRange word = m_layout.WordAt(PositionAt(*event));
    SetSel(word.start, word.end);
    m_wordPicked = true;
}

int CRtfCtl::PositionAt(CPoint pixel) const
{
    // This context serves only to convert the pixel to layout units with the control's mapping.
    CDC dc;
    MapToLayout(dc);
    return m_layout.PositionAt(dc.DPtoLP(pixel));
}

int CRtfCtl::PositionAt(const QMouseEvent& mouse) const
{
    // Qt reports the mouse in device-independent units, so the position is scaled to pixels before
    // the text's corner is taken off.
    const CPoint pixel = DevicePixelAt(mouse.position(), devicePixelRatio());
    return PositionAt(CPoint{} + (pixel - GetTextCorner()));
}

} // namespace kvx
