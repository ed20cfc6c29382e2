#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/DC.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kvx {

/// The format bits of a field's label or value. Text is left-aligned with AlignLeft, else right-aligned with
/// AlignRight, else centred; a format of 0 is left-aligned. With both suffix bits only the space is added.
namespace HeaderTextFormat {
inline constexpr std::uint32_t AlignLeft = 0x0002;
inline constexpr std::uint32_t AlignRight = 0x0004;
inline constexpr std::uint32_t AppendSpace = 0x0100;
inline constexpr std::uint32_t AppendColon = 0x0200;
} // namespace HeaderTextFormat

/// The text as a format shows it, with its suffix.
[[nodiscard]] QString FormattedFieldText(const QString& text, std::uint32_t format);

/// How DrawText places a text of that format: always one line, centred vertically.
[[nodiscard]] DrawTextFormat FieldTextLayout(std::uint32_t format);

/// What a field is: its id, and its label and how the label is drawn.
struct HeaderFieldDefinition {
    std::uint32_t id = 0;
    std::uint32_t labelFormat = HeaderTextFormat::AlignLeft;
    QString label;
};

/// One field of a header field grid: a label and a value in a cell of the grid.
class CHeaderFieldItem {
public:
    explicit CHeaderFieldItem(HeaderFieldDefinition field) : m_field(std::move(field)) {}

    /// The value text; a field that was never given one is empty.
    [[nodiscard]] QString Value() const { return m_value.value_or(QString()); }
    void SetValue(const QString& text) { m_value = text; }
    void SetValue(int number) { m_value = QString::number(number); }

    /// Whether the field stands in a cell of the grid.
    [[nodiscard]] bool IsPlaced() const { return m_nColumn >= 0 && m_nRow >= 0; }

    int m_nColumn = -1;
    int m_nRow = -1;
    HeaderFieldDefinition m_field;
    bool m_bReadOnly = true;
    /// A disabled field is drawn in the grey text colour and cannot be edited.
    bool m_bEnabled = true;
    /// In the grid's client coordinates.
    CRect m_rect;
    std::uint32_t m_valueFormat = 0;

private:
    std::optional<QString> m_value;
};

} // namespace kvx
