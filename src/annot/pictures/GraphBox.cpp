/*
 * Shows a graphic file inside a box, and keeps track of the file's name and of whether opening it
 * has been tried. Drawing goes through LoadGraphic(), which opens the file on first need and
 * remembers a failure, so a missing file costs one attempt and not one per repaint. A change of
 * name leaves an open graphic in place until CloseGraphic() or Reopen() drops it.
 */
#include "annot/pictures/GraphBox.h"

#include "annot/AnnotDocument.h"
#include "annot/pictures/Placeholder.h"
#include "platform/files/File.h"
#include "platform/files/Paths.h"
#include "support/Drawing.h"
#include "support/PathUtilities.h"

namespace kvx {

CGraphBox::CGraphBox(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CBox(rect, document, line, border, shade)
{
    m_allow.graphicFile = true;
    m_allow.scaling = true;
}

void CGraphBox::SetFileName(const QString& path)
{
    // The same path again must not wipe the stored name, which GetStoredName() may still need.
    if (path != m_fileName)
        SetStoredName({}, path);
}

void CGraphBox::SetStoredName(const QString& storedName, const QString& path)
{
    m_storedName = storedName;
    m_fileName = path;
    // An open graphic counts as tried and stays up. With none open the flag is cleared, so the
    // next draw tries the new path.
    m_loadTried = m_image.IsOpen();
}

QString CGraphBox::GetStoredName() const
{
    // The name may be good on the machine that the page came from.
    if (!m_storedName.isEmpty() && !FileExists(m_fileName))
        return m_storedName;
    return StripBaseDirectory(m_fileName, GetNameReference());
}

QString CGraphBox::GetNameReference() const
{
    return GetDocument() ? GetDocument()->GetDocumentPath() : QString();
}

std::optional<Bytes> CGraphBox::ReadPictureData() const
{
    return m_fileName.isEmpty() ? Bytes{} : ReadWholeFile(m_fileName);
}

bool CGraphBox::LoadGraphic() const
{
    if (!std::exchange(m_loadTried, true) && !m_fileName.isEmpty())
        m_image.Open(m_fileName);
    return m_image.IsOpen();
}

bool CGraphBox::Reopen()
{
    CloseGraphic();
    return LoadGraphic();
}

void CGraphBox::CloseGraphic()
{
    m_image.Close();
    m_loadTried = false;
}

void CGraphBox::Draw(CDC& dc, const QWidget* window, DrawFlags flags) const
{
    CBox::Draw(dc, window, flags);
    DrawGraphic(dc, flags);
    // The border lies on top of the picture.
    DrawBox(dc, Shade::Transparent);
}

void CGraphBox::DrawGraphic(CDC& dc, DrawFlags flags) const
{
    const SavedDC saved(dc);
    const CRect rect = GetRect().Normalized();
    // A shadow is set back from two corners, where the picture would show outside the border.
    if (const Shadow& shadow = GetShadow(); shadow.enabled)
        dc.IntersectClipRect(WithoutShadow(rect, {shadow.depth, shadow.direction}));

    // LoadGraphic() comes first, so the file is opened even when fast graphics then show the
    // hatch.
    if (LoadGraphic() && !flags.fastGraphics) {
        ApplyShade();
        m_image.Draw(dc, rect.Inflated(-1, -1), m_scaling);
    } else {
        DrawPlaceholder(dc, rect);
    }
}

void CGraphBox::ApplyShade() const
{
    switch (GetShade()) {
    case Shade::Black:
        m_image.SetBackColor(Color::Black);
        break;
    case Shade::Grey:
        m_image.SetBackColor(Color::LightGrey);
        break;
    default:
        m_image.SetBackColor(Color::White);
        break;
    }
    // A transparent shade has taken the white default above and is told apart from the others only
    // here.
    m_image.SetTransparent(GetShade() == Shade::Transparent);
}

} // namespace kvx
