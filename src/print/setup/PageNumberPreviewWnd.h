#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/window/Wnd.h"
#include "res/Bitmaps.h"

namespace kvx {

/// The page-number sample of the footer's page: a picture of a page with its number at the bottom, placed left,
/// centred or right.
class CPageNumberPreviewWnd : public CWnd {
    Q_OBJECT

public:
    enum Alignment { Left = 0, Centre = 1, Right = 2 };

    explicit CPageNumberPreviewWnd(QWidget* parent = nullptr);

    /// Shows `pageNumber` so aligned, at once.
    void SetPage(int pageNumber, int alignment);

    /// The picture of the page; the owner sets it before the first paint. With none only the number is drawn.
    BitmapId m_pictureId = BitmapId::None;

protected:
    void OnPaint(CDC& dc) override;

private:
    int m_alignment = Right;
    int m_pageNumber = 1;
    CBitmap m_picture;
    bool m_pictureLoaded = false;
};

} // namespace kvx
