/*
 * Checks how picture objects draw and how they name and keep their picture files. The drawing
 * tests paint an object on a page bitmap, then measure the bounds of one colour on it or compare
 * whole images. The file tests write pictures into the scratch directory and look at stored names,
 * at bytes read back and at what is left on disk once an object has gone.
 */
#include "annot/pictures/PastedBitmap.h"
#include "annot/pictures/Stamp.h"
#include "platform/files/Paths.h"
#include "support/IniFile.h"
#include "tests/annot/PlainView.h"
#include "tests/annot/Shapes.h"
#include "tests/support/FileFault.h"
#include "tests/support/Pictures.h"
#include "tests/support/PrintQt.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// A border one pixel wide leaves 100 by 50 for the picture, from (11, 21) on; the expected sizes
// below rest on that.
constexpr CRect Place{10, 20, 112, 72};
constexpr CSize PageSize{200, 120};

CBitmap Drawn(const CAnnot& object, DrawFlags flags = {})
{
    CBitmap page = CBitmap::Colored(PageSize);
    CDC dc(page);
    object.Draw(dc, nullptr, flags);
    return page;
}

bool Shows(const CAnnot& object, QRgb color)
{
    return !BoundsOfColor(Drawn(object), color).IsEmpty();
}

TEST(GraphBox, ScalesItsPictureInsideTheBorder)
{
    // Fit stretches to 100 by 50 whatever the shape. Aspect takes the smaller factor: 0.25 for 400
    // by 100, and 0.125 for 100 by 400, where a width of 12.5 is cut to 12. None keeps the size
    // and clips at the border, and an unknown value such as 77 acts the same, so 30 by 200 shows
    // as 30 by 50.
    const struct {
        Scaling scaling;
        CSize picture, drawn;
    } cases[] = {{Scaling::Fit, {7, 9}, {100, 50}},       {Scaling::Aspect, {400, 100}, {100, 25}},
                 {Scaling::Aspect, {100, 400}, {12, 50}}, {Scaling::None, {30, 20}, {30, 20}},
                 {Scaling::None, {300, 20}, {100, 20}},   {Scaling{77}, {30, 200}, {30, 50}}};
    for (const auto& [scaling, picture, drawn] : cases) {
        CGraphBox box(Place, nullptr, LineCode::Single, Border::Square, Shade::White);
        box.SetScaling(scaling);
        box.SetFileName(WritePicture("a.png", PlainPicture(picture, Color::Green)));
        const CBitmap page = Drawn(box);
        EXPECT_EQ(BoundsOfColor(page, Color::Green), CRect::FromSize({11, 21}, drawn));
        EXPECT_EQ(BoundsOfColor(page, Color::Red), Place);
    }
}

TEST(GraphBox, KeepsItsPictureOutOfTheCornersOfAShadow)
{
    CGraphBox box(Place, nullptr, LineCode::Single, Border::Square, Shade::White);
    box.SetScaling(Scaling::Fit);
    box.SetShadow({.enabled = true, .depth = 10});
    box.SetFileName(WritePicture("a.png", PlainPicture({9, 9}, Color::Green)));
    // The shadow takes 10 pixels and the border 1 from the far edges: 112 - 11 = 101 and 72 - 11 =
    // 61.
    EXPECT_EQ(BoundsOfColor(Drawn(box), Color::Green), (CRect{11, 21, 101, 61}));
}

TEST(GraphBox, ShowsAHatchInPlaceOfAPictureThatIsMissingOrSlow)
{
    CGraphBox box(Place, nullptr, LineCode::Single, Border::None, Shade::White);
    box.SetFileName(ScratchPath("a.png"));
    // The file does not exist yet, so this is the hatch itself, kept to compare with the fast
    // drawing at the end.
    const QImage hatch = Drawn(box).ToImage();
    EXPECT_EQ(BoundsOfColor(Drawn(box), Color::Black), Place);

    WritePicture("a.png", PlainPicture({30, 20}, Color::Green));
    // A file that turns up later is seen only after reopening.
    ASSERT_TRUE(box.Reopen());
    EXPECT_TRUE(Shows(box, Color::Green));
    EXPECT_FALSE(Shows(box, Color::Black));
    EXPECT_EQ(Drawn(box, {.fastGraphics = true}).ToImage(), hatch);
}

