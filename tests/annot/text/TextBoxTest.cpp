/*
 * Draws text boxes without any control onto a one-bit bitmap and checks where the ink falls, that
 * each attribute alters the picture, and that drawing in bands on another thread gives the same
 * pixels. It also checks the measured size, how unset attributes are read, and the number a fill
 * box makes of its name. Drawn() makes the picture, and InkBounds() reduces it to a rectangle that
 * can be compared.
 */
#include "annot/text/FillBox.h"
#include "platform/gdi/DC.h"
#include "tests/support/PrintGeometry.h"

#include <gmock/gmock.h>

#include <future>

namespace kvx::test {
namespace {

constexpr CSize Paper{320, 200};

CBitmap Drawn(const CTextBox& box)
{
    CBitmap bitmap = CBitmap::Mono(Paper);
    CDC dc(bitmap);
    box.Draw(dc, nullptr, {});
    return bitmap;
}

/// The rectangle around the pixels of `area` that have the colour `ink`.
CRect InkBounds(const CBitmap& bitmap, QRgb ink = Color::Black, const CRect& area = CRect::FromSize({}, Paper))
{
    // Stays an empty rectangle if no pixel matches. Each hit adds a square of one pixel, so right
    // and bottom lie just past the last ink.
    CRect bounds;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (bitmap.Pixel(x, y) == ink)
                bounds = bounds.United({x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

class TextBox : public testing::Test {
protected:
    CTextBox box{{20, 30, 300, 120}, nullptr, LineCode::Single, Border::None, Shade::Transparent};
};

TEST_F(TextBox, DrawsItsTextWithoutAControlAndCutsItAtTheMargin)
{
    EXPECT_EQ(InkBounds(Drawn(box)), CRect{});

    box.SetText("Hi");
    const CRect ink = InkBounds(Drawn(box));
    EXPECT_NEAR(ink.left, 28, 2);
    // 14 points are 14 * 196 / 72 = 38 dots, of which a capital takes about 27.
    EXPECT_NEAR(ink.Height(), 27, 1) << "a capital of 14 points at 196 dots an inch";

    box.SetJustify(Alignment::Right);
    EXPECT_NEAR(InkBounds(Drawn(box)).right, 293, 2);

    box.SetText("Hi\r\nHi\r\nHi");
    // The corners are given in reverse order. The box still spans 30 to 100, and the text is cut 5
    // above its bottom, at 95.
    box.SetRect(300, 100, 20, 30);
    EXPECT_EQ(InkBounds(Drawn(box)).bottom, 95);
}

TEST_F(TextBox, EveryAttributeShows)
{
    box.SetText("Hi");
    std::vector<QImage> seen{Drawn(box).ToImage()};
    const std::function<void()> changes[] = {
        [&] { box.SetBold(true); },      [&] { box.SetItalic(true); },
        [&] { box.SetUnderline(true); }, [&] { box.SetFaceName("Liberation Serif"); },
        [&] { box.SetPtSize(20); },      [&] { box.SetJustify(Alignment::Centre); },
    };
    for (const auto& change : changes) {
        change();
        seen.push_back(Drawn(box).ToImage());
        // The changes add up, so each picture is compared with the one just before it and not with
        // the first.
        EXPECT_NE(seen.back(), seen.rbegin()[1]) << "change " << seen.size() - 1;
    }

    const CRect blackInk = InkBounds(Drawn(box));
    box.SetShade(Shade::Black);
    box.SetTextColor(TextColor::White);
    // White text on black must cover the same pixels as black text did. The search stays inside
    // the box because the paper around it is white too.
    EXPECT_EQ(InkBounds(Drawn(box), Color::White, box.GetRect().Inflated(-2, -2)), blackInk);
}

TEST_F(TextBox, ComesOutAlikeInBandsAndOnAnotherThread)
{
    box.SetUnderline(true);
    box.SetText("Égal, jumpy words that wrap");
    constexpr int BandHeight = 8;
    const auto drawInBands = [this] {
        CBitmap page = CBitmap::Mono(Paper);
        for (int top = 0; top < Paper.cy; top += BandHeight) {
            // The band lies over the page's own rows, so drawing into it fills the page with no
            // copying. 200 rows make exactly 25 bands of 8, and none runs past the end.
            CBitmap band = CBitmap::OverBits(page.Row(top), {Paper.cx, BandHeight}, page.Stride());
            CDC dc(band);
            // Moves the page row at the top of the band to the band's row 0.
            dc.SetWindowOrg({0, top});
            box.Draw(dc, nullptr, {});
        }
        return page.ToImage();
    };
    EXPECT_EQ(std::async(std::launch::async, drawInBands).get(), Drawn(box).ToImage());
}

TEST_F(TextBox, AMeasuredBoxHoldsItsTextOnOneLine)
{
    box.SetItalic(true);
    box.SetText("Date : @D of");
    const QImage roomy = Drawn(box).ToImage();
    const CSize size = box.MeasureText(box.GetText());
    // The 10 is the margin of 5 on both sides.
    EXPECT_NEAR(size.cx, box.GetFormat().PageFont().Extent(box.GetText()).cx + 10, 4);
    box.SetPosition(CRect::FromSize(box.GetRect().TopLeft(), size));
    EXPECT_EQ(Drawn(box).ToImage(), roomy);
}

TEST_F(TextBox, MakesSenseOfUnsetAttributes)
{
    // The length is passed because the literal holds a zero character; the text must end there.
    box.SetText(QString::fromLatin1("Hi\0there", 8));
    EXPECT_EQ(box.GetText(), "Hi");

    const QImage inDefaultFace = Drawn(box).ToImage();
    box.SetFaceName({});
    EXPECT_EQ(Drawn(box).ToImage(), inDefaultFace);

    box.SetPtSize(0);
    EXPECT_EQ(box.GetPtSize(), 10);
}

TEST(FillBox, ReadsItsNameAsANumber)
{
    CFillBox box;
    // Two letters count as the first times 26 plus the second: AB is 26 + 2 = 28 and BA is 52 + 1
    // = 53. Case does not matter, and the three-letter CAB gives the value of its C, 3.
    for (const auto& [name, number] : {std::pair{"", 0}, {"B", 2}, {"z", 26}, {"AB", 28}, {"BA", 53}, {"CAB", 3}}) {
        box.SetFieldName(name);
        EXPECT_EQ(box.GetFieldNumber(), number) << name;
    }
}

} // namespace
} // namespace kvx::test
