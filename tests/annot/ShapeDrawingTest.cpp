/*
 * Draws layers into images and looks at the pixels: colours at chosen points, the bounds of all
 * that is not white, or whole pictures against each other. The fixture offers two ways of drawing,
 * in one-bit bands without a window and through the view with its handles and scroll. AddSampler
 * supplies a broad mixture for the comparisons of whole pictures, while the other tests place a
 * few objects whose pixels can be worked out by hand.
 */
#include "annot/text/TextBox.h"
#include "tests/annot/PlainView.h"
#include "tests/annot/Shapes.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// Must hold the whole sampler, whose last row ends at 590 before shadows.
constexpr CSize SamplerSize{1000, 640};

/// The least rectangle around all that is not white.
CRect InkBounds(const QImage& image)
{
    // Stays empty when the image is all white, which tests compare with CRect{}. Right and bottom
    // lie one past the last pixel: ink in columns 10 to 49 gives 10 and 50.
    CRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Color::White)
                bounds = bounds.United(CRect::FromSize({x, y}, {1, 1}));
        }
    }
    return bounds;
}

/// Every simple shape in every line style, with the shades, arrowheads and shadows in turn.
void AddSampler(CAnnotList& layer)
{
    constexpr Shade Shades[] = {Shade::Transparent, Shade::Grey, Shade::White, Shade::Black};
    constexpr Arrow Arrows[] = {Arrow::Both, Arrow::Beginning, Arrow::End};
    int row = 0;
    for (const LineCode style : {LineCode::Quadruple, LineCode::Triple, LineCode::Double, LineCode::Single,
                                 LineCode::Dashed, LineCode::Dotted, LineCode::DashDot}) {
        CAnnotList shapes(layer.GetDocument());
        AddShape<CLine>(shapes, {20, 0, 120, 50});
        AddShape<CLine>(shapes, {150, 5, 150, 45});
        AddShape<CLine>(shapes, {280, 25, 180, 25});
        AddShape(shapes, {300, 0, 400, 50}).SetBorderSides(row % 2 ? BorderSide::Top | BorderSide::Left : 0xFF);
        AddShape(shapes, {420, 0, 520, 50}).SetBorder(Border::Round);
        AddShape(shapes, {550, 20, 558, 28});
        AddShape<CEllipse>(shapes, {590, 0, 690, 50});
        AddPointShape<CFreeHand>(shapes, {{720, 50}, {740, 0}, {760, 45}, {800, 10}});
        AddPointShape(shapes, {{890, 0}, {920, 50}, {840, 18}, {940, 18}, {860, 50}});
        // The row's shapes are set up near the top of the page and then moved down together: row 0
        // by 30, row 6 by 540.
        for (const AnnotPtr& shape : shapes) {
            shape->SetLine(style);
            shape->SetShade(Shades[row % 4]);
            shape->SetArrow(Arrows[row % 3]);
            // The first four rows show a shadow, each in another direction; the rest have it
            // switched off.
            if (shape->GetAllowFlags().effects)
                shape->SetShadow({row < 4, 9, static_cast<ShadowDirection>(row % 4)});
            shape->Offset({0, 30 + row * 85});
        }
        shapes.AddAllTo(layer);
        // Counts the row up and then groups it if the new number is odd, so rows 0, 2, 4 and 6
        // become groups and the others stay loose. The shapes are still listed after being added
        // to the layer, so their count is right for GroupLast.
        if (++row % 2)
            GroupLast(layer, shapes.GetCount());
    }
}

class ShapeDrawing : public testing::Test {
protected:
    /// The layer as drawn into one-bit bands of the given height.
    QImage DrawInBands(int bandHeight)
    {
        CBitmap page = CBitmap::Mono(SamplerSize);
        for (int top = 0; top < page.Height(); top += bandHeight) {
            // The last band may be shorter: with bands of 96, six cover 576 lines and the seventh
            // has 64.
            const CSize size{page.Width(), std::min(bandHeight, page.Height() - top)};
            // The band draws straight into the page's rows, so nothing has to be copied back. It
            // needs the page's stride to step from row to row.
            CBitmap band = CBitmap::OverBits(page.Row(top), size, page.Stride());
            CDC dc(band);
            // Brings page line `top` to the band's first row. Without it every band would show the
            // top of the layer.
            dc.SetWindowOrg({0, top});
            layer.Draw(dc, dc.GetClipBox());
        }
        return page.ToImage();
    }

    PlainDocument document;
    PlainView view{document};
    CAnnotList& layer = document.layer;
};

