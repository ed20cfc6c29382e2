#include "annot/pictures/PastedBitmap.h"

namespace kvx {

bool CPastedBitmap::SetPictureData(ByteSpan bytes)
{
    m_file = TempFile::Create();
    m_dataLost = !m_file.Write(bytes);
    if (m_dataLost)
        m_file = {};
    SetFileName(m_file.Path());
    CloseGraphic();
    return !m_dataLost;
}

std::optional<Bytes> CPastedBitmap::ReadPictureData() const
{
    // A file that the user has chosen since then takes the lost picture's place.
    if (m_dataLost && GetFileName().isEmpty())
        return std::nullopt;
    return CGraphBox::ReadPictureData();
}

} // namespace kvx
