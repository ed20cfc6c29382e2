#include "annot/text/TextFormat.h"

#include "res/Strings.h"

#include <algorithm>

namespace kvx {
namespace {

/// One letter of this size is taller than a page; a file may name any size.
constexpr int LargestDrawnPointSize = 999;

} // namespace

CFont TextFormat::PageFont() const
{
    return {
        .face = faceName.isEmpty() ? Str::DefaultFaceName.Text() : faceName,
        .height = CFont::HeightOfPoints(std::clamp<int>(pointSize, 1, LargestDrawnPointSize)),
        .bold = bold,
        .italic = italic,
        .underline = underline,
    };
}

LayoutFormat TextFormat::Layout() const
{
    const Qt::Alignment alignment = justify == Alignment::Centre  ? Qt::AlignHCenter
                                    : justify == Alignment::Right ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    return {.font = PageFont(), .alignment = alignment, .wrap = true, .tabWidth = PagePixelsPerInch / 2};
}

} // namespace kvx
