#include "pagefile/icons/FileIcons.h"

#include "pagefile/cover/CVPFile.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "platform/gdi/DC.h"
#include "platform/window/Wnd.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"

#include <kvxview/PageFiles.h>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr QRgb Green = qRgb(0, 255, 0);
constexpr CSize Window{300, 300};
constexpr CRect Place{10, 20, 210, 280};

/// What a drawing function left on a green window, and what it returned.
struct Drawn {
    CBitmap window = CBitmap::Colored(Window);
    int height = 0;

    explicit Drawn(const std::function<int(CDC&)>& draw)
    {
        CDC dc(window);
        dc.FillSolidRect(CRect::FromSize({0, 0}, Window), Green);
        height = draw(dc);
    }

    [[nodiscard]] int Count(QRgb color, const CRect& area) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                count += window.Pixel(x, y) == color;
        }
        return count;
    }

    [[nodiscard]] bool Untouched() const
    {
        return Count(Green, CRect::FromSize({0, 0}, Window)) == Window.cx * Window.cy;
    }
};

QByteArray Native(const QString& path)
{
    return PathToNative(path);
}

TEST(FileIcons, APageGetsItsIconWhenFirstShownAndKeepsIt)
{
    const QString path = WriteSampleFax("a.fxs");
    EXPECT_EQ(get_file_icon_size(Native(path).constData(), FALSE), 0u);

    FXFile file(path);
    const Drawn first([&](CDC& dc) { return DrawPageIcon(dc, file, Place, true); });
    EXPECT_EQ(first.height, 135);
    EXPECT_EQ(get_file_icon_size(Native(path).constData(), FALSE), 135u << 16 | 112);
    EXPECT_EQ(get_file_icon_size(Native(path).constData(), TRUE), 137u << 16 | 114);
    // Centred at the top, framed in black, with a shadow below and to the right.
    const int left = Place.left + (Place.Width() - 112) / 2;
    EXPECT_EQ(first.window.Pixel(left, Place.top), Color::Black);
    EXPECT_EQ(first.window.Pixel(left - 1, Place.top), Green);
    EXPECT_EQ(first.window.Pixel(left + 112, Place.top + 1), Green);
    EXPECT_EQ(first.window.Pixel(left + 112, Place.top + 3), Color::Black);
    EXPECT_EQ(first.window.Pixel(left, Place.top + 136), Green);

    const Bytes stored = ReadFile(path);
    FXFile again(path);
    const Drawn second([&](CDC& dc) { return DrawPageIcon(dc, again, Place, true); });
    EXPECT_EQ(second.window.ToImage(), first.window.ToImage());
    EXPECT_EQ(ReadFile(path), stored);
}

TEST(FileIcons, PlaceholdersStandInAndNeverChangeTheFile)
{
    const QString fax = WriteSampleFax("a.fxs");
    const Bytes stored = ReadFile(fax);
    FXFile file(fax);
    const Drawn disabled([&](CDC& dc) { return DrawPageIcon(dc, file, Place, false); });
    EXPECT_EQ(disabled.height, IconPlaceholderHeight);
    EXPECT_EQ(disabled.window.Pixel(Place.left + 4, Place.top + 4), Color::Black);
    EXPECT_EQ(disabled.window.Pixel(Place.left + 3, Place.top + 4), Green);
    EXPECT_EQ(disabled.window.Pixel(Place.left + 5, Place.top + 5), Color::White);
    EXPECT_EQ(disabled.window.Pixel(Place.left + 4, Place.top + 136), Green);
    EXPECT_EQ(ReadFile(fax), stored);

    FXFile missing(ScratchPath("missing.fxs"));
    const Drawn crossed([&](CDC& dc) { return DrawPageIcon(dc, missing, Place, true); });
    EXPECT_EQ(crossed.height, IconPlaceholderHeight);
    // The frame is 192 by 128, and crossed from corner to corner.
    EXPECT_EQ(crossed.Count(Color::Black, CRect{Place.left + 100, Place.top + 66, Place.left + 101, Place.top + 71}),
              1);
    EXPECT_EQ(crossed.Count(Color::Black, CRect{Place.left + 5, Place.top + 66, Place.left + 90, Place.top + 71}), 0);

    // Nothing is drawn beyond the window's right edge.
    const Drawn beyond([&](CDC& dc) { return DrawPageIcon(dc, missing, Place + CSize{100, 0}, true); });
    EXPECT_EQ(beyond.height, IconPlaceholderHeight);
    EXPECT_TRUE(beyond.Untouched());
}

