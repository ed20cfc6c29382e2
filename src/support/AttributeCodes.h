#pragma once

#include <cstdint>

// The attributes of annotation objects. The numbers are stored in files, so a value may be one that has no name here.

namespace kvx {

/// The fill of an object.
enum class Shade : std::uint16_t {
    White = 609,
    Black = 610,
    Grey = 611,
    MidGrey = 612,
    DarkGrey = 613,
    Transparent = 634,
};

enum class Border : std::uint16_t { None = 700, Square = 701, Round = 702 };

/// The bits of a border's sides byte: which sides are drawn and which corners are rounded.
namespace BorderSide {
inline constexpr std::uint8_t Top = 0x01;
inline constexpr std::uint8_t Bottom = 0x02;
inline constexpr std::uint8_t Left = 0x04;
inline constexpr std::uint8_t Right = 0x08;
inline constexpr std::uint8_t TopLeft = 0x10;
inline constexpr std::uint8_t BottomLeft = 0x20;
inline constexpr std::uint8_t TopRight = 0x40;
inline constexpr std::uint8_t BottomRight = 0x80;
inline constexpr std::uint8_t AllSides = 0x0F;
inline constexpr std::uint8_t All = 0xFF;
} // namespace BorderSide

/// The heads of a line. DrawArrowHead says which end takes which.
enum class Arrow : std::uint16_t { None = 600, Beginning = 601, End = 602, Both = 603 };

/// A line style, named after the pen that draws it. Objects on fax pages use the first seven, which draw in red;
/// cover pages translate them to the black pens.
enum class LineCode : std::uint16_t {
    Dotted = 635,
    Single = 636,
    Double = 637,
    Triple = 638,
    Quadruple = 3,
    Dashed = 6,
    DashDot = 5,

    BlackDotted = 2,
    BlackSingle = 10,
    BlackDouble = 11,
    BlackTriple = 12,
    BlackQuadruple = 13,
    BlackDashed = 14,
    BlackDashDot = 15,

    Null = 1,
};

enum class ShadowDirection : std::uint16_t { BottomRight = 0, BottomLeft = 1, TopRight = 2, TopLeft = 3 };

enum class Alignment : std::uint16_t { Left = 617, Centre = 614, Right = 619 };

enum class TextColor : std::uint16_t { Black = 612, White = 620 };

/// How a graphic fills its box.
enum class Scaling : std::uint16_t { None = 0, Fit = 1, Aspect = 2 };

} // namespace kvx
