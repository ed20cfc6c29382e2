/*
 * Draws annotation objects over a blank fax page and reads window pixels to see whether they show.
 * The fixture opens the page and sets the scale, OnAnnotationShow or the View menu switches the
 * layer, and objects reach the view through the document's AddObject.
 */
#include "annot/pictures/GraphBox.h"
#include "annot/shapes/Box.h"
#include "tests/support/Pictures.h"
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
    // At 50% the box's left edge, page column 100, falls on window column 50; window row 100 is
    // page row 200, halfway down that edge.
    EXPECT_LT(GreyAt({50, 100}), 128);

    view->OnAnnotationShow();
    ASSERT_FALSE(view->IsAnnot());
    EXPECT_EQ(GreyAt({50, 100}), 255);
}

TEST_F(PageViewTest, PicturesShowUntilShowGraphicsIsTurnedOff)
{
    Open(PagePixels(1728, 2200));
    Command(Cmd::View100);
    ChooseMenuItem(*frame, "View/Annotation");
    ASSERT_TRUE(view->IsAnnot());
    auto box = std::make_shared<CGraphBox>(CRect{100, 100, 300, 200}, document.data(), LineCode::Single, Border::None,
                                           Shade::White);
    box->SetScaling(Scaling::Fit);
    box->SetFileName(WritePicture("green.png", PlainPicture({20, 20}, Color::Green)));
    document->AddObject(box);
    const auto greenShown = [this] {
        ProcessEvents();
        const QImage window = Snapshot(*view);
        // A 20 x 20 picture drawn unscaled at the box's corner or centre would miss (150, 120), so
        // green there shows that it was scaled up.
        return window.pixel(200, 150) == Color::Green && window.pixel(150, 120) == Color::Green;
    };
    EXPECT_TRUE(greenShown()) << "with fast display on, as it starts";

    ChooseMenuItem(*frame, "View/Show Graphics");
    EXPECT_FALSE(greenShown());
    ChooseMenuItem(*frame, "View/Show Graphics");
    EXPECT_TRUE(greenShown());
}

} // namespace
} // namespace kvx::test
