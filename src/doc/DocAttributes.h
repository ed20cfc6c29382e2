#pragma once

#include "annot/text/TextFormat.h"
#include "res/Settings.h"
#include "res/strings/Annotations.h"
#include "support/AttributeCodes.h"

namespace kvx {

class CAnnot;

/// The attributes that a new object can take. A value-initialised set holds the reset values.
struct Attributes {
    Border border = Border::Square;
    Shade shade = Shade::Transparent;
    LineCode line = LineCode::Single;
    Arrow arrow = Arrow::None;
    Scaling scaling = Scaling::Fit;
    TextFormat text{.faceName = Str::DefaultFaceName};

    /// Gives the object those of the attributes that its kind has.
    void ApplyTo(CAnnot& object) const;
};

/// A document's three attribute sets. The global one holds the defaults for new objects, which the formatting
/// commands change while nothing is selected. The local one is what the font controls show. The current one keeps its
/// reset values.
class CDocAttributes {
public:
    [[nodiscard]] const Attributes& GetGlobalAttributes() const { return m_global; }

    [[nodiscard]] Border GetGlobalBorder() const { return m_global.border; }
    void SetGlobalBorder(Border border) { m_global.border = border; }
    [[nodiscard]] Shade GetGlobalShade() const { return m_global.shade; }
    void SetGlobalShade(Shade shade) { m_global.shade = shade; }
    [[nodiscard]] LineCode GetGlobalLine() const { return m_global.line; }
    void SetGlobalLine(LineCode line) { m_global.line = line; }
    [[nodiscard]] Arrow GetGlobalArrow() const { return m_global.arrow; }
    void SetGlobalArrow(Arrow arrow) { m_global.arrow = arrow; }
    [[nodiscard]] Scaling GetGlobalScaling() const { return m_global.scaling; }
    void SetGlobalScaling(Scaling scaling) { m_global.scaling = scaling; }
    [[nodiscard]] bool GetGlobalBold() const { return m_global.text.bold; }
    void SetGlobalBold(bool bold) { m_global.text.bold = bold; }
    [[nodiscard]] bool GetGlobalItalic() const { return m_global.text.italic; }
    void SetGlobalItalic(bool italic) { m_global.text.italic = italic; }
    [[nodiscard]] bool GetGlobalUnderline() const { return m_global.text.underline; }
    void SetGlobalUnderline(bool underline) { m_global.text.underline = underline; }
    [[nodiscard]] Alignment GetGlobalJustify() const { return m_global.text.justify; }
    void SetGlobalJustify(Alignment justify) { m_global.text.justify = justify; }
    [[nodiscard]] std::uint16_t GetGlobalPtSize() const { return m_global.text.pointSize; }
    void SetGlobalPtSize(std::uint16_t pointSize) { m_global.text.pointSize = pointSize; }
    [[nodiscard]] TextColor GetGlobalTextColor() const { return m_global.text.color; }
    void SetGlobalTextColor(TextColor color) { m_global.text.color = color; }
    [[nodiscard]] const QString& GetGlobalFaceName() const { return m_global.text.faceName; }
    void SetGlobalFaceName(const QString& faceName) { m_global.text.faceName = faceName; }

    [[nodiscard]] bool GetLocalBold() const { return m_local.bold; }
    void SetLocalBold(bool bold) { m_local.bold = bold; }
    [[nodiscard]] bool GetLocalItalic() const { return m_local.italic; }
    void SetLocalItalic(bool italic) { m_local.italic = italic; }
    [[nodiscard]] bool GetLocalUnderline() const { return m_local.underline; }
    void SetLocalUnderline(bool underline) { m_local.underline = underline; }
    [[nodiscard]] Alignment GetLocalJustify() const { return m_local.justify; }
    void SetLocalJustify(Alignment justify) { m_local.justify = justify; }
    [[nodiscard]] std::uint16_t GetLocalPtSize() const { return m_local.pointSize; }
    void SetLocalPtSize(std::uint16_t pointSize) { m_local.pointSize = pointSize; }
    [[nodiscard]] TextColor GetLocalTextColor() const { return m_local.color; }
    void SetLocalTextColor(TextColor color) { m_local.color = color; }
    [[nodiscard]] const QString& GetLocalFaceName() const { return m_local.faceName; }
    void SetLocalFaceName(const QString& faceName) { m_local.faceName = faceName; }

    [[nodiscard]] bool GetCurrentBold() const { return m_current.bold; }
    [[nodiscard]] bool GetCurrentItalic() const { return m_current.italic; }
    [[nodiscard]] bool GetCurrentUnderline() const { return m_current.underline; }
    [[nodiscard]] Alignment GetCurrentJustify() const { return m_current.justify; }
    [[nodiscard]] std::uint16_t GetCurrentPtSize() const { return m_current.pointSize; }
    [[nodiscard]] TextColor GetCurrentTextColor() const { return m_current.color; }
    [[nodiscard]] const QString& GetCurrentFaceName() const { return m_current.faceName; }
    /// The current set has no shape attributes of its own: these are the global ones.
    [[nodiscard]] Border GetCurrentBorder() const { return m_global.border; }
    [[nodiscard]] Shade GetCurrentShade() const { return m_global.shade; }
    [[nodiscard]] LineCode GetCurrentLine() const { return m_global.line; }
    [[nodiscard]] Arrow GetCurrentArrow() const { return m_global.arrow; }

protected:
    ~CDocAttributes() = default;

    /// Reads the global text attributes from a section of the settings.
    void ReadGlobalDefaults(IniSection section);

    Attributes m_global;

private:
    TextFormat m_local = Attributes().text;
    TextFormat m_current = Attributes().text;
};

} // namespace kvx
