/*
 * Renders the icons of the picker menus and bar buttons into transparent images, to prove that
 * they draw something and that different commands look different. It also checks how a picker
 * replaces an item of an ordinary menu, and which tips the bars offer. The command table is
 * installed by the fixture before a test builds its menus and bars.
 */
#include "res/Commands.h"
#include "tests/support/Input.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/PickerMenu.h"

#include <QApplication>
#include <QPainter>
#include <QToolButton>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

/// What an icon shows at a size, on a screen of twice the density, with its transparent pixels left transparent.
QImage Rendered(const QIcon& icon, QSize size, QIcon::Mode mode = QIcon::Normal)
{
    // The image has twice the pixels and a ratio of 2, so the painter still works in the icon's
    // own units: 58 by 12 becomes 116 by 24 pixels. The transparent fill is needed because a new
    // QImage holds undefined contents.
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
    return image;
}

// Looks at alpha only, so an icon painted in white still counts as a picture.
bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

class Pictures : public testing::Test {
protected:
    Pictures() { InstallCommandTable(); }

    // Parent of the menus and bars. As a fixture member it outlives the locals of the test body.
    QWidget owner;
};

TEST_F(Pictures, EveryPickerItemHasAPictureOfItsOwn)
{
    CPickerMenu lines(&owner);
    lines.BuildLineStyleMenu(true);
    CPickerMenu widths(&owner);
    widths.BuildLineWidthMenu();
    CPickerMenu erasers(&owner);
    erasers.BuildEraserWidthMenu();

    std::map<CommandId, QImage> pictures;
    for (const CPickerMenu* picker : {&lines, &widths, &erasers}) {
        for (QAction* item : picker->actions()) {
            if (item->isSeparator())
                continue;
            // The cast to a reference throws for an item that is not a command action, so such an
            // item fails the test instead of being passed over.
            const auto& command = dynamic_cast<const CCommandAction&>(*item);
            const QImage picture = Rendered(item->icon(), {58, 12});
            EXPECT_FALSE(IsBlank(picture)) << command.Id().Value();
            EXPECT_NE(picture, Rendered(item->icon(), {58, 12}, QIcon::Disabled)) << command.Id().Value();
            EXPECT_FALSE(item->statusTip().isEmpty()) << command.Id().Value();
            // Keyed by command, so an item that repeated a command would lower the count of 19
            // expected below.
            pictures[command.Id()] = picture;
        }
    }
    EXPECT_EQ(pictures.size(), 19u);
    EXPECT_EQ(pictures[Cmd::ArrowNone], pictures[Cmd::LineSingle]) << "no arrows is the plain line";
    std::set<QByteArray> distinct;
    for (const auto& [id, picture] : pictures) {
        // ArrowNone repeats the plain line, and PencilWidth1 is left out as well, which leaves 17
        // of the 19. The raw bytes can stand for the pictures because they share one size and
        // format, and unlike QImage they can be ordered in a set.
        if (id != Cmd::ArrowNone && id != Cmd::PencilWidth1)
            distinct.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), 17u);
}

TEST_F(Pictures, APickerTakesThePlaceAndTheTextOfItsItem)
{
    CMenu menu(&owner, std::vector<MenuItem>{{Cmd::FormatProperties}, {Cmd::FormatLine}, {Cmd::FormatFont}});
    // Made on the heap because attaching it hands it to the menu, which becomes its parent and
    // deletes it.
    auto* picker = new CPickerMenu(&owner);
    picker->BuildLineStyleMenu(false);
    ASSERT_TRUE(picker->AttachAsPopup(menu, Cmd::FormatLine));
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[1]->menu(), picker);
    EXPECT_EQ(picker->title(), "&Line");
    EXPECT_EQ(picker->parent(), &menu);
    EXPECT_EQ(FindCommandAction(menu, Cmd::FormatLine), nullptr);
    EXPECT_EQ(picker->actions().size(), 7);

    // The menu has no eraser item to replace, so attaching must report failure.
    CPickerMenu spare(&owner);
    EXPECT_FALSE(spare.AttachAsPopup(menu, Cmd::Eraser));
}

TEST_F(Pictures, TheBarsButtonsShowTheirPicturesAndTips)
{
    CDLLScrollBar strip(&owner);
    CButtonScrollBar right(&owner, true);
    QStringList tips;
    for (const QWidget* bar : std::initializer_list<const QWidget*>{&strip, &right}) {
        for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
            EXPECT_FALSE(IsBlank(Rendered(button->icon(), button->iconSize()))) << button->toolTip().toStdString();
            tips.append(button->toolTip());
        }
    }
    // Checks number and order too: the strip's buttons come before those of the right bar. The
    // space before "Zoom Out" is part of the tip.
    EXPECT_THAT(tips, testing::ElementsAre("Zoom In", " Zoom Out", "Zoom", "View 100%", "View 50%", "View 25%",
                                           "View Whole Page", "View Page Width", "Toggle Annotations"));
    EXPECT_EQ(CButtonScrollBar(&owner, false).GetToggleButton(), nullptr);
}

} // namespace
} // namespace kvx::test
