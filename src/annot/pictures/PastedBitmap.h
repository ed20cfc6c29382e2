#pragma once

#include "annot/pictures/GraphBox.h"
#include "support/TempFile.h"

namespace kvx {

/// A graphic whose bytes, not its name, go into records and archives. It keeps them in a temporary file of its own,
/// which is the only file that it ever deletes.
class CPastedBitmap : public CGraphBox {
public:
    using CGraphBox::CGraphBox;

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::PastedBitmap; }

    /// Takes a copy of a graphic file's bytes, whatever they are. When the copy cannot be written this is false, and
    /// ReadPictureData() gives nothing: a save must fail rather than drop the picture.
    [[nodiscard]] bool SetPictureData(ByteSpan bytes);
    [[nodiscard]] std::optional<Bytes> ReadPictureData() const override;

private:
    TempFile m_file;
    bool m_dataLost = false;
};

} // namespace kvx
