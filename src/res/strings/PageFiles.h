/*
 * Holds the messages for reading, writing and converting page files, and the names and extensions
 * of the formats. Some entries are not messages at all but values with a fixed spelling, such as
 * the settings file's name and the extensions, and those must not be reworded or translated.
 * Several groups have consecutive numbers in a matching order, so a new text should take an unused
 * number and not shift its neighbours.
 */
#pragma once

#include "res/StringId.h"

/// Texts about page files and what can go wrong with them.
namespace kvx::Str {

inline constexpr StringId FileExistsOverwrite{11977, "Specified file exists. Overwrite?"};
inline constexpr StringId ImportersSection{12336, "Kelvox Importers"};
// This is the name of the file itself, so another spelling would lead to another file.
inline constexpr StringId SettingsFileName{12344, "kelvox.ini"};
inline constexpr StringId ThumbnailsDisabled{12605, "Thumbnails\nDisabled"};
// Takes one argument in order: Format with "a.pcx" puts that name on the second line. A percent
// sign within the name is kept as it is.
inline constexpr StringId CouldNotCreateImage{12624, "Could not create image for file\n%s"};

// Results of page operations.
inline constexpr StringId UnknownError{12049, "Unknown error."};
inline constexpr StringId ErrorOpeningDcx{12641, "Error opening the DCX file."};
inline constexpr StringId ErrorOpeningFxs{12642, "Error opening the FXS file."};
inline constexpr StringId ErrorReadingImage{12643, "Error reading image file."};
inline constexpr StringId ErrorWritingFile{12644, "Error writing file to disk. Disk may be full."};
inline constexpr StringId InvalidImageData{12645, "Image contains invalid data."};
inline constexpr StringId CannotCreateDataFile{12646, "Cannot create the data file."};
/// The first entry of a cover fill data file, which names its cover.
inline constexpr StringId CoverFileEntry{12543, "COVERFILE"};
inline constexpr StringId GrayOrColorBitmap{14635, "Cannot view a gray or color bitmap"};
inline constexpr StringId GrayOrColorPcx{
    14636, "Cannot read a gray or color PCX file.\nKelvox uses only black & white PCX files."};
// The first line gives the general finding and the second the cause; the zero height after it is
// built in the same way.
inline constexpr StringId InvalidImageWidth{14637, "The header is damaged\nThe image width is invalid"};
inline constexpr StringId ZeroImageHeight{14638, "The header is damaged\nThe image height is zero"};
inline constexpr StringId NotKelvoxFile{14639, "The header does not appear to be from a Kelvox file"};
inline constexpr StringId HeaderDamaged{14640, "The header is damaged and the file cannot be viewed"};
inline constexpr StringId EncodedBftFile{14641, "This is an encoded BFT file\nand cannot be viewed."};
// 1728 pixels is the width of a standard Group 3 fax line, which is 216 bytes at one bit per
// pixel. This text is for reading; PcxSaveWrongWidth is the one for saving.
inline constexpr StringId PcxWrongWidth{14644, "Cannot read a PCX file that is not 1728 pixels wide"};
inline constexpr StringId AnnotationsNotStorable{14650, "This file format cannot hold annotations."};
inline constexpr StringId PcxSaveWrongWidth{14651, "Cannot save a PCX page that is not 1728 pixels wide"};
// Ends in a line break, so a detail can be added on a line of its own.
inline constexpr StringId CannotLoadRichEdit{14652, "Cannot load RichEdit\n"};

// Causes of file errors.
inline constexpr StringId FileError{12035, "File error."};
// The causes run without a gap from 12035, File error, to 12048, End of file, and UnknownError
// follows at 12049. Inserting a cause between them would break that sequence.
inline constexpr StringId FileNotFound{12036, "File not found."};
inline constexpr StringId InvalidPath{12037, "Invalid path."};
inline constexpr StringId TooManyFilesOpen{12038, "Too many files open."};
inline constexpr StringId AccessDenied{12039, "Access denied."};
inline constexpr StringId InvalidFile{12040, "Invalid file."};
inline constexpr StringId RemoveCurrentDirectory{12041, "Attempt to remove current directory."};
inline constexpr StringId DirectoryFull{12042, "Directory is full."};
inline constexpr StringId BadSeekPosition{12043, "Bad seek position."};
inline constexpr StringId HardDiskError{12044, "Hard disk IO error."};
inline constexpr StringId SharingViolation{12045, "File sharing violation."};
inline constexpr StringId LockViolation{12046, "Lock violation."};
inline constexpr StringId DiskFull{12047, "Disk is full."};
inline constexpr StringId EndOfFile{12048, "End of file reached."};

// Names of the file formats.
inline constexpr StringId FormatPcx{12625, "PCX (1 bit/pixel)"};
inline constexpr StringId FormatTiff{12626, "TIFF (G3 Compressed)"};
inline constexpr StringId FormatFxs{12627, "FXS (Kelvox Format)"};
inline constexpr StringId FormatBmp{12628, "BMP"};
inline constexpr StringId FormatFxm{12629, "FXM (Kelvox Multipage)"};
// This name and those below it lie outside the run 12625 to 12629, so the number of a format's
// name cannot be reckoned from its place in this list.
inline constexpr StringId FormatDcx{14305, "DCX (1 bit/pixel)"};
inline constexpr StringId FormatTextFile{14335, "Text File"};
inline constexpr StringId FormatBft{14336, "BFT"};
inline constexpr StringId FormatCoverPage{14337, "Cover Page"};
inline constexpr StringId CodingGroup3{14333, "Group 3 - 1d"};
inline constexpr StringId CodingGroup4{14334, "Group 4"};
inline constexpr StringId HighResolution{14338, "High Resolution"};
inline constexpr StringId LowResolution{14339, "Low Resolution"};

// Extensions of exported files.
inline constexpr StringId ExtensionPcx{12630, "PCX"};
// The extensions follow the order of the first four format names, five numbers higher: TIFF is
// named by 12626 and has its extension at 12631. FXM, at 12629, has no extension here. The texts
// hold no dot, so whoever builds a file name has to add it.
inline constexpr StringId ExtensionTiff{12631, "TIF"};
inline constexpr StringId ExtensionFxs{12632, "FXS"};
inline constexpr StringId ExtensionBmp{12633, "BMP"};

} // namespace kvx::Str
