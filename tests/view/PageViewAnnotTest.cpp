#include "annot/shapes/Box.h"
#include "tests/view/PageViewFixture.h"

namespace kvx::test {
namespace {

TEST_F(PageViewTest, ObjectsAreDrawnOverThePageWhileTheLayerIsShown)
{
    Open(PagePixels(1728, 2200));
    Command(Cmd::View50);
    view->OnAnnotationShow();
    ASSERT_TRUE(view->IsAnnot());
    (void)Snapshot(*view);

    const auto box = std::make_shared<CBox>(CRect{100, 100, 400, 300}, document.data());
    document->AddObject(box);
    // Only the object's place was painted, and that was enough.
    EXPECT_TRUE(EqualsFullRepaint(*view));
    EXPECT_LT(GreyAt({50, 100}), 128);

    view->OnAnnotationShow();
    ASSERT_FALSE(view->IsAnnot());
    EXPECT_EQ(GreyAt({50, 100}), 255);
}

} // namespace
} // namespace kvx::test
