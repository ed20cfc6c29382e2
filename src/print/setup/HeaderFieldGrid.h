#pragma once

#include "platform/gdi/Font.h"
#include "platform/window/Message.h"
#include "platform/window/Wnd.h"
#include "print/setup/HeaderFieldItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kvx {

class CHeaderFieldEdit;

/// Which button went down on a header field grid.
enum class FieldButton : std::uint32_t { Left = 1, Right = 2 };

/// To a header field grid's parent: the button, and the id of the field it went down on, 0 for none.
/// The left button is told only while editing is on; the right one always.
inline constexpr Message<FieldButton, std::uint32_t> WM_HEADERFIELDCLICK{WM_USER + 1};

/// To a header field grid's parent, posted: every move over the grid, with the keys that were down and the point in
/// the parent's coordinates (device pixels of a CWnd, Qt's pixels of any other widget).
inline constexpr Message<MouseKeys, CPoint> WM_MOUSEMOVE{0x0200};

/// The style bits of a header field grid. The first frame bit present, in the order NoFrame, DoubleFrame,
/// SunkenFrame, RaisedFrame, chooses the frame.
namespace HeaderGridOption {
inline constexpr std::uint32_t NoFrame = 0x0001;
inline constexpr std::uint32_t RaisedFrame = 0x0002;
/// A raised frame with a sunken one inside.
inline constexpr std::uint32_t DoubleFrame = 0x0004;
/// A sunken frame, inset by the frame width.
inline constexpr std::uint32_t SunkenFrame = 0x0008;
/// Value cells drawn sunken, and the current field marked by a filled highlight.
inline constexpr std::uint32_t SunkenValues = 0x0100;
inline constexpr std::uint32_t ColumnSeparators = 0x0200;
} // namespace HeaderGridOption

/// How the current field is shown while editing is on. The first mark after editing is switched on chooses between
/// a focus rectangle and a filled highlight.
enum class FieldEditState { Off, On, FocusMark, FilledMark };

/// A control that shows labelled fields in the cells of a grid of columns and rows, with 3D bevels, and lets the user
/// retype a value in place: a double click on an editable field opens an empty editor over its value.
///
/// Fields fill column 0 from the top, then column 1, and so on; those beyond the last cell are not shown.
class CHeaderFieldGrid : public CWnd {
    Q_OBJECT

public:
    CHeaderFieldGrid();
    ~CHeaderFieldGrid() override;

    /// −1 makes the row height follow the label font; any other value fixes it.
    void SetRowHeight(int height);
    /// A new field at the end, read-only, with no value.
    void AddField(std::uint32_t id, std::uint32_t labelFormat, const QString& label);
    /// An id that no field has changes nothing.
    void SetFieldValue(std::uint32_t id, const QString& text, std::uint32_t valueFormat);

    /// Makes the grid a child of `parent` at `geometry`, in the parent's Qt coordinates, and lays it out.
    /// Fails without a parent, since the grid is no window of its own.
    [[nodiscard]] bool Create(QWidget* parent, const QRect& geometry, std::uint32_t options, std::uint32_t controlId);

    /// Makes the field's cell that wide, in device pixels. False when no field has that id.
    [[nodiscard]] bool SetFieldWidth(std::uint32_t id, int width);
    /// Switching it off also takes the mark away.
    void EnableEditing(bool enable);
    void SetFieldEditable(std::uint32_t id);

    /// The label and the value of the field in that cell. False when no field stands there.
    [[nodiscard]] bool GetCellText(int column, int row, QString& label, QString& value) const;
    /// The cell of a placed field, in client coordinates: for an owner that points at a field.
    [[nodiscard]] std::optional<CRect> GetFieldCell(std::uint32_t id) const;

    [[nodiscard]] FieldEditState EditState() const { return m_editState; }
    [[nodiscard]] std::uint32_t ControlId() const { return m_controlId; }
    /// The in-place editor while an edit is open, or else null.
    [[nodiscard]] QWidget* ActiveEditor() const;

    /// Set when an edit changed a value.
    bool m_bModified = false;
    int m_nColumns = 1;
    /// 0 lets the layout fit as many rows as the height holds.
    int m_nRows = 0;
    /// In device pixels; 0 until the layout computes it.
    int m_nRowHeight = 0;

protected:
    void OnPaint(CDC& dc) override;
    void OnSize(CSize size) override;
    void OnLButtonDown(MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(MouseKeys keys, CPoint point) override;
    void OnRButtonDown(MouseKeys keys, CPoint point) override;
    void OnMouseMove(MouseKeys keys, CPoint point) override;

private:
    struct ColumnMetrics {
        int labelWidth = 0;
        int valueWidth = 0;
        int inset = 0;
    };

    void Layout();
    void PlaceCells();
    void MeasureColumns();
    void SetCellRectangles();

    [[nodiscard]] bool Has(std::uint32_t option) const { return (m_options & option) != 0; }
    [[nodiscard]] int FrameWidth() const;
    [[nodiscard]] int Border() const;
    [[nodiscard]] int ColumnGap() const;
    [[nodiscard]] CHeaderFieldItem* FindField(std::uint32_t id) const;
    [[nodiscard]] int HitTest(CPoint point) const;
    [[nodiscard]] const ColumnMetrics& MetricsOf(const CHeaderFieldItem& field) const;
    /// The value part of a field's cell.
    [[nodiscard]] CRect ValueRect(const CHeaderFieldItem& field) const;

    void MarkField(int index);
    void InvalidateField(int index);
    void OpenEditor(CHeaderFieldItem& field);
    void OnEditEnded(CHeaderFieldItem& field, const QString& text);
    void Notify(FieldButton button, int index);

    void DrawFrame(CDC& dc) const;
    void DrawSeparators(CDC& dc) const;
    void DrawField(CDC& dc, const CHeaderFieldItem& field) const;
    void DrawMark(CDC& dc, const CHeaderFieldItem& field) const;

    int m_spacing = 1;
    std::uint32_t m_controlId = 0;
    std::uint32_t m_options = 0;
    std::vector<std::unique_ptr<CHeaderFieldItem>> m_fields;
    int m_current = -1;
    bool m_automaticRowHeight = false;
    QRgb m_background = Color::LightGrey;
    std::optional<CFont> m_valueFont;
    std::optional<CFont> m_labelFont;
    CRect m_inner;
    bool m_cellsPlaced = false;
    std::vector<ColumnMetrics> m_columns;
    CSize m_laidOutSize;
    CHeaderFieldEdit* m_editor = nullptr;
    FieldEditState m_editState = FieldEditState::Off;
};

} // namespace kvx
