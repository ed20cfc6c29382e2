/*
 * Edits the text of a box: a buffer holds text, selection and undo steps, and a layout is rebuilt
 * from it when text, format or size changes. Changes made through the editing methods end in
 * OnEdited, which lays out again, emits the signals, scrolls and then tells the view through
 * OnCaretMoved. The Load methods and SetFormatRect only lay out, so the owner can set up the
 * control without an edit being reported.
 */
#include "annot/text/RtfCtl.h"

#include "annot/AnnotView.h"
#include "platform/memory/Windows1252.h"
#include "platform/window/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <utility>

namespace kvx {

// The layout is initialised from m_format, so m_format must stay declared before m_layout in the
// class.
CRtfCtl::CRtfCtl(IAnnotView& view) : QWidget(view.GetPageWindow()), m_view(view), m_layout({}, m_format.Layout(), 0)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setCursor(Qt::IBeamCursor);
    hide();
}

void CRtfCtl::LoadText(const QString& text)
{
    m_buffer = CTextBuffer(text);
    Relayout();
}

void CRtfCtl::LoadFormat(const TextFormat& format)
{
    if (std::exchange(m_format, format) != format)
        Relayout();
}

void CRtfCtl::SetFormatRect(const CRect& rect)
{
    if (std::exchange(m_formatSize, rect.Size()) != rect.Size())
        Relayout();
}

CSize CRtfCtl::GetTextExtent() const
{
    if (!m_room)
        return m_layout.GetExtent();

    // However little text or room there is, one letter fits.
    const int letterWidth = m_format.PageFont().height;
    const int lineHeight = m_layout.GetCaretRect(0).Height();
    // Measured afresh, because m_layout is wrapped at the format rectangle's width and not the
    // room's. With a room of 10 by 5, a letter of 20 and a line of 24, the result is at least 20
    // wide and at most 24 high.
    const CSize needed = CTextLayout::Measure(GetText(), m_format.Layout(), std::max(m_room->cx, letterWidth));
    return {std::max(needed.cx, letterWidth), std::min(needed.cy, std::max(m_room->cy, lineHeight))};
}

void CRtfCtl::SetSel(int start, int end, bool noScroll)
{
    // A negative start overrides the end given, while 0 and -1 select the whole text.
    if (start < 0)
        start = end = m_buffer.GetCaret();
    m_buffer.Select(start, end < 0 ? static_cast<int>(GetText().size()) : end);
    if (!noScroll)
        ScrollToCaret();
    OnCaretMoved();
}

void CRtfCtl::ReplaceSel(const QString& text)
{
    Replace(GetSel(), text, CTextBuffer::History::Forget);
}

void CRtfCtl::Cut()
{
    Copy();
    Clear();
}

void CRtfCtl::Copy() const
{
    if (!GetSel().IsEmpty())
        QGuiApplication::clipboard()->setText(FromCrLf(m_buffer.GetSelectedText()));
}

void CRtfCtl::Paste()
{
    // An empty clipboard leaves the selection alone instead of deleting it.
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        Replace(GetSel(), text, CTextBuffer::History::Step);
}

void CRtfCtl::Clear()
{
    Replace(GetSel(), {}, CTextBuffer::History::Step);
}

void CRtfCtl::Undo()
{
    if (m_buffer.Undo())
        OnEdited();
}

void CRtfCtl::Redo()
{
    if (m_buffer.Redo())
        OnEdited();
}

void CRtfCtl::SetCharFormat(const TextFormat& format)
{
    if (std::exchange(m_format, format) != format)
        OnEdited();
}

bool CRtfCtl::HasStyle(TextStyle style) const
{
    switch (style) {
    case TextStyle::Bold:
        return m_format.bold;
    case TextStyle::Italic:
        return m_format.italic;
    case TextStyle::Underline:
        return m_format.underline;
    case TextStyle::Left:
        return !HasStyle(TextStyle::Centre) && !HasStyle(TextStyle::Right);
    case TextStyle::Centre:
        return m_format.justify == Alignment::Centre;
    case TextStyle::Right:
        return m_format.justify == Alignment::Right;
    case TextStyle::WhiteText:
        return m_format.color == TextColor::White;
    }
    return false;
}

void CRtfCtl::Replace(TextRange range, const QString& text, CTextBuffer::History history)
{
    // The texts are compared, so replacing "a" with "a" updates the caret but does not count as an
    // edit.
    const QString before = GetText();
    if (!m_buffer.Replace(range, text, history))
        MessageBeep();
    if (GetText() != before)
        OnEdited();
    else
        OnCaretMoved();
}

void CRtfCtl::OnEdited()
{
    // GetTextExtent and ScrollToCaret read the layout, so it is rebuilt first.
    Relayout();
    Q_EMIT Edited();
    if (m_room && GetTextExtent() != m_formatSize)
        Q_EMIT ExtentChanged();
    ScrollToCaret();
    OnCaretMoved();
}

void CRtfCtl::OnCaretMoved()
{
    m_columnX.reset();
    RestartBlinking();
    update();
    updateMicroFocus();
    m_view.OnRtfChange();
}

void CRtfCtl::Relayout()
{
    m_layout = CTextLayout(GetText(), m_format.Layout(), m_formatSize.cx);
    // A shorter text may leave the old scroll too deep: with 100 units of text in a box of 60, a
    // scroll of 55 becomes 40.
    m_scrollTop = std::min(m_scrollTop, std::max(0, m_layout.GetExtent().cy - m_formatSize.cy));
    update();
}

} // namespace kvx
