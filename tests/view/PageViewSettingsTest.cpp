/*
 * Writes settings into the ini file, opens a page view on them, then closes the view and reads
 * back what it stored. The settings have to be in place before Open, because the view takes them
 * up there. The checks on stored values follow DestroyWindow and ProcessEvents, since the view
 * writes its state as it closes.
 */
#include "support/IniFile.h"
#include "tests/view/PageViewFixture.h"

namespace kvx::test {
namespace {

constexpr IniSection Own = IniSection::Viewer;
constexpr IniSection Defaults = IniSection::DefaultViewer;

TEST_F(PageViewTest, GridSpacingsBelowTwoAreReadAsTwenty)
{
    // Pairs of stored spacing and spacing in use. The smallest value kept is 2, so 1, 0 and -5 all
    // give 20.
    for (const auto& [stored, used] : std::vector<std::pair<int, int>>{{1, 20}, {0, 20}, {-5, 20}, {2, 2}, {35, 35}}) {
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::Grid, IniKey::XGrid, stored));
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::Grid, IniKey::YGrid, stored));
        Open(PagePixels(64, 64), std::nullopt);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(view->GetGridSize(), (CSize{used, used})) << stored;
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(PageViewTest, TheDisplayComesBackFromTheLastSessionOrFromTheDefaults)
{
    struct Case {
        bool useLast;
        int zoom;
        int mode;
        ZoomCode expectedZoom;
        bool alias;
        bool inverted;
    };
    // Mode 1 gives alias, 2 gives inverted and 3 gives neither. A stored zoom of 1315 is read as
    // Full. The last case turns the last session off, so its 102 comes from the defaults.
    for (const Case& test :
         {Case{true, 103, 1, ZoomCode::Quarter, true, false}, Case{true, 1315, 2, ZoomCode::Full, false, true},
          Case{true, 632, 3, ZoomCode::PageWidth, false, false}, Case{false, 102, 1, ZoomCode::Half, true, false}}) {
        SCOPED_TRACE(test.zoom);
        ASSERT_TRUE(g_IniFile.PutBool(Defaults, IniKey::UseLastSession, test.useLast));
        const IniSection source = test.useLast ? Own : Defaults;
        const IniSection other = test.useLast ? Defaults : Own;
        ASSERT_TRUE(g_IniFile.PutInt(source, IniKey::Zoom, test.zoom));
        ASSERT_TRUE(g_IniFile.PutInt(source, IniKey::ViewMode, test.mode));
        ASSERT_TRUE(g_IniFile.PutBool(source, IniKey::AnnotationVisible, true));
        // The section that must not be read gets values that differ from those of the cases, so
        // reading the wrong one shows up.
        ASSERT_TRUE(g_IniFile.PutInt(other, IniKey::Zoom, 104));
        ASSERT_TRUE(g_IniFile.PutInt(other, IniKey::ViewMode, 0));
        ASSERT_TRUE(g_IniFile.PutBool(other, IniKey::AnnotationVisible, false));
        ASSERT_TRUE(g_IniFile.PutBool(Own, IniKey::GridVisible, true));

        Open(PagePixels(1728, 2200), std::nullopt);
        EXPECT_EQ(view->GetResolution(), test.expectedZoom);
        EXPECT_EQ(view->GetAlias(), test.alias);
        EXPECT_EQ(view->GetInverted(), test.inverted);
        EXPECT_TRUE(view->IsAnnot());
        // The grid's settings always come from the view's own section.
        EXPECT_TRUE(view->IsGridVisible());
        frame->DestroyWindow();
        ProcessEvents();

        // What the view closed with goes to its own section, and never to the defaults.
        EXPECT_EQ(g_IniFile.GetInt(Own, IniKey::Zoom, 0), static_cast<int>(test.expectedZoom));
        // Mode 3 is not written back as it was: a view that is neither alias nor inverted stores
        // 0.
        EXPECT_EQ(g_IniFile.GetInt(Own, IniKey::ViewMode, -1), test.alias ? 1 : test.inverted ? 2 : 0);
        EXPECT_EQ(g_IniFile.GetInt(Defaults, IniKey::Zoom, 0), test.useLast ? 104 : test.zoom);
    }
}

TEST_F(PageViewTest, AZoomRectangleIsStoredAsFullSize)
{
    Open(PagePixels(1728, 2200));
    Command(Cmd::ViewZoomRect);
    ASSERT_EQ(view->GetResolution(), ZoomCode::Rectangle);
    g_CurrentDrawShape = DrawShape::Select;
    frame->DestroyWindow();
    ProcessEvents();
    EXPECT_EQ(g_IniFile.GetInt(Own, IniKey::Zoom, 0), 101);
}

} // namespace
} // namespace kvx::test
