#pragma once

namespace kvx {

/// What an operation on a page or its file came to. The documents turn the failures into messages.
enum class [[nodiscard]] PageResult{
    Ok = 1,
    WriteFailed = -1,
    ReadFailed = -2,
    SetUpFailed = -3,  ///< The coder refused the page, or there was no memory.
    CreateFailed = -5, ///< The file of an export could not be made.
    OpenFailed = -6,
    NothingToDo = -11, ///< An image without bands, an empty area, or an icon that is there or cannot be.
    InvalidData = -14,
    Declined = -15, ///< The user would not have the file overwritten.
    EncodedBft = -19,
    SaveCreateFailed = -20, ///< The file of a save could not be made.
    ColorBitmap = -23,
    ColorPcx = -24,
    InvalidWidth = -25,
    NoLines = -26,
    NotNative = -27,
    NoData = -28,
    PcxWidth = -29,           ///< A PCX page that is not 1728 pixels wide.
    ObjectsNotStorable = -30, ///< A save in a format that holds no objects, of a page that has some.
    PcxSaveWidth = -31,       ///< A save as PCX or DCX of a page that is not 1728 pixels wide.
};

} // namespace kvx