TEST_F(ShapeDrawing, BandsOfAnyHeightAddUpToTheWholePage)
{
    AddSampler(layer);
    const QImage whole = DrawInBands(SamplerSize.cy);
    // Guards against comparing blank pages. The rows span about 560 lines, from 30 to 590.
    ASSERT_GT(InkBounds(whole).Height(), 550);
    EXPECT_EQ(DrawInBands(96), whole);
    EXPECT_EQ(DrawInBands(1), whole);
}

TEST_F(ShapeDrawing, OutlinesAreRedOnAFaxAndBlackOnACover)
{
    AddShape(layer, {10, 10, 50, 50});
    AddShape<CLine>(layer, {100, 10, 150, 10});
    for (const bool isFax : {true, false}) {
        document.isFax = isFax;
        const QImage picture = view.FreshPicture();
        EXPECT_EQ(picture.pixel(20, 10), isFax ? Color::Red : Color::Black);
        EXPECT_EQ(picture.pixel(120, 10), isFax ? Color::Red : Color::Black);
    }
}

TEST_F(ShapeDrawing, LaterObjectsLieOnTopAndHiddenOnesAreLeftOut)
{
    AddShape(layer, {10, 10, 100, 100}, Shade::Black);
    CAnnot& cover = AddShape<CEllipse>(layer, {20, 20, 90, 90}, Shade::White);
    // The point is the centre of both shapes, so its colour tells which one is on top.
    EXPECT_EQ(view.FreshPicture().pixel(55, 55), Color::White);
    cover.SetVisible(false);
    EXPECT_EQ(view.FreshPicture().pixel(55, 55), Color::Black);
}

TEST_F(ShapeDrawing, AnEllipsesShadowFallsOutsideItOnTheChosenSides)
{
    // The ellipse covers 100 to 200 by 100 to 160, and a depth of 9 moves two of its sides: the
    // right one to 209 or the left one to 91, and likewise the bottom to 169 or the top to 91. The
    // direction 7 is none of the four and is drawn as bottom right.
    const std::pair<ShadowDirection, CRect> cases[] = {
        {ShadowDirection::BottomRight, {100, 100, 209, 169}}, {ShadowDirection::BottomLeft, {91, 100, 200, 169}},
        {ShadowDirection::TopRight, {100, 91, 209, 160}},     {ShadowDirection::TopLeft, {91, 91, 200, 160}},
        {ShadowDirection{7}, {100, 100, 209, 169}},
    };
    CAnnot& ellipse = AddShape<CEllipse>(layer, {100, 100, 200, 160});
    for (const auto& [direction, ink] : cases) {
        ellipse.SetShadow({true, 9, direction});
        const QImage picture = view.FreshPicture();
        EXPECT_EQ(InkBounds(picture), ink);
        // The ellipse is transparent, yet its shadow must not show through the middle.
        EXPECT_EQ(picture.pixel(150, 130), Color::White);
    }
}

TEST_F(ShapeDrawing, AGroupLeavesOutMembersBeyondItsRectangle)
{
    AddShape(layer, {10, 10, 50, 50});
    AddShape(layer, {100, 10, 150, 50});
    // The rectangle ends at 99, just before the second member begins at 100. The group has no
    // border of its own, so all the ink comes from the first member.
    GroupLast(layer, 2).SetRect(10, 10, 99, 50);
    EXPECT_EQ(InkBounds(view.FreshPicture()), (CRect{10, 10, 50, 50}));
}

TEST_F(ShapeDrawing, HandlesAndOutlinesShowAndVanishWhenDrawnAgain)
{
    AddSampler(layer);
    for (const AnnotPtr& object : layer) {
        // Brings the object's top left corner to the view's origin, as the sampler is larger than
        // the view.
        view.scroll = object->GetDrawBounds().TopLeft() - CPoint{};
        view.Repaint();
        const QImage before = view.picture.copy();
        const std::function<void(CDC&)> marks[] = {
            [&](CDC& dc) { object->DrawXorOutline(dc); },
            [&](CDC& dc) { object->DrawHandles(dc, GetHandleSize(dc)); },
        };
        for (const auto& mark : marks) {
            // Draws on the existing picture without a repaint, so the second drawing alone has to
            // take the marks away.
            view.WithPageDC(mark);
            EXPECT_NE(view.picture, before);
            view.WithPageDC(mark);
            // Ends the test on failure, since leftover marks would spoil the comparison for the
            // next mark.
            ASSERT_EQ(view.picture, before);
        }
    }
}