TEST(GraphBox, BandsEqualThePageDrawnInOnePiece)
{
    CAnnotList layer;
    const QString path = WritePicture("a.png", MottledPicture({61, 47}, 500));
    for (const int index : {0, 1, 2, 3}) {
        auto& box = AddShape<CGraphBox>(layer, CRect{3, 5, 44, 110} + CSize{48 * index, 0},
                                        index % 2 == 0 ? Shade::Transparent : Shade::Grey);
        box.SetScaling(static_cast<Scaling>(index));
        box.SetFileName(index < 3 ? path : "missing");
    }
    const auto drawInBands = [&](int bandHeight) {
        CBitmap page = CBitmap::Mono(PageSize);
        // The band height must divide the page's 120 rows, since the last band is as high as the
        // others and would otherwise run past the bitmap.
        for (int top = 0; top < PageSize.cy; top += bandHeight) {
            // The band lies over the page's own rows, so drawing into it fills the page; the
            // window origin below keeps the objects in page coordinates.
            CBitmap band = CBitmap::OverBits(page.Row(top), {PageSize.cx, bandHeight}, page.Stride());
            CDC dc(band);
            dc.SetWindowOrg({0, top});
            for (const AnnotPtr& object : layer)
                object->Draw(dc, nullptr, {.output = true});
        }
        return page.ToImage();
    };
    // As 15 is odd, a pattern of period 2, 4 or 8 that started afresh at each band's top would
    // show up as a difference.
    EXPECT_EQ(drawInBands(15), drawInBands(PageSize.cy));
}

TEST(GraphBox, StoresANameUnderWhichItsFileIsFoundAgain)
{
    const QImage picture = PlainPicture({4, 4}, Color::Green);
    const QString inCovers = WritePicture("covers/logo.png", picture);
    const QString beside = WritePicture("faxes/sign.png", picture);
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Cover, ScratchPath("covers")));
    PlainDocument document;
    document.path = ScratchPath("faxes/a.fxs");
    CGraphBox box(Place, &document);
    CStamp stamp(Place, &document);

    box.SetFileName(beside);
    EXPECT_EQ(box.GetStoredName(), "sign.png");
    stamp.SetFileName(beside);
    // A stamp does not look beside the document as a graph box does, so it keeps the full path;
    // only the cover directory shortens its name.
    EXPECT_EQ(stamp.GetStoredName(), beside);
    stamp.SetFileName(inCovers);
    EXPECT_EQ(stamp.GetStoredName(), "logo.png");

    // A name whose file cannot be found is kept as it was given, until another file is set.
    box.SetStoredName("lost.bmp", ScratchPath("elsewhere/lost.bmp"));
    EXPECT_EQ(box.GetStoredName(), "lost.bmp");
    box.SetFileName("/nowhere/other.bmp");
    EXPECT_EQ(box.GetStoredName(), "/nowhere/other.bmp");
}

TEST(PastedBitmap, DeletesItsOwnFileAndNoOther)
{
    const QString usersFile = WritePicture("a.png", PlainPicture({9, 9}, Color::Grey));
    QString ownFile;
    {
        CPastedBitmap pasted(Place);
        ASSERT_TRUE(pasted.SetPictureData(PictureBytes(PlainPicture({9, 9}, Color::Green))));
        ownFile = pasted.GetFileName();
        EXPECT_TRUE(Shows(pasted, Color::Green));

        // Turning to the user's file must not hand that file over: only the one made by
        // SetPictureData goes with the object.
        pasted.SetFileName(usersFile);
        ASSERT_TRUE(pasted.Reopen());
        EXPECT_TRUE(Shows(pasted, Color::Grey));
        EXPECT_EQ(pasted.ReadPictureData(), ReadFile(usersFile));
    }
    EXPECT_FALSE(FileExists(ownFile));
    EXPECT_TRUE(FileExists(usersFile));
}

TEST(PastedBitmap, GivesBackAnyBytesButNeverPassesALossOffAsEmpty)
{
    CPastedBitmap pasted(Place);
    for (const Bytes& bytes : {Bytes{}, Hex("01 02 03")}) {
        // Neither value is a picture, so loading fails, yet the bytes are kept; empty data comes
        // back as an empty value, not as nullopt.
        ASSERT_TRUE(pasted.SetPictureData(bytes));
        EXPECT_FALSE(pasted.LoadGraphic());
        EXPECT_EQ(pasted.ReadPictureData(), bytes);
    }

    RemoveFile(pasted.GetFileName());
    EXPECT_EQ(pasted.ReadPictureData(), std::nullopt);

    const FileFault diskFull(FileOperation::Write);
    EXPECT_FALSE(pasted.SetPictureData(Hex("01 02 03")));
    EXPECT_EQ(pasted.ReadPictureData(), std::nullopt);
}

} // namespace
} // namespace kvx::test
