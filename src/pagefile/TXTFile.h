#pragma once

#include "pagefile/BaseFile.h"

#include <QByteArray>

namespace kvx {

/// A text file.
class CTXTFile : public CBaseFile {
public:
    using CBaseFile::CBaseFile;

    [[nodiscard]] FileKind GetFileKind() override { return FileKind::Text; }

    /// Appends the next line to `line`, without the CR, LF or CR LF that ends it. False when no line is left.
    [[nodiscard]] bool ReadLine(QByteArray& line);
};

} // namespace kvx