TEST_F(ShapeDrawing, HandlesAreRepaintedWhereTheyStandOutAndNotShownWhenLocked)
{
    CAnnot& box = AddShape(layer, {100, 100, 200, 200});
    // The area ends one pixel left of the box, but handles stand out three pixels beyond it, so
    // they reach into the area and have to be drawn.
    const auto drawLeftOfBox = [&](CDC& dc) { layer.DrawHandles(dc, {0, 0, 99, 300}); };

    box.SetEditState(EditState::Locked);
    view.WithPageDC(drawLeftOfBox);
    EXPECT_EQ(InkBounds(view.picture), CRect{});

    box.SetEditState(EditState::Unchanged);
    view.WithPageDC(drawLeftOfBox);
    // The handles on the far side appear too: the area decides whether an object's handles are
    // drawn and does not cut them off.
    EXPECT_EQ(InkBounds(view.picture), (CRect{97, 97, 204, 204}));
}

TEST_F(ShapeDrawing, APolygonInTheMakingShowsARubberBandAndItsFixedEdges)
{
    CPolygon& polygon = AddPointShape(layer, {{10, 10}});
    polygon.MoveHandleTo(2, {300, 200}, view);
    // The second move has to erase the first band. What remains is level from (10, 10) to (100,
    // 10) and so one pixel high; a leftover of the slanted band would make it higher.
    polygon.MoveHandleTo(2, {100, 10}, view);
    EXPECT_EQ(InkBounds(view.picture).Height(), 1);
    EXPECT_EQ(polygon.GetPointCount(), 1);

    polygon.AddPoint({100, 10});
    polygon.DrawLastSegment(view);
    EXPECT_EQ(view.picture.pixel(55, 10), Color::Red);
    // The last point is (100, 10). A distance of 3 both ways is still near, 4 is not.
    EXPECT_TRUE(polygon.IsNearLastPoint({103, 7}, {3, 3}));
    EXPECT_FALSE(polygon.IsNearLastPoint({104, 10}, {3, 3}));
}

TEST_F(ShapeDrawing, ScaledDrawingMapsPointsAndMembersIntoTheTarget)
{
    // Without an outline only the filled area leaves ink, which makes its bounds exact.
    AddPointShape(layer, {{100, 100}, {300, 100}, {300, 200}, {100, 200}}).SetLine(LineCode::Null);
    layer.SetShade(Shade::Black);
    GroupLast(layer, 1);

    const auto inkOf = [&](const CRect& target, const CRect& source) {
        CBitmap sheet = CBitmap::Colored({400, 400});
        CDC dc(sheet);
        layer.DrawScaled(dc, target, source);
        // DrawScaled has to put the mapping back, so that a point comes out as itself again.
        EXPECT_EQ(dc.LPtoDP(CPoint{7, 9}), (CPoint{7, 9}));
        return InkBounds(sheet.ToImage());
    };
    // Widths are halved and heights quartered: x 100 and 300 become 200 + 50 and 200 + 150, y 100
    // and 200 become 50 + 25 and 50 + 50.
    EXPECT_EQ(inkOf({200, 50, 400, 150}, {0, 0, 400, 400}), (CRect{250, 75, 350, 100}));
    // An empty source means no scaling, and the shape stays where it is on the page. An empty
    // target below draws nothing.
    EXPECT_EQ(inkOf({200, 50, 400, 150}, {}), (CRect{100, 100, 300, 200}));
    EXPECT_EQ(inkOf({}, {0, 0, 400, 400}), CRect{});
}

TEST_F(ShapeDrawing, AScaledGroupShowsItsTextAsTheBoxAloneDoes)
{
    const auto scaled = [&](bool grouped) {
        layer.RemoveAll();
        AddShape<CTextBox>(layer, {100, 100, 300, 200}, Shade::White).SetText("Grouped text");
        if (grouped)
            GroupLast(layer, 1);
        CBitmap sheet = CBitmap::Colored({400, 400});
        CDC dc(sheet);
        layer.DrawScaled(dc, {0, 0, 200, 200}, {0, 0, 400, 400});
        return sheet.ToImage();
    };
    const QImage alone = scaled(false);
    // At half size the box covers 50 to 150 by 50 to 100. The part copied lies inside its outline,
    // so ink there can only be text, and the comparison below is not between two empty boxes.
    EXPECT_FALSE(InkBounds(alone.copy(53, 53, 95, 45)).IsEmpty()) << "the text";
    EXPECT_EQ(scaled(true), alone);
}

} // namespace
} // namespace kvx::test
