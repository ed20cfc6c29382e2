#pragma once

#include "annot/text/TextBuffer.h"
#include "annot/text/TextFormat.h"
#include "platform/Geometry.h"
#include "platform/gdi/TextLayout.h"

#include <QBasicTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace kvx {

class CDC;
class IAnnotView;

/// What CRtfCtl::HasStyle can be asked.
enum class TextStyle { Bold = 1, Italic, Underline, Left, Centre, Right, WhiteText };

/// The window in which the text of a box is edited in place, as a child of the view.
///
/// It lays its text out in page units and scales the result, so its lines are those of the box at every zoom.
/// Positions are offsets in GetText(), where CR, LF and TAB count like any character. The format applies to the
/// whole text. Changes of text, selection and format are reported to the view's OnRtfChange.
class CRtfCtl : public QWidget {
    Q_OBJECT

public:
    /// Starts hidden.
    explicit CRtfCtl(IAnnotView& view);

    // Set by the box that owns the control. None of these counts as an edit.

    /// Takes another text and forgets the undo history.
    void LoadText(const QString& text);
    void LoadFormat(const TextFormat& format);
    /// The rectangle, in page units, within which the text is laid out. Only its size matters.
    void SetFormatRect(const CRect& rect);
    /// With a `room`, in page units, each edit is followed by ExtentChanged if the text needs another size.
    void SetBounds(std::optional<CSize> room) { m_room = room; }
    /// The zoom: left and top are an extent in page units, right and bottom the same in pixels.
    void SetZoomExtents(const CRect& extents);
    /// Covers a rectangle of the view's client area, in device pixels.
    void MoveWindow(const CRect& clientRect);

    // Text and selection

    [[nodiscard]] const QString& GetText() const { return m_buffer.GetText(); }
    /// The size in page units that the text needs: wrapped at the room's width and no higher than the room, if
    /// there is one.
    [[nodiscard]] CSize GetTextExtent() const;
    [[nodiscard]] TextRange GetSel() const { return m_buffer.GetSelection(); }
    /// The caret goes to `end`, which stands for the text's end when negative. A negative `start` deselects.
    void SetSel(int start, int end, bool noScroll = false);
    /// Cannot be undone, and ends the undo history.
    void ReplaceSel(const QString& text);
    /// Puts the caret at a point given in device pixels from the text's top left corner.
    void PlaceCaret(CPoint point);

    void Cut();
    void Copy() const;
    void Paste();
    /// Deletes the selected text.
    void Clear();
    [[nodiscard]] bool CanUndo() const { return m_buffer.CanUndo(); }
    void Undo();

    // Format

    [[nodiscard]] const TextFormat& GetCharFormat() const { return m_format; }
    void SetCharFormat(const TextFormat& format);
    [[nodiscard]] bool HasStyle(TextStyle style) const;
    [[nodiscard]] const QString& GetFaceName() const { return m_format.faceName; }
    [[nodiscard]] std::uint16_t GetPointSize() const { return m_format.pointSize; }

    void SetBold() { SetCharFormat(m_format.With(&TextFormat::bold, true)); }
    void ClearBold() { SetCharFormat(m_format.With(&TextFormat::bold, false)); }
    void SetItalic() { SetCharFormat(m_format.With(&TextFormat::italic, true)); }
    void ClearItalic() { SetCharFormat(m_format.With(&TextFormat::italic, false)); }
    void SetUnderline() { SetCharFormat(m_format.With(&TextFormat::underline, true)); }
    void ClearUnderline() { SetCharFormat(m_format.With(&TextFormat::underline, false)); }
    void SetFaceName(const QString& face) { SetCharFormat(m_format.With(&TextFormat::faceName, face)); }
    void SetPointSize(std::uint16_t points) { SetCharFormat(m_format.With(&TextFormat::pointSize, points)); }
    void AlignLeft() { SetCharFormat(m_format.With(&TextFormat::justify, Alignment::Left)); }
    void AlignCenter() { SetCharFormat(m_format.With(&TextFormat::justify, Alignment::Centre)); }
    void AlignRight() { SetCharFormat(m_format.With(&TextFormat::justify, Alignment::Right)); }
    /// White text is edited on black, and black text on white.
    void SetWhiteText() { SetCharFormat(m_format.With(&TextFormat::color, TextColor::White)); }
    void SetBlackText() { SetCharFormat(m_format.With(&TextFormat::color, TextColor::Black)); }

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    /// The text or its format has been changed through the control.
    void Edited();
    /// GetTextExtent() no longer matches the format rectangle.
    void ExtentChanged();
    /// The control has scrolled the view after the caret, and must be placed again.
    void ViewScrolled();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Editing
    void Replace(TextRange range, const QString& text, CTextBuffer::History history);
    void Redo();
    void OnEdited();
    void OnCaretMoved();
    void Relayout();

    // Keys and mouse
    using KeyAction = std::function<void()>;
    /// What the control does for a key; null for a key that it leaves to the view.
    [[nodiscard]] KeyAction ActionOf(const QKeyEvent& key);
    [[nodiscard]] KeyAction PlainActionOf(const QKeyEvent& key);
    void Type(const QString& text);
    void StepCaret(CaretStep step, bool extend);
    void StepCaretByLine(int direction, bool extend);
    void DeleteTo(CaretStep step);
    void MoveCaret(int position, bool extend);
    [[nodiscard]] int PositionAt(CPoint pixel) const;
    [[nodiscard]] int PositionAt(const QMouseEvent& mouse) const;

    // Display
    /// Makes the context's logical units those of the layout; `corner` is the device's pixel at the text's top left.
    void MapToLayout(CDC& dc, CPoint corner = {}) const;
    /// The pixel of this window at the text's top left corner, which may lie between two of the widget's points.
    [[nodiscard]] CPoint GetTextCorner() const;
    /// In pixels from the text's top left corner.
    [[nodiscard]] CRect GetCaretPixels() const;
    [[nodiscard]] QRect GetCaretWidgetRect() const;
    void ScrollToCaret();
    void KeepCaretInSight();
    void RestartBlinking();
    void DrawContents(CDC& dc) const;

    IAnnotView& m_view;
    CTextBuffer m_buffer;
    TextFormat m_format;
    CSize m_formatSize;
    std::optional<CSize> m_room;
    CTextLayout m_layout;

    CRect m_zoomExtents{1, 1, 1, 1};
    CRect m_clientRect;
    int m_scrollTop = 0;          ///< How much of a text too long for its box lies above it, in page units.
    std::optional<int> m_columnX; ///< Where the caret was when it began moving from line to line.
    bool m_wordPicked = false;    ///< The button is still down from a double click.
    QBasicTimer m_blinkTimer;
    bool m_caretShown = false;
};

} // namespace kvx
