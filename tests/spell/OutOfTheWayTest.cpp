/*
 * Checks where a dialog is put so that it does not hide a control, with rectangles given as left,
 * top, right and bottom. The first test runs a table of cases on one screen, and the second
 * repeats the sideways moves on a screen that does not start at 0.
 */
#include "spell/OutOfTheWay.h"

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

// A 1000 by 800 screen with a 200 by 100 dialog.
TEST(OutOfTheWay, TheDialogGoesToTheSideWithMostRoomAndOnlyThatCoordinateMoves)
{
    const CRect screen{0, 0, 1000, 800};
    struct Case {
        const char* what;
        CRect dialog;
        CRect control;
        CPoint place;
    };
    // Above is the control's top less the dialog's height, 550 - 100 = 450, and left is its left
    // edge less the width, 600 - 200 = 400. In the tie all four margins are 300. In the last case
    // 50 - 100 would be -50, so the place is held at 0.
    const Case cases[] = {
        {"apart: stays", {0, 0, 200, 100}, {500, 500, 600, 600}, {0, 0}},
        {"low on the screen: above", {450, 500, 650, 600}, {400, 550, 700, 650}, {450, 450}},
        {"high on the screen: below", {450, 100, 650, 200}, {400, 50, 700, 150}, {450, 150}},
        {"tall and to the right: left", {700, 300, 900, 400}, {600, 0, 900, 800}, {400, 300}},
        {"tall and to the left: right", {100, 300, 300, 400}, {50, 0, 350, 800}, {350, 300}},
        // Equal room above and below: the earlier side.
        {"a tie: above", {400, 350, 600, 450}, {300, 300, 700, 500}, {400, 200}},
        // Nowhere is there room: the best side still wins, at the screen's edge.
        {"no room anywhere: above, at the top", {100, 100, 300, 200}, {0, 50, 1000, 760}, {100, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const CPoint place = PlaceOutOfTheWay(test.dialog, test.control, screen);
        EXPECT_EQ(place, test.place);
        const CRect moved = CRect::FromSize(place, test.dialog.Size());
        // The expected overlap is read from the case's name, so the words "no room" must stay in
        // that name and out of the others.
        const bool hasRoom = std::string_view(test.what).find("no room") == std::string_view::npos;
        EXPECT_EQ(moved.Intersects(test.control), !hasRoom);
    }
}

TEST(OutOfTheWay, ASecondScreenCountsFromItsOwnCorner)
{
    const CRect screen{1000, 0, 2000, 800};
    EXPECT_EQ(PlaceOutOfTheWay({1700, 300, 1900, 400}, {1600, 0, 1900, 800}, screen), (CPoint{1400, 300}));
    // The control touches this screen's left edge, so there is no room on that side. Measured from
    // 0 the left would seem to have 1000 and would win wrongly.
    EXPECT_EQ(PlaceOutOfTheWay({1100, 300, 1300, 400}, {1000, 0, 1500, 800}, screen), (CPoint{1500, 300}));
}

} // namespace
} // namespace kvx::test
