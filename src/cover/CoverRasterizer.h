#pragma once

#include "cover/CoverData.h"

#include <QString>

namespace kvx {

/// Writes the cover that a data file fills in as a one-page fax file: fine resolution, Group 3, the cover's size.
///
/// The cover's objects are filled from the data file, their tokens expanded for the fax, and drawn one page unit a
/// pixel into one band of rows at a time. No window is shown, but the fonts need the application's QGuiApplication:
/// without one the result is false. False, with no new file and an old one as it was, when the data file or its
/// cover cannot be read, when the fax would take the place of either, or when it cannot be coded or written.
[[nodiscard]] bool RasterizeCover(const QString& dataPath, const QString& faxPath, const CTokenTable* table);

/// The same with the table in a token file, or with none when `tokenPath` is empty. False when the token file cannot
/// be read or is empty.
[[nodiscard]] bool RasterizeCoverFiles(const QString& dataPath, const QString& faxPath, const QString& tokenPath);

} // namespace kvx
