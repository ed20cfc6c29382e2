/*
 * Gives an OLE object its picture, as static pixels, an embedded copy or a link to a file, and
 * lets the desktop edit it. New bytes come in through TakePicture, which decodes them before it
 * replaces anything. A picture saved by another program arrives through the handlers of m_edit in
 * TakeChanges, which then refits and repaints the owner and marks it modified. The owner is held
 * by reference and must outlive the item.
 */
#include "annot/pictures/DrawItem.h"

#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/ExternalEdit.h"
#include "annot/pictures/Placeholder.h"
#include "pagefile/graphic/ImagingLink.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "res/Strings.h"
#include "support/PathUtilities.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace kvx {

namespace {

/// The file that the data names, if it names just one.
QString SingleFileOf(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    return urls.size() == 1 ? urls.front().toLocalFile() : QString();
}

/// The desktop chooses a program by the file's name, so the name must be that of the picture that is in it.
bool IsPictureByNameAndContent(const QString& path)
{
    CGrphImage image;
    if (!image.Open(path))
        return false;
    const auto hasExtension = [&](const QString& name) {
        return image.GetImageType().extensions.contains(GetFileExtension(name), Qt::CaseInsensitive);
    };
    // The name is checked as given and again with symbolic links resolved, so a link named a.png
    // that leads to b.txt is refused.
    return hasExtension(path) && hasExtension(QFileInfo(path).canonicalFilePath());
}

} // namespace

CDrawItem::CDrawItem(CDrawOleObj& owner) : m_owner(owner) {}

// Defined here because the header only declares ExternalEdit, and the unique_ptr needs the full
// type to delete it.
CDrawItem::~CDrawItem() = default;

const CGrphImage& CDrawItem::Image() const
{
    // Decoded on first use and then kept. The empty image goes in first, so a failed decode is
    // remembered and not tried again on each draw. A foreign item is never decoded.
    if (!m_image) {
        m_image.emplace();
        if (m_kind != ItemKind::Foreign)
            m_image->OpenData(m_data);
    }
    return *m_image;
}

bool CDrawItem::TakePicture(std::optional<Bytes> data)
{
    CGrphImage image;
    // Decoding into a local image leaves the present data and picture untouched when it fails.
    if (!data || !image.OpenData(*data))
        return false;
    m_data = std::move(*data);
    m_image = std::move(image);
    return true;
}

bool CDrawItem::Create(ItemKind kind, std::optional<Bytes> data, const QString& linkPath)
{
    if (!TakePicture(std::move(data)))
        return false;
    m_kind = kind;
    m_linkPath = linkPath;
    // An edit of the former picture must not write its changes into the new one.
    m_edit.reset();
    return true;
}

bool CDrawItem::CreateStaticFromImage(const QImage& image)
{
    return Create(ItemKind::Static, EncodePng(image));
}

bool CDrawItem::CreateFromFile(const QString& path)
{
    return Create(ItemKind::Embedded, ReadGraphicFile(path));
}

bool CDrawItem::CreateLinkFromFile(const QString& path)
{
    return Create(ItemKind::Linked, ReadGraphicFile(path), QFileInfo(ResolvePath(path)).absoluteFilePath());
}

bool CDrawItem::CreateFromData(const QMimeData& data)
{
    // The pixels are tried only when no single picture file could be embedded.
    return CreateFromFile(SingleFileOf(data)) || CreateStaticFromImage(data.imageData().value<QImage>());
}

bool CDrawItem::CreateLinkFromData(const QMimeData& data)
{
    return CreateLinkFromFile(SingleFileOf(data));
}

void CDrawItem::AddClipboardData(QMimeData& data) const
{
    if (Image().IsOpen())
        data.setImageData(Image().GetImage());
}

bool CDrawItem::UpdateLink()
{
    return IsLink() && TakeChanges(m_linkPath);
}

bool CDrawItem::ChangeSource(const QString& path)
{
    // Must come before the new picture is taken, since it may record the extent of the old one as
    // the base for scaling.
    KeepExtent();
    if (!IsLink() || !CreateLinkFromFile(path))
        return false;
    OnChange();
    return true;
}

void CDrawItem::BreakLink()
{
    if (!IsLink())
        return;
    // m_data stays, so the last picture taken from the file becomes the static one.
    m_kind = ItemKind::Static;
    m_linkPath.clear();
    // Ends the following of the file, whose later changes would otherwise still reach this item.
    m_edit.reset();
    m_owner.Invalidate();
    m_owner.NotifyModified();
}

void CDrawItem::RefreshLink()
{
    if (IsLink())
        TakePicture(ReadGraphicFile(m_linkPath));
}

bool CDrawItem::TakeChanges(const QString& path)
{
    std::optional<Bytes> data = ReadGraphicFile(path);
    // Unchanged bytes cause no repaint and no modified mark. A failed read never equals m_data, so
    // it goes on to TakePicture and returns false there.
    if (data == m_data)
        return Image().IsOpen();
    KeepExtent();
    if (!TakePicture(std::move(data)))
        return false;
    OnChange();
    return true;
}

void CDrawItem::OnChange()
{
    UpdateObjectExtent();
    m_owner.Invalidate();
    m_owner.NotifyModified();
}

bool CDrawItem::Open()
{
    // StartEdit must succeed first, as it makes sure that m_edit is set.
    const bool launched = StartEdit() && m_edit->Launch();
    m_owner.Invalidate();
    return launched;
}

bool CDrawItem::StartEdit()
{
    // The handlers capture this item, which owns the edit that holds them.
    ExternalEdit::Handlers handlers{.fileChanged = [this](const QString& path) { TakeChanges(path); },
                                    .userReturned = [this] { m_owner.Invalidate(); }};
    if (IsLink()) {
        // A received page chooses this path.
        const QString path = ResolvePath(m_linkPath);
        if (!IsPictureByNameAndContent(path))
            return false;
        // A link is edited in place, on the file itself and not on a copy.
        m_edit = std::make_unique<ExternalEdit>(path, std::move(handlers));
        return true;
    }

    // The other program may still be working on the copy that it was given before.
    if (m_edit && FileExists(m_edit->GetPath()))
        return true;
    if (!Image().IsOpen())
        return false;
    // The copy gets an extension of its format, by which the desktop finds a program for it.
    TempFile copy(CreateTempFile(Str::TempFilePrefix, '.' + Image().GetImageType().extensions.front()));
    if (!copy.Write(m_data))
        return false;
    m_edit = std::make_unique<ExternalEdit>(std::move(copy), std::move(handlers));
    return true;
}

bool CDrawItem::IsOpen() const
{
    return m_edit && m_edit->IsUserAway();
}

void CDrawItem::Draw(CDC& dc, const CRect& rect) const
{
    if (Image().IsOpen())
        Image().Draw(dc, rect, Scaling::Fit);
    else
        DrawPlaceholder(dc, rect);
}

} // namespace kvx
