/*
 * Exercises the picture item inside a CDrawOleObj: how it is made from files, clipboard data or
 * pixels, how it is stored and loaded, and how it is linked and opened. The fixture keeps one
 * object on the document's layer and refers to its item, which starts empty. Tests change the item
 * or its file and then check the object's rectangle, the colour in its middle and the document's
 * modified flag. Files that would be opened are listed by the Desktop member.
 */
#include "annot/pictures/DrawOleObj.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "tests/annot/PlainView.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Pictures.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/PrintQt.h"
#include "tests/support/TestFiles.h"

#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr QRgb Blue = qRgb(0, 0, 255);

class DrawItem : public testing::Test {
protected:
    // Later sizes are held to a page 1728 wide and 2200 high.
    DrawItem() { item.SetPageLimits({1728, 2200}); }

    /// The colour in the middle of the object.
    static QRgb Shown(const CDrawOleObj& shown)
    {
        // The page measures 300 by 300, so the object's centre has to lie within that.
        CBitmap page = CBitmap::Colored({300, 300});
        CDC dc(page);
        shown.Draw(dc, nullptr, {});
        return page.Pixel(shown.GetCenter().x, shown.GetCenter().y);
    }

    static void Reload(CDrawOleObj& copy, const CDrawOleObj& stored)
    {
        // The rectangle is not part of the item's bytes and has to be carried over separately.
        copy.SetPosition(stored.GetRect());
        copy.GetItem().Load(stored.GetItem().Store());
    }

    const QString source = WritePicture("source.png", PlainPicture({100, 50}, Color::Green));
    PlainDocument document;
    // The layer owns the object; this reference and the one to its item are good only until the
    // layer is emptied.
    CDrawOleObj& object = document.layer.Emplace<CDrawOleObj>(CRect{20, 30, 170, 180}, &document);
    CDrawItem& item = object.GetItem();
    Desktop desktop;
};

TEST_F(DrawItem, FirstExtentSizesTheObjectWithinThePage)
{
    EXPECT_FALSE(item.UpdateObjectExtent());
    ASSERT_TRUE(item.CreateFromFile(source));
    // 100 by 50 pixels give 2540 by 1270, or 25.4 to a pixel. The object then becomes 100 by 50
    // page units, with its top left corner left in place.
    EXPECT_EQ(item.GetExtent(), (CSize{2540, 1270}));
    EXPECT_TRUE(item.UpdateObjectExtent());
    EXPECT_EQ(object.GetRect(), (CRect{20, 30, 120, 80}));
    EXPECT_FALSE(item.UpdateObjectExtent());

    // With its extent cleared, the object takes the next one as its first again.
    object.SetExtent({});
    object.SetPosition({20, 2190, 30, 2195});
    ASSERT_TRUE(item.CreateStaticFromImage(PlainPicture({3000, 50}, Blue)));
    EXPECT_TRUE(item.UpdateObjectExtent());
    // The width of 3000 is reduced to 1723 while the height stays 50. The object is also moved
    // left and up, since from 2190 it would have ended at 2240.
    EXPECT_EQ(object.GetRect(), (CRect{3, 2148, 1726, 2198}));
}

TEST_F(DrawItem, TakesAPictureFileOrPixelsFromClipboardData)
{
    QMimeData data;
    // Named like a picture, but its content is text, so it is refused and the item stays empty.
    data.setUrls({QUrl::fromLocalFile(WriteTextFile("letter.png", "no picture"))});
    EXPECT_FALSE(item.CreateFromData(data));
    EXPECT_FALSE(item.CreateLinkFromData(data));
    EXPECT_EQ(item.GetKind(), ItemKind::Empty);

    // The unreadable file is still in the data, so the item falls back on the pixels.
    data.setImageData(PlainPicture({5, 5}, Blue));
    ASSERT_TRUE(item.CreateFromData(data));
    EXPECT_EQ(item.GetKind(), ItemKind::Static);
    EXPECT_EQ(Shown(object), Blue);

    // Both are now usable, and the file is preferred to the pixels: the item becomes embedded, not
    // static.
    data.setUrls({QUrl::fromLocalFile(source)});
    ASSERT_TRUE(item.CreateFromData(data));
    EXPECT_EQ(item.GetKind(), ItemKind::Embedded);
    ASSERT_TRUE(item.CreateLinkFromData(data));
    EXPECT_EQ(item.GetLinkPath(), source);

    QMimeData copied;
    item.AddClipboardData(copied);
    EXPECT_TRUE(SameColors(copied.imageData().value<QImage>(), QImage(source)));
}