TEST(FileIcons, ACoverShowsTheIconThatItHoldsOrNothing)
{
    CCVPFile cover(ScratchPath("a.cvp"));
    ASSERT_EQ(cover.Save({}, BoxLayer({BoxLayer::Box{{0, 0, 864, 1000}}})), PageResult::Ok);
    const Drawn shown([&](CDC& dc) { return DrawCoverIcon(dc, cover, Place, true); });
    EXPECT_EQ(shown.height, 135);
    const int left = Place.left + (Place.Width() - 112) / 2;
    // A black area shows as a pattern of half its cells.
    EXPECT_GT(shown.Count(Color::Black, CRect{left + 1, Place.top + 1, left + 54, Place.top + 62}), 53 * 61 / 3);
    EXPECT_EQ(shown.Count(Color::Black, CRect{left + 56, Place.top + 1, left + 111, Place.top + 134}), 0);

    const Drawn cut([&](CDC& dc) { return DrawCoverIcon(dc, cover, {10, 20, 210, 70}, true); });
    EXPECT_EQ(cut.height, 50);

    CCoverFileHeader wide;
    wide.SetWidth(4000);
    CCVPFile withoutIcon(ScratchPath("wide.cvp"));
    ASSERT_EQ(withoutIcon.Save(wide, BoxLayer()), PageResult::Ok);
    const Drawn nothing([&](CDC& dc) { return DrawCoverIcon(dc, withoutIcon, Place, true); });
    EXPECT_EQ(nothing.height, IconPlaceholderHeight);
    EXPECT_TRUE(nothing.Untouched());
}

TEST(FileIcons, HostQueriesTellTheKindsOfFileApart)
{
    const QByteArray fax = Native(WriteSampleFax("a.fxs"));
    const QByteArray group4 =
        Native(WriteFax("b.fxs", {{.pixels = PagePixels::Sample(1, 1728, 40), .coding = CodingMode::Group4}}));
    CCVPFile coverFile(ScratchPath("a.cvp"));
    ASSERT_EQ(coverFile.Save({}, BoxLayer()), PageResult::Ok);
    const QByteArray cover = Native(coverFile.GetFileName());
    const QByteArray missing = Native(ScratchPath("missing"));

    EXPECT_TRUE(IsValidFXFile(fax.constData()));
    EXPECT_FALSE(IsValidFXFile(cover.constData()));
    EXPECT_FALSE(isg4compressed(fax.constData()));
    EXPECT_TRUE(isg4compressed(group4.constData()));
    EXPECT_FALSE(isg4compressed(cover.constData()));
    int lines = -1;
    EXPECT_TRUE(JNVGetFaxLineCount(group4.constData(), &lines));
    EXPECT_EQ(lines, 40);
    EXPECT_FALSE(JNVGetFaxLineCount(cover.constData(), &lines));
    EXPECT_EQ(lines, 0);

    EXPECT_EQ(make_file_icon(missing.constData()), TRUE);
    EXPECT_EQ(make_file_icon(cover.constData()), TRUE);
    EXPECT_EQ(make_file_icon(fax.constData()), TRUE);
    EXPECT_NE(get_file_icon_size(fax.constData(), FALSE), 0u);
    EXPECT_EQ(get_file_icon_size(cover.constData(), FALSE), 0u);
}

class HostWindow : public CWnd {
public:
    HostWindow()
    {
        resize(Window.cx, Window.cy);
        Activate(*this);
    }

protected:
    void OnPaint(CDC&) override {}
};

TEST(FileIcons, TheHostDrawsIntoItsWindowInEitherOrderOfArguments)
{
    const QByteArray fax = Native(WriteSampleFax("a.fxs"));
    CCVPFile cover(ScratchPath("a.cvp"));
    ASSERT_EQ(cover.Save({}, BoxLayer({BoxLayer::Box{{0, 0, 864, 1000}}})), PageResult::Ok);
    const QByteArray coverPath = Native(cover.GetFileName());
    const auto [left, top, right, bottom] = Place;

    for (const bool thumbnail : {true, false}) {
        HostWindow one;
        HostWindow other;
        EXPECT_EQ(DisplayFileIcon(&one, fax.constData(), left, top, right, bottom, thumbnail),
                  thumbnail ? 135 : IconPlaceholderHeight);
        EXPECT_EQ(display_file_icon(&other, fax.constData(), thumbnail, left, top, right, bottom),
                  thumbnail ? 135 : IconPlaceholderHeight);
        EXPECT_EQ(one.GetImage(), other.GetImage());
        EXPECT_EQ(one.GetImage().pixel(left + 50, thumbnail ? top : top + 4), Color::Black) << "the frame";
    }

    HostWindow one;
    HostWindow other;
    EXPECT_EQ(DisplayCoverIcon(&one, coverPath.constData(), left, top, right, bottom, TRUE), 135);
    EXPECT_EQ(display_cover_icon(&other, coverPath.constData(), left, top, right, bottom), 135);
    EXPECT_EQ(one.GetImage(), other.GetImage());
    EXPECT_EQ(DisplayCoverIcon(nullptr, coverPath.constData(), left, top, right, bottom, TRUE), 135)
        << "without a window only the height";
}

} // namespace
} // namespace kvx::test
