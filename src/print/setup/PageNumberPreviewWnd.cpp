#include "print/setup/PageNumberPreviewWnd.h"

#include "platform/gdi/DC.h"
#include "print/setup/BlitBitmap.h"

#include <QPalette>

namespace kvx {
namespace {

// The band is this much higher than a line of the font, and the number sits this far inside it.
constexpr int BandExtra = 4;
constexpr int BandInset = 2;
constexpr int NumberPoints = 8;

} // namespace

CPageNumberPreviewWnd::CPageNumberPreviewWnd(QWidget* parent) : CWnd(parent) {}

void CPageNumberPreviewWnd::SetPage(int pageNumber, int alignment)
{
    m_pageNumber = pageNumber;
    m_alignment = alignment;
    Invalidate();
    UpdateWindow();
}

void CPageNumberPreviewWnd::OnPaint(CDC& dc)
{
    const CRect client = GetClientRect();
    const QRgb face = palette().color(QPalette::Button).rgb();
    dc.FillSolidRect(client, face);

    const CRect picture{client.left + client.Width() / 4, client.top, client.left + client.Width() / 2, client.bottom};
    if (!m_pictureLoaded && m_pictureId != BitmapId::None) {
        m_picture = CBitmap::FromImage(LoadBitmap(m_pictureId, {picture.Width(), picture.Height()}, face));
        m_pictureLoaded = true;
    }
    if (!m_picture.IsNull()) [[maybe_unused]]
        const bool drawn = BlitBitmap(dc, picture, {}, m_picture, true);

    CFont font;
    font.height = CFont::HeightOfPoints(NumberPoints, ToDevice(96));
    dc.SelectFont(font);
    const TextMetrics metrics = dc.GetTextMetrics();
    const int bandHeight = metrics.height + metrics.externalLeading + BandExtra;
    // The number is printed in the footer, so the band is always the page's bottom.
    const CRect band{picture.left, picture.bottom - bandHeight, picture.right, picture.bottom};

    const Qt::Alignment across = m_alignment == Centre  ? Qt::AlignHCenter
                                 : m_alignment == Right ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Color::Black);
    dc.DrawText(QString::number(m_pageNumber), band.Inflated(-BandInset, -BandInset), across | Qt::AlignVCenter);
}

} // namespace kvx
