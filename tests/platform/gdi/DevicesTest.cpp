/*
 * Draws one scene on different targets and requires them to agree: a one-bit page whole or in
 * bands, the same page from another thread, and a coloured bitmap against a painter. A last test
 * sends the page to a PDF and looks at how the image is stored. The scene is drawn by the same
 * code throughout, so a difference comes from the target or its mapping.
 */
#include "platform/gdi/DC.h"
#include "tests/support/Pixels.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr CSize SceneSize{480, 400};

// Alpha runs from 100 in the first row to 249 in the last, so no pixel is opaque and each has to
// be blended with what lies below.
QImage Gradient()
{
    QImage image(200, 150, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x, y, 120, 100 + y));
    }
    return image;
}

/// Something of everything that a context draws.
void DrawScene(CDC& dc)
{
    dc.FillSolidRect({3, 3, 100, 120}, qRgb(160, 160, 160));
    dc.FillRect({110, 5, 200, 117}, {BrushStyle::DiagonalCross, Color::Black});
    dc.DrawImage({210, 3, 333, 121}, Gradient());
    dc.FillRgn(CRgn::Ellipse({350, 15, 470, 121}), CRgn::RoundRect({340, 5, 440, 91}, {37, 37}),
               CBrush::Solid(Color::Black));
    dc.SelectBrush(CBrush::Solid(Color::LightGrey));
    int x = 10;
    // Each pen draws its own column of figures, 93 apart; the last starts at 382 and its ellipse
    // ends at 463, inside the scene's width of 480.
    for (const CPen pen : {CPen{PenStyle::Solid}, CPen{PenStyle::Dot}, CPen{PenStyle::DashDot, 0, Color::Red},
                           CPen{PenStyle::Solid, 2}, CPen{PenStyle::Solid, 8, Color::Red}}) {
        dc.SelectPen(pen);
        dc.Ellipse({x, 130, x + 81, 190});
        // The first and third sides cross, so the result depends on how the inside of a polygon is
        // decided.
        dc.Polygon(std::array<CPoint, 4>{{{x, 200}, {x + 80, 263}, {x + 71, 205}, {x + 9, 270}}});
        // Both end points lie at the box's middle height, at its right and left, which makes the
        // arc half an ellipse.
        dc.Arc({x, 275, x + 60, 335}, {x + 60, 305}, {x, 305});
        x += 93;
    }
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont({.height = 22, .underline = true});
    dc.TextOut({5, 310}, "Let me introduce eight points");
    dc.SelectFont({.face = "Times New Roman", .height = 80, .bold = true, .italic = true});
    dc.DrawText("Urgent", {0, 310, 470, 400}, Qt::AlignRight | Qt::AlignBottom);
}

// Draws the whole scene once for each band, with a new context over that band's rows of the page,
// so no pen, font or origin carries over from one band to the next.
CBitmap SceneInBands(int bandLines, CSize viewportExt = SceneSize)
{
    CBitmap page = CBitmap::Mono(SceneSize);
    for (int y = 0; y < page.Height(); y += bandLines) {
        CBitmap band =
            CBitmap::OverBits(page.Row(y), {page.Width(), std::min(bandLines, page.Height() - y)}, page.Stride());
        CDC dc(band);
        dc.SetWindowExt(SceneSize);
        dc.SetViewportExt(viewportExt);
        // At full size a band starts at a whole logical row, so the window origin can move. When
        // scaled it may not: with 277 pixels for 400 units, pixel row 96 lies at about unit 138.6,
        // so the shift is made in device pixels.
        if (viewportExt == SceneSize)
            dc.SetWindowOrg({0, y});
        else
            dc.SetViewportOrg({0, -y});
        DrawScene(dc);
    }
    return page;
}

TEST(DCDevices, BandByBandEqualsOnePiece)
{
    for (const CSize extent : {SceneSize, CSize{331, 277}}) {
        const CBitmap whole = SceneInBands(SceneSize.cy, extent);
        // Two blank pages would be equal as well, so the reference must hold a good amount of ink.
        EXPECT_GT(CountPixels(whole, Color::Black), 10000);
        // Bands of 13 and 3 do not divide 400, so the last one is shorter, and those of 3 are
        // thinner than the widest pen.
        for (const int bandLines : {96, 13, 3})
            EXPECT_EQ(SceneInBands(bandLines, extent).ToImage(), whole.ToImage()) << bandLines;
    }
}

TEST(DCDevices, AWorkerThreadDrawsTheSamePixels)
{
    CBitmap drawn;
    const std::unique_ptr<QThread> worker(QThread::create([&drawn] { drawn = SceneInBands(96); }));
    worker->start();
    // Drawn while the worker is running, so both threads may use fonts and painting at the same
    // time.
    const CBitmap expected = SceneInBands(96);
    // The worker writes into a local by reference, so it has to finish before that is read.
    worker->wait();
    EXPECT_EQ(drawn.ToImage(), expected.ToImage());
}

TEST(DCDevices, APainterShowsWhatTheScreenShows)
{
    CBitmap screen = CBitmap::Colored(SceneSize);
    CDC screenDC(screen);
    DrawScene(screenDC);

    QImage paper = CBitmap::Colored(SceneSize).ToImage();
    QPainter painter(&paper);
    CDC paperDC(painter);
    DrawScene(paperDC);
    painter.end();

    // The two round differently, so they are compared from a distance.
    const auto blurred = [](const QImage& image) {
        // 480 pixels become 24, so each compared pixel averages a block of about 20 by 20, and
        // edges that are off by one pixel hardly count.
        return image.scaledToWidth(image.width() / 20, Qt::SmoothTransformation);
    };
    const QImage expected = blurred(screen.ToImage());
    const QImage actual = blurred(paper);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            EXPECT_NEAR(qGray(actual.pixel(x, y)), qGray(expected.pixel(x, y)), 24) << x << ", " << y;
    }
}

TEST(DCDevices, APageReachesAPdfAsOneBitAndLossless)
{
    const CBitmap page = SceneInBands(96);
    QBuffer pdf;
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    QPdfWriter writer(&pdf);
    QPainter painter(&writer);
    CDC dc(painter);
    dc.SetWindowExt(SceneSize);
    // The scene is stretched over the whole PDF page, yet the stored image must keep its own 480
    // pixels.
    dc.SetViewportExt(dc.DeviceSize());
    dc.BitBlt(CRect::FromSize({}, SceneSize), page);
    // Ending the painter completes the document, so the buffer is searched only after this.
    painter.end();

    EXPECT_TRUE(pdf.data().contains("/Width 480"));
    EXPECT_TRUE(pdf.data().contains("/BitsPerComponent 1"));
    // DCTDecode is the PDF name for JPEG compression, which is lossy.
    EXPECT_FALSE(pdf.data().contains("DCTDecode"));
}

} // namespace
} // namespace kvx::test
