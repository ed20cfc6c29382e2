#pragma once

#include "pagefile/graphic/GrphImage.h"

#include <memory>
#include <optional>

class QMimeData;

namespace kvx {

class CDrawOleObj;
class ExternalEdit;

/// Where an item's picture comes from. The numbers of the middle three are stored.
enum class ItemKind : std::uint16_t {
    Empty = 0,
    Static = 1,   ///< Pixels that were pasted or dropped.
    Embedded = 2, ///< A copy of a picture file.
    Linked = 3,   ///< Follows a picture file, and keeps the last picture that it had.
    Foreign = 4,  ///< Stored by another program: shown as a hatch, and written back as it came.
};

/// The picture that an OLE object shows. The object owns it.
class CDrawItem {
public:
    explicit CDrawItem(CDrawOleObj& owner);
    CDrawItem(const CDrawItem&) = delete;
    CDrawItem& operator=(const CDrawItem&) = delete;
    ~CDrawItem();

    [[nodiscard]] ItemKind GetKind() const { return m_kind; }
    [[nodiscard]] bool IsLink() const { return m_kind == ItemKind::Linked; }
    [[nodiscard]] const QString& GetLinkPath() const { return m_linkPath; }

    // Creating. Each fails, and changes nothing, when there is no picture to be had.

    [[nodiscard]] bool CreateStaticFromImage(const QImage& image);
    [[nodiscard]] bool CreateFromFile(const QString& path);
    [[nodiscard]] bool CreateLinkFromFile(const QString& path);
    /// From the clipboard or a drop: embeds the one picture file that the data names, or else takes its pixels.
    [[nodiscard]] bool CreateFromData(const QMimeData& data);
    /// Links to the one picture file that the data names.
    [[nodiscard]] bool CreateLinkFromData(const QMimeData& data);
    /// Offers the picture to other programs.
    void AddClipboardData(QMimeData& data) const;

    // The user's commands on a link. These refit and repaint the object, and mark the document modified, as needed.

    /// Takes the picture that the linked file has now. False, and the last picture stays, when it has none.
    [[nodiscard]] bool UpdateLink();
    [[nodiscard]] bool ChangeSource(const QString& path);
    /// Keeps the picture as a static one.
    void BreakLink();

    /// Takes the linked file's picture and tells nobody: for a page that is being loaded.
    void RefreshLink();

    // Size

    /// In hundredths of a millimetre; nothing without a picture.
    [[nodiscard]] std::optional<CSize> GetExtent() const;
    /// The page that UpdateObjectExtent() keeps the object within.
    void SetPageLimits(CSize page) { m_pageLimits = page; }
    /// Sizes the object by the first extent, and scales it with each later one. Returns whether the extent changed.
    bool UpdateObjectExtent();

    // Editing

    /// Hands the linked file, or a private copy of the picture, to the desktop, and takes back what is saved there for
    /// as long as the item lives. A link is refused unless it leads to a picture with its format's extension.
    [[nodiscard]] bool Open();
    /// From Open() until the user comes back to this program.
    [[nodiscard]] bool IsOpen() const;

    /// Stretches the picture over `rect`, or draws the hatch.
    void Draw(CDC& dc, const CRect& rect) const;

    // The stored form, for records and archives. It does not hold its own length.

    [[nodiscard]] Bytes Store() const;
    /// Takes any bytes: what is not in our form makes a foreign item. Neither decodes nor opens anything.
    void Load(ByteSpan stored);

private:
    [[nodiscard]] const CGrphImage& Image() const;
    [[nodiscard]] bool Create(ItemKind kind, std::optional<Bytes> data, const QString& linkPath = {});
    bool TakePicture(std::optional<Bytes> data);
    /// Follows a file that may hold a new picture. False when it holds none.
    bool TakeChanges(const QString& path);
    [[nodiscard]] bool StartEdit();
    void KeepExtent();
    void OnChange();

    CDrawOleObj& m_owner;
    ItemKind m_kind = ItemKind::Empty;
    QString m_linkPath;
    Bytes m_data; ///< The picture file; of a foreign item, all that was stored.
    mutable std::optional<CGrphImage> m_image;
    CSize m_pageLimits{UINT16_MAX, UINT16_MAX};
    std::unique_ptr<ExternalEdit> m_edit;
};

} // namespace kvx
