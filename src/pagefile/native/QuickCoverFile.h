#pragma once

#include "pagefile/native/FXFile.h"

namespace kvx {

/// The native file of a quick cover, which keeps the width that it is given apart from its page header.
class QuickCoverFile : public FXFile {
public:
    using FXFile::FXFile;

    void SetWidth(int width) override { m_coverWidth = width; }
    /// -1 until a width is given.
    [[nodiscard]] int GetCoverWidth() const { return m_coverWidth; }

private:
    int m_coverWidth = -1;
};

} // namespace kvx
