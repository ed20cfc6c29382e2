#pragma once

#include "annot/shapes/Box.h"
#include "annot/text/TextFormat.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace kvx {

class CRtfCtl;

/// A box that holds a text in one font, alignment and colour.
///
/// The box draws its text itself and needs a text control only to have it edited. What is changed in the control
/// reaches the box at once, and the other way round, so the box can be saved or copied at any moment.
class CTextBox : public CBox {
public:
    /// The gap between the box's edges and its text.
    static constexpr int TextMargin = 5;

    explicit CTextBox(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                      Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);
    ~CTextBox() override;

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::TextBox; }

    // Text

    /// The text as it is stored: lines end in CR LF.
    [[nodiscard]] const QString& GetText() const { return m_text; }
    [[nodiscard]] int GetTextLength() const { return static_cast<int>(m_text.size()); }
    /// Takes the text as it stands, up to its first zero.
    void SetText(const QString& text);
    /// The size of a box that shows `text` unwrapped in this box's font.
    [[nodiscard]] CSize MeasureText(const QString& text) const;

    // Format

    [[nodiscard]] const TextFormat& GetFormat() const { return m_format; }
    /// A point size of 0 becomes 10.
    void SetFormat(const TextFormat& format);

    [[nodiscard]] bool GetBold() const { return m_format.bold; }
    void SetBold(bool bold) { SetFormat(m_format.With(&TextFormat::bold, bold)); }
    [[nodiscard]] bool GetItalic() const { return m_format.italic; }
    void SetItalic(bool italic) { SetFormat(m_format.With(&TextFormat::italic, italic)); }
    [[nodiscard]] bool GetUnderline() const { return m_format.underline; }
    void SetUnderline(bool underline) { SetFormat(m_format.With(&TextFormat::underline, underline)); }
    [[nodiscard]] Alignment GetJustify() const { return m_format.justify; }
    void SetJustify(Alignment justify) { SetFormat(m_format.With(&TextFormat::justify, justify)); }
    [[nodiscard]] std::uint16_t GetPtSize() const { return m_format.pointSize; }
    void SetPtSize(std::uint16_t points) { SetFormat(m_format.With(&TextFormat::pointSize, points)); }
    [[nodiscard]] TextColor GetTextColor() const { return m_format.color; }
    void SetTextColor(TextColor color) { SetFormat(m_format.With(&TextFormat::color, color)); }
    [[nodiscard]] const QString& GetFaceName() const { return m_format.faceName; }
    void SetFaceName(const QString& face) { SetFormat(m_format.With(&TextFormat::faceName, face)); }

    // Drawing

    /// In the window of its open editor, the box shows a dotted frame in place of its text.
    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    /// A box that is being edited shows no handles.
    void DrawHandles(CDC& dc, CSize handleSize) const override;
    /// Writes the first two characters of `number` at the top left corner, in the context's font and colours.
    void DrawOrderNumber(CDC& dc, const QString& number) const;

    // Editing in place

    /// Shows the text control over the box and gives it the focus. The handles go with the repaint that follows.
    void BeginEdit(IAnnotView& view);
    /// The same, with the caret at a point of the view's client area.
    void BeginEditAt(IAnnotView& view, CPoint clientPoint);
    /// Ends the editing, if any.
    void HideTextControl();
    [[nodiscard]] bool IsEditing() const;

    /// Null until the box has been edited, and again once its view is gone.
    [[nodiscard]] CRtfCtl* GetTextControl() const;
    /// The box's control in `view`, made now, hidden, if need be. Use this to insert text into a box that is only
    /// selected.
    CRtfCtl& CreateTextControl(IAnnotView& view);
    /// Keeps the control, if the box has one in `view`, over the box after a scroll, a zoom or a move.
    void PlaceTextControl(IAnnotView& view);
    /// Where the text lies in the device.
    [[nodiscard]] CRect GetControlDeviceRect(const CDC& dc) const;

    /// With a `room`, in page units, the box follows the size of the text typed in it, as far as the room's right
    /// and bottom edges, until it is given a size by other means. Without, it keeps its size.
    void SetControlBounds(const std::optional<CRect>& room);

protected:
    [[nodiscard]] int GetPropertyStartPage() const override { return 3; }

private:
    static constexpr CSize BothMargins{2 * TextMargin, 2 * TextMargin};

    [[nodiscard]] CRect GetTextRect() const;
    [[nodiscard]] bool HasControlIn(const QWidget* window) const;
    [[nodiscard]] std::optional<CSize> GetRoomForText() const;
    void OnRtfEdited();
    void OnRtfExpanded(IAnnotView& view);
    void DestroyTextControl();

    /// Present while the box follows the size of its text.
    struct Growth {
        CRect room;
        CSize boxSize; ///< As the box last left it; another size is the user's.
    };

    QString m_text;
    TextFormat m_format;
    std::optional<Growth> m_growth;
    QPointer<CRtfCtl> m_control;
};

} // namespace kvx
