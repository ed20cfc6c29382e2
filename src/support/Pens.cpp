/*
 * Finds the pen of a line code in a table that has one row per style, with a red and a black code
 * in each.
 */
#include "support/Pens.h"

#include "platform/gdi/DC.h"

#include <array>

namespace kvx {
namespace {

/// A line style, and its codes in red and in black.
struct LineStyle {
    LineCode red;
    LineCode black;
    PenStyle style;
    int width;
};

// The size must keep step with the rows: one row too few would leave a zero-filled entry for code
// 0 to match.
constexpr std::array<LineStyle, 7> LineStyles{{
    {LineCode::Dotted, LineCode::BlackDotted, PenStyle::Dot, 0},
    {LineCode::Single, LineCode::BlackSingle, PenStyle::Solid, 0},
    {LineCode::Double, LineCode::BlackDouble, PenStyle::Solid, 2},
    {LineCode::Triple, LineCode::BlackTriple, PenStyle::Solid, 4},
    {LineCode::Quadruple, LineCode::BlackQuadruple, PenStyle::Solid, 8},
    {LineCode::Dashed, LineCode::BlackDashed, PenStyle::Dash, 0},
    {LineCode::DashDot, LineCode::BlackDashDot, PenStyle::DashDot, 0},
}};

} // namespace

CPen oPens::GetPen(LineCode code)
{
    // Answered before the search, since no row holds this code and the fallback would draw it in
    // red.
    if (code == LineCode::Null)
        return CPen::Null();
    for (const LineStyle& line : LineStyles) {
        if (code == line.red || code == line.black)
            return {line.style, line.width, code == line.red ? Color::Red : Color::Black};
    }
    return {PenStyle::Solid, 0, Color::Red};
}

CPen oPens::SelectPen(CDC& dc, LineCode code)
{
    return dc.SelectPen(GetPen(code));
}

} // namespace kvx