TEST_F(DrawItem, ALoadedLinkFollowsItsFileInItsStoredPlaceAndOutlivesIt)
{
    ASSERT_TRUE(item.CreateLinkFromFile(source));
    PlainDocument loaded;
    auto& copy = loaded.layer.Emplace<CDrawOleObj>(CRect{}, &loaded);

    // Changes the file behind the stored item, which still holds the green picture. The copy must
    // show the new colour but keep its stored rectangle, though the proportions differ.
    WritePicture(source, PlainPicture({10, 10}, Blue));
    Reload(copy, object);
    loaded.layer.UpdateOleItemExtents();
    EXPECT_EQ(Shown(copy), Blue);
    EXPECT_EQ(copy.GetRect(), object.GetRect());
    EXPECT_FALSE(loaded.modified);

    RemoveFile(source);
    Reload(copy, object);
    loaded.layer.UpdateOleItemExtents();
    // With the file gone, the picture stored with the link is shown, and the path is kept.
    EXPECT_EQ(Shown(copy), Color::Green);
    EXPECT_EQ(copy.GetItem().GetLinkPath(), source);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(DrawItem, LinkCommandsScaleTheObjectAndMarkTheDocument)
{
    ASSERT_TRUE(item.CreateLinkFromFile(source));
    EXPECT_TRUE(item.UpdateLink());
    EXPECT_FALSE(item.ChangeSource(ScratchPath("missing.png")));
    EXPECT_FALSE(document.modified);

    WritePicture(source, PlainPicture({50, 50}, Blue));
    EXPECT_TRUE(item.UpdateLink());
    // The object was 150 by 150 for a picture of 100 by 50. At 50 by 50 the width halves to 75,
    // giving 95 on the right, and the height stays.
    EXPECT_EQ(object.GetRect(), (CRect{20, 30, 95, 180}));
    // Reads the flag and clears it, so that each command is checked by itself.
    EXPECT_TRUE(std::exchange(document.modified, false));

    EXPECT_TRUE(item.ChangeSource(WritePicture("other.bmp", PlainPicture({50, 50}, Color::Grey))));
    EXPECT_TRUE(std::exchange(document.modified, false));

    // The item keeps its last picture as a static one and no longer has a source to update from.
    item.BreakLink();
    EXPECT_TRUE(document.modified);
    EXPECT_FALSE(item.UpdateLink());
    CDrawOleObj copy;
    Reload(copy, object);
    EXPECT_EQ(copy.GetItem().GetKind(), ItemKind::Static);
    EXPECT_EQ(Shown(copy), Color::Grey);
}

TEST_F(DrawItem, AnyOtherStoredFormIsWrittenBackAsItCame)
{
    ASSERT_TRUE(item.CreateFromFile(source));
    const Bytes ours = item.Store();
    // Gives a copy of the stored bytes with one of them changed. An offset at the end makes the
    // copy one byte longer.
    const auto with = [&](std::size_t offset, std::uint8_t value) {
        Bytes changed = ours;
        changed.resize(std::max(changed.size(), offset + 1));
        changed[offset] = value;
        return changed;
    };
    // Nothing, a bare picture, another version, an unknown kind, a link without a path, too short and too long.
    for (const Bytes& stored :
         {Bytes{}, ReadFile(source), with(4, 2), with(6, 9), with(6, 3), with(15, 0x7F), with(ours.size(), 0)}) {
        item.Load(stored);
        // Must leave an item alone whose stored form was not understood; the bytes compared below
        // show it.
        object.RefreshLink();
        EXPECT_EQ(item.GetKind(), ItemKind::Foreign);
        EXPECT_EQ(item.Store(), stored);
        EXPECT_NE(Shown(object), Color::Green);
        EXPECT_FALSE(item.Open());
    }
}

TEST_F(DrawItem, ADoubleClickEditsAPrivateCopyAndTakesEverySaveBack)
{
    const QString misnamed = WriteFile("run.desktop", ReadFile(source));
    ASSERT_TRUE(item.CreateFromFile(misnamed));
    PlainView view(document);
    const QImage closed = view.FreshPicture();

    object.EditProperties(view, {});
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString copy = desktop.opened.front();
    // The ending follows the file's content, not its name, so the copy of a picture named
    // run.desktop opens as a picture.
    EXPECT_TRUE(copy.endsWith(".png"));
    EXPECT_EQ(ReadFile(copy), ReadFile(source));
    // An item being edited is drawn differently, until the application becomes active again.
    EXPECT_NE(view.FreshPicture(), closed);

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(view.FreshPicture(), closed);
    EXPECT_FALSE(document.modified);

    // Editors save by replacing the file or by writing into it.
    ASSERT_TRUE(WriteWholeFile(copy, PictureBytes(PlainPicture({100, 50}, Blue))));
    // The change arrives through the event loop, so the check has to wait and let events run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(object) == Blue; }));
    WritePicture(copy, PlainPicture({100, 50}, Color::Grey));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(object) == Color::Grey; }));
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(ReadFile(misnamed), ReadFile(source));

    // The private copy is removed along with the object. The fixture's references to the object
    // and its item must not be used after this.
    document.layer.RemoveAll();
    EXPECT_FALSE(FileExists(copy));
}

TEST_F(DrawItem, ALinkIsOpenedOnlyWhenItLeadsToAPictureOfItsName)
{
    const QString misnamed = WriteFile("run.desktop", ReadFile(source));
    const QString alias = ScratchPath("alias.png");
    ASSERT_TRUE(QFile::link(misnamed, alias));
    const QString replaced = WriteFile("replaced.png", ReadFile(source));
    PlainView view(document);

    // Three ways to fail: an ending that does not fit the content, a link of the file system with
    // a fitting name that leads to a misnamed file, and a file that stops being a picture after
    // the item was made.
    for (const QString& path : {misnamed, alias, replaced}) {
        ASSERT_TRUE(item.CreateLinkFromFile(path));
        if (path == replaced)
            WriteTextFile(replaced, "#!/bin/sh\n");
        // The message has to be announced before the call that shows it.
        ExpectMessageBox("could not be opened");
        object.EditProperties(view, {});
    }
    EXPECT_TRUE(desktop.opened.isEmpty());

    // Spaces, shell characters and a capital ending are no obstacle, and the path reaches the
    // desktop unchanged.
    const QString awkward = WriteFile("a b;$(c) #1.PNG", ReadFile(source));
    ASSERT_TRUE(item.CreateLinkFromFile(awkward));
    EXPECT_TRUE(item.Open());
    EXPECT_EQ(desktop.opened, QStringList{awkward});
}

} // namespace
} // namespace kvx::test
