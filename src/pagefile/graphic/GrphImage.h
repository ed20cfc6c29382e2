#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Color.h"
#include "platform/imaging/Picture.h"
#include "support/AttributeCodes.h"

namespace kvx {

class CDC;

/// One opened graphic, to be measured and drawn. Its file is read once and never changed.
class CGrphImage {
public:
    /// These close what was open, and return IsOpen().
    bool Open(const QString& path);
    bool OpenData(ByteSpan fileBytes);
    void Close();
    [[nodiscard]] bool IsOpen() const { return !m_picture.image.isNull(); }

    /// In pixels; 0 while nothing is open.
    [[nodiscard]] int GetWidth() const { return m_picture.image.width(); }
    [[nodiscard]] int GetHeight() const { return m_picture.image.height(); }
    [[nodiscard]] CSize GetSize() const { return {GetWidth(), GetHeight()}; }
    [[nodiscard]] const QImage& GetImage() const { return m_picture.image; }
    [[nodiscard]] const PictureFormat& GetImageType() const { return m_picture.format; }

    /// What shows where the picture itself is see-through. White at first.
    void SetBackColor(QRgb color) { m_backColor = color; }
    /// Lets what lies beneath show there instead, and wherever the picture has the background colour.
    void SetTransparent(bool transparent) { m_transparent = transparent; }

    /// Draws from the top left corner of `box` and never beyond it. At its own size a pixel is a logical unit.
    /// On a one-bit bitmap colours are dithered.
    void Draw(CDC& dc, const CRect& box, Scaling scaling) const;
    /// Draws as large as its proportions allow, in the middle of `area`.
    void DrawPreview(CDC& dc, const CRect& area) const;

private:
    [[nodiscard]] const QImage& KeyedImage() const;

    Picture m_picture;
    QRgb m_backColor = Color::White;
    bool m_transparent = false;
    mutable QImage m_keyed; ///< The picture with `m_key` made transparent, once that has been needed.
    mutable QRgb m_key = Color::White;
};

/// The largest size of the image's proportions that `room` holds, rounded down but not to nothing.
[[nodiscard]] CSize FitKeepingAspect(CSize image, CSize room);

} // namespace kvx
