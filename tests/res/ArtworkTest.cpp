/*
 * Renders the program's icons and cursors to images and judges them by their pixels. VisiblePixels
 * counts the pixels that contrast with a paper colour, and AddDistinct finds pictures that are the
 * same. The icon tests change the palette and the icon theme of the whole application, so they
 * share a fixture that puts both back. The cursor tests change no such state and do without it.
 */
#include "res/Commands.h"
#include "res/Cursors.h"
#include "res/Icons.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kvx {
namespace {

const QColor LightPaper(239, 240, 241);
const QColor DarkPaper(42, 46, 50);

// `side` is in device-independent pixels, so the image is `side * ratio` pixels wide where the
// icon fills the size asked for.
QImage Render(const QIcon& icon, int side, qreal ratio = 1, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(side, side), ratio, mode).toImage();
}

/// The number of pixels that stand out clearly when the image lies on the paper.
int VisiblePixels(const QImage& image, const QColor& paper)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The contrast is weighted by opacity. LightPaper has lightness 240, so opaque black
            // scores 240 and counts, while black at a quarter of full opacity scores 60 and does
            // not. On DarkPaper, with lightness 46, even opaque black fails.
            count += std::abs(color.lightness() - paper.lightness()) * color.alphaF() > 70;
        }
    }
    return count;
}

/// Adds an image to those seen, and tells whether it is new.
bool AddDistinct(std::vector<QImage>& seen, const QImage& image)
{
    seen.push_back(image);
    // The image is already in the list, so a count of 1 means that only it matches. A duplicate
    // stays in the list too.
    return std::ranges::count(seen, image) == 1;
}

// GoogleTest builds a new fixture for each test, so the members record the settings just before
// the test body. TearDown also runs after a failed ASSERT, which keeps one test's theme out of the
// next.
class Icons : public testing::Test {
protected:
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_theme);
    }

private:
    QPalette m_palette = QApplication::palette();
    QStringList m_searchPaths = QIcon::themeSearchPaths();
    QString m_theme = QIcon::themeName();
};

TEST_F(Icons, EveryIconIsReadableInALightAndADarkPalette)
{
    // The icons are made once, before either palette is set, so the same QIcon objects have to
    // suit both papers.
    std::vector<QIcon> icons{ApplicationIcon(), LoadIcon("kvx-tabs-previous"), LoadIcon("kvx-tabs-next")};
    for (const CommandInfo& command : AllCommands())
        if (*command.icon)
            icons.push_back(CommandIcon(command.id));

    for (const QColor& paper : {LightPaper, DarkPaper}) {
        QApplication::setPalette(QPalette(paper));
        for (const QIcon& icon : icons)
            for (const int side : {16, 22, 36})
                EXPECT_GE(VisiblePixels(Render(icon, side), paper), 12) << qPrintable(icon.name()) << ' ' << side;
    }
}

TEST_F(Icons, NoTwoToolbarCommandsLookAlike)
{
    for (const int side : {16, 22}) {
        // The list starts anew for each size, as images of different sizes are never equal.
        std::vector<QImage> seen;
        for (const CommandId id : ToolbarCommands()) {
            ASSERT_FALSE(CommandIcon(id).isNull()) << id.Value();
            EXPECT_TRUE(AddDistinct(seen, Render(CommandIcon(id), side))) << id.Value();
        }
    }
}

TEST_F(Icons, LinesFallOnWholePixelsAndFadeWhenDisabled)
{
    const QIcon grid = CommandIcon(Cmd::ViewGrid);
    // A 16 by 16 square less nine cells of 4 by 4 leaves 256 - 144 = 112 pixels of line. Ratio 2
    // makes that 448. The count is the same for sides 22 and 24, so the drawing must not be
    // stretched to fill them, which would also blur its lines.
    constexpr int LinePixels = 16 * 16 - 9 * 4 * 4;
    for (const int side : {16, 22, 24}) {
        for (const int ratio : {1, 2}) {
            const QImage image = Render(grid, side, ratio);
            EXPECT_EQ(image.width(), side * ratio);
            EXPECT_EQ(VisiblePixels(image, LightPaper), LinePixels * ratio * ratio) << side << ' ' << ratio;
        }
    }
    EXPECT_LT(Render(grid, 16, 1, QIcon::Disabled).pixelColor(0, 0).alpha(), 128);
}

TEST_F(Icons, TheDesktopThemeComesFirstAndIsKeptReadable)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("plain/16"));
    QFile index(folder.filePath("plain/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Plain\nDirectories=16\n[16]\nSize=16\n");
    // Closing flushes the text to disk, where the icon theme lookup reads it by path.
    index.close();
    QImage black(16, 16, QImage::Format_ARGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(folder.filePath("plain/16/edit-cut.png")));
    // Taken before the theme changes, for the theme below holds no picture for copying and the
    // program's own has to be used again.
    const QImage breezeCopy = Render(CommandIcon(Cmd::EditCopy), 16);

    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName("plain");
    EXPECT_EQ(VisiblePixels(Render(CommandIcon(Cmd::EditCut), 16), LightPaper), 16 * 16);
    EXPECT_EQ(Render(CommandIcon(Cmd::EditCopy), 16), breezeCopy);

    QApplication::setPalette(QPalette(DarkPaper));
    // Black as stored would give 0 visible pixels on this paper, so 256 proves that the theme's
    // picture was recoloured.
    EXPECT_EQ(VisiblePixels(Render(CommandIcon(Cmd::EditCut), 16), DarkPaper), 16 * 16);
}

TEST(Cursors, EachPictureIsItsOwnAndShowsOnWhiteAndBlack)
{
    using enum CursorId;
    for (const int ratio : {1, 2}) {
        std::vector<QImage> seen;
        for (const CursorId id : {OutsidePage, Move, Line, Box, Ellipse, Freehand, Eraser1, Eraser2, Eraser4, Eraser6,
                                  Eraser8, Zoom, Pencil, MoveImageArea, Graphic, TextBox, ImageArea, Stamp}) {
            SCOPED_TRACE(static_cast<int>(id));
            const QCursor cursor = LoadCursor(id, ratio);
            const QImage image = cursor.pixmap().toImage();
            ASSERT_EQ(image.width(), 32 * ratio);
            EXPECT_TRUE(AddDistinct(seen, image));
            // An all-black picture would pass here and fail on black, an all-white one the
            // reverse.
            EXPECT_GE(VisiblePixels(image, Qt::white), 8);
            EXPECT_GE(VisiblePixels(image, Qt::black), 8);
        }
    }
    // These two are standard shapes, which carry no pixmap, so they cannot go through the loop
    // above.
    EXPECT_EQ(LoadCursor(None).shape(), Qt::IBeamCursor);
    EXPECT_EQ(LoadCursor(CursorId{1}).shape(), Qt::ArrowCursor);
}

TEST(Cursors, AnEraserOutlinesTheSquareThatItClears)
{
    const QCursor cursor = LoadCursor(CursorId::Eraser4);
    const QImage image = cursor.pixmap().toImage();
    EXPECT_EQ(image.pixelColor(cursor.hotSpot() - QPoint(4, 4)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(cursor.hotSpot() + QPoint(4, 4)), QColor(Qt::black));
    // The corners at 4 pixels either side of the hot spot span 9 pixels. The ring between 9 by 9
    // and 7 by 7 has 81 - 49 = 32, and no other pixel may be dark.
    EXPECT_EQ(VisiblePixels(image, Qt::white), 9 * 9 - 7 * 7);
}

} // namespace
} // namespace kvx
