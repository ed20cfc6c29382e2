#pragma once

namespace kvx {

/// How a page's bits are stored. In every mode a set page bit is white.
enum class CodingMode {
    None = 0,
    Group4 = 1,               ///< T.6, low bit first, ending in EOFB.
    Group3 = 2,               ///< T.4 one-dimensional, low bit first, an EOL before each line, six at the end.
    Group3TwoDimensional = 3, ///< Reserved: the engine refuses it.
    TiffRows = 4,             ///< T.4 runs, high bit first, each row starting on a byte, no EOL.
    BmpRows = 5,              ///< Raw rows, as the BMP files name them.
    RawRows = 6,              ///< Raw rows, leftmost pixel in the high bit.
    Pcx = 7,                  ///< PCX run-length rows.
};

/// What the engine reads.
enum class InputCode {
    Group4 = 0,
    Group3 = 1,
    Group3TwoDimensional = 2,
    TiffRows = 4,
    Pcx = 6,
    BmpRows = 32,
    RawRows = 33,
    EndOfInput = 34, ///< Set in place of a supply to say that there is no more.
};

/// What the engine writes.
enum class OutputCode {
    RawRows = 0,
    Group4 = 1,
    Group3TwoDimensional = 3,
    Group3 = 7,
    TiffRows = 8,
    Pcx = 11,
};

/// The engine's code for reading data in `mode`.
constexpr InputCode InputCodeOf(CodingMode mode)
{
    switch (mode) {
    case CodingMode::Group3:
        return InputCode::Group3;
    case CodingMode::Group3TwoDimensional:
        return InputCode::Group3TwoDimensional;
    case CodingMode::TiffRows:
        return InputCode::TiffRows;
    case CodingMode::BmpRows:
        return InputCode::BmpRows;
    case CodingMode::RawRows:
        return InputCode::RawRows;
    case CodingMode::Pcx:
        return InputCode::Pcx;
    default:
        return InputCode::Group4;
    }
}

/// The engine's code for writing data in `mode`.
constexpr OutputCode OutputCodeOf(CodingMode mode)
{
    switch (mode) {
    case CodingMode::Group4:
        return OutputCode::Group4;
    case CodingMode::Group3:
        return OutputCode::Group3;
    case CodingMode::Group3TwoDimensional:
        return OutputCode::Group3TwoDimensional;
    case CodingMode::TiffRows:
        return OutputCode::TiffRows;
    case CodingMode::Pcx:
        return OutputCode::Pcx;
    default:
        return OutputCode::RawRows;
    }
}

} // namespace kvx
