#pragma once

#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/TextLayout.h"
#include "support/AttributeCodes.h"

#include <QString>

#include <cstdint>

namespace kvx {

/// How the whole text of a box looks: a box has one font, as its record does.
struct TextFormat {
    QString faceName; ///< Empty stands for the default face.
    std::uint16_t pointSize = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Alignment justify = Alignment::Left;
    TextColor color = TextColor::Black;

    /// The font in page units.
    [[nodiscard]] CFont PageFont() const;
    /// How a box sets its text in page units: broken at its width, with tabs every half inch.
    [[nodiscard]] LayoutFormat Layout() const;

    /// A copy in which one attribute has another value.
    template <typename Value>
    [[nodiscard]] TextFormat With(Value TextFormat::*attribute, const Value& value) const
    {
        TextFormat changed = *this;
        changed.*attribute = value;
        return changed;
    }

    bool operator==(const TextFormat&) const = default;
};

/// White for white text, black for every other code.
[[nodiscard]] constexpr QRgb TextColorToRGB(TextColor color)
{
    return color == TextColor::White ? Color::White : Color::Black;
}

} // namespace kvx
