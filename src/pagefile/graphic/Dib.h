#pragma once

#include "platform/Geometry.h"
#include "platform/memory/Bytes.h"

#include <QImage>

namespace kvx {

class ByteReader;
class ByteWriter;
class CBitmap;
class CDC;

enum class DibDrawMode {
    Automatic = 0, ///< Stretched, unless the destination has the bitmap's size, no width or no height.
    OwnSize = 1,
    Stretched = 2,
};

/// A packed device-independent bitmap: a header, a colour table, and uncompressed rows from the bottom up, each padded
/// to a multiple of 4 bytes. It is either empty or whole.
class CDib {
public:
    /// Converts to 1, 4, 8 or 24 bits a pixel; 0 means 1 for a one-bit bitmap and 24 for any other.
    /// A failure leaves the object empty.
    [[nodiscard]] bool CreateFromBitmap(const CBitmap& bitmap, int bitsPerPixel = 0);

    [[nodiscard]] bool IsEmpty() const { return m_block.empty(); }
    [[nodiscard]] const Bytes& GetBlock() const { return m_block; }
    [[nodiscard]] CSize GetSize() const;
    /// The entries, and the bytes, of the colour table.
    [[nodiscard]] int NumColors() const;
    [[nodiscard]] int PaletteSize() const;
    /// The colour table; for a bitmap without one, a cube of 256 colours.
    [[nodiscard]] QList<QRgb> MakePalette() const;

    /// Draws the pixels of `source`, counted from the top left. At the own size an empty `source` is the whole bitmap.
    /// False when there is nothing to draw.
    bool Draw(CDC& dc, const CRect& destination, const CRect& source, DibDrawMode mode = DibDrawMode::Automatic) const;

    /// The bytes of a BMP file; none for an empty object.
    [[nodiscard]] Bytes ToBmpFile() const;
    /// Writes that file, and tells the user when it cannot be made. A failure leaves an existing file as it was.
    [[nodiscard]] bool SaveToFile(const QString& path) const;

    /// The archive form: a 32-bit length, then the block.
    void Serialize(ByteWriter& archive) const;
    /// Fails the archive, and leaves the object empty, unless the length covers all that the header describes.
    [[nodiscard]] bool Serialize(ByteReader& archive);

private:
    [[nodiscard]] QImage ToImage() const;

    Bytes m_block;
};

} // namespace kvx
