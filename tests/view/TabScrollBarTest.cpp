/*
 * Clicks and drags on a tab bar and checks its current tab, the first tab in sight and the clicks
 * it reports to its parent. The fixture lays out a bar 600 pixels wide with twelve tabs inside a
 * Receiver, which keeps the reported tab indices in order of arrival. Tests aim with OnTab and On,
 * which ask the bar for its present layout, so a point has to be worked out after the run of tabs
 * has moved and not before.
 */
#include "view/bars/TabScrollBar.h"
#include "platform/window/CmdTarget.h"
#include "tests/support/Input.h"
#include "view/frames/FrameMessages.h"

#include <QScrollBar>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

/// Stands for the frame, which is told of the clicks.
class Receiver : public QWidget, public CCmdTarget {
public:
    Receiver()
    {
        // The handler runs for the message with its code and tab index; keeping the indices in a
        // list lets a test see a double or missing report as well as a wrong one.
        MapMessage(WM_TABSCROLLBARMSG, [this](int code, int tab) {
            EXPECT_EQ(code, TSBN_TABCLICKED);
            clicks.push_back(tab);
        });
    }

    std::vector<int> clicks;
};

class TabScrollBar : public testing::Test {
protected:
    // The default lets GoogleTest build the fixture without arguments, while a derived fixture can
    // ask for more tabs. Labels count from 1 but indices from 0, so index 3 carries the label "4".
    explicit TabScrollBar(int tabs = 12)
    {
        receiver.resize(600, 40);
        bar->setGeometry(0, 0, 600, bar->sizeHint().height());
        for (int tab = 1; tab <= tabs; ++tab)
            bar->AddTab(QString::number(tab));
        bar->SetCurrentTab(0, true);
        receiver.show();
        ProcessEvents();
    }

    /// A point of the bar, in device pixels.
    [[nodiscard]] CPoint At(QPoint point) const
    {
        // The input helpers take device pixels while Qt's layout is in logical ones. At a ratio of
        // 1.5 the point (10, 20) becomes (15, 30); fractions are cut off.
        const QPointF device = QPointF(point) * bar->devicePixelRatio();
        return {static_cast<int>(device.x()), static_cast<int>(device.y())};
    }
    [[nodiscard]] CPoint OnTab(int index) const
    {
        // An empty rectangle means that the tab is not in sight, and its centre would be no place
        // to click.
        const QRect tab = bar->GetTabRect(index);
        EXPECT_FALSE(tab.isEmpty()) << "tab " << index << " is out of sight";
        return At(tab.center());
    }
    [[nodiscard]] CPoint On(CTabScrollBar::Element element) const { return At(bar->GetElementRect(element).center()); }

    // Must stay declared before `bar`: members are initialised in this order and the bar takes the
    // receiver as its parent. As parent it also deletes the bar.
    Receiver receiver;
    CTabScrollBar* bar = new CTabScrollBar(
        CTabScrollBar::TSB_TABS | CTabScrollBar::TSB_PREVNEXT | CTabScrollBar::TSB_SCROLLBAR, &receiver);
};

TEST_F(TabScrollBar, AClickOnATabReportsItAndMakesItCurrent)
{
    Click(*bar, OnTab(3));
    EXPECT_EQ(bar->GetCurrentTab(), 3);
    EXPECT_THAT(receiver.clicks, testing::ElementsAre(3));
}

TEST_F(TabScrollBar, ReleasingOverAnotherTabReportsTheOnePressed)
{
    Drag(*bar, {OnTab(2), OnTab(4)});
    EXPECT_THAT(receiver.clicks, testing::ElementsAre(2));
}

TEST_F(TabScrollBar, ReleasingOffTheTabsReportsNothingAndPutsTheEarlierTabBack)
{
    bar->SetCurrentTab(1, false);
    // Under tab 5 but ten pixels below the bar, so the release misses by height alone.
    const CPoint below = At(QPoint(bar->GetTabRect(5).center().x(), bar->height() + 10));
    for (const CPoint away : {On(CTabScrollBar::Element::Next), On(CTabScrollBar::Element::Splitter), below}) {
        Drag(*bar, {OnTab(5), away});
        EXPECT_EQ(bar->GetCurrentTab(), 1);
    }
    EXPECT_TRUE(receiver.clicks.empty());
}

TEST_F(TabScrollBar, TheArrowsMoveTheRunAsFarAsTheLastTab)
{
    Click(*bar, On(CTabScrollBar::Element::Previous));
    EXPECT_EQ(bar->GetFirstVisibleTab(), 0);
    Click(*bar, On(CTabScrollBar::Element::Next));
    EXPECT_EQ(bar->GetFirstVisibleTab(), 1);
    // With the last tab already first in the run, Next has nowhere to go and the run stays at 11.
    bar->SetCurrentTab(11, true);
    Click(*bar, On(CTabScrollBar::Element::Next));
    EXPECT_EQ(bar->GetFirstVisibleTab(), 11);
    EXPECT_TRUE(receiver.clicks.empty());

    // The second press of a double click does not count again.
    DoubleClick(*bar, On(CTabScrollBar::Element::Previous));
    EXPECT_EQ(bar->GetFirstVisibleTab(), 10);
}

TEST_F(TabScrollBar, MakingATabCurrentMayStartTheRunThere)
{
    bar->SetCurrentTab(4, true);
    EXPECT_EQ(bar->GetFirstVisibleTab(), 4);
    bar->SetCurrentTab(6, false);
    EXPECT_EQ(bar->GetFirstVisibleTab(), 4);
    // 6 is current already, and -1 and 12 lie just outside 0 to 11. In these cases even `true`
    // does not move the run.
    for (const int ignored : {6, -1, 12}) {
        bar->SetCurrentTab(ignored, true);
        EXPECT_EQ(bar->GetCurrentTab(), 6);
        EXPECT_EQ(bar->GetFirstVisibleTab(), 4);
    }
}

TEST_F(TabScrollBar, ATabCutOffAtTheSplitterIsBroughtIntoSight)
{
    int cut = 0;
    // Stops at the last tab that still has a rectangle, the one the splitter cuts.
    while (!bar->GetTabRect(cut + 1).isEmpty())
        ++cut;
    // Aims near the left edge, since the right part of this tab is hidden. One step of the run is
    // enough to show it whole.
    Click(*bar, At(QPoint(bar->GetTabRect(cut).left() + 12, bar->height() / 2)));
    EXPECT_EQ(bar->GetFirstVisibleTab(), 1);
    EXPECT_EQ(bar->GetCurrentTab(), cut);
    EXPECT_THAT(receiver.clicks, testing::ElementsAre(cut));
}

TEST_F(TabScrollBar, TheSplitterStaysBetweenTheArrowsAndThreeArrowWidthsOfScrollBar)
{
    const int middle = bar->GetElementRect(CTabScrollBar::Element::Splitter).left();
    EXPECT_EQ(middle, bar->width() / 2);
    // Dragged to the far left, the splitter stops at twice the bar's height, which leaves room for
    // two arrows as wide as the bar is high.
    Drag(*bar, {On(CTabScrollBar::Element::Splitter), At({0, 5})});
    EXPECT_EQ(bar->GetElementRect(CTabScrollBar::Element::Splitter).left(), 2 * bar->height());
    Drag(*bar, {On(CTabScrollBar::Element::Splitter), At({bar->width() - 1, 5})});
    EXPECT_GE(bar->GetScrollBar()->width(), 3 * bar->height());
    EXPECT_EQ(bar->GetScrollBar()->geometry().right(), bar->width() - 1);

    // A new width drops the dragged position: half of 500 is 250.
    bar->resize(500, bar->height());
    EXPECT_EQ(bar->GetElementRect(CTabScrollBar::Element::Splitter).left(), 250) << "back in the middle";
}

TEST_F(TabScrollBar, WithoutTabsTheBarIsTheScrollBarAlone)
{
    bar->SetStyle(CTabScrollBar::TSB_SCROLLBAR);
    EXPECT_EQ(bar->GetScrollBar()->geometry(), bar->rect());
    EXPECT_TRUE(bar->GetTabRect(0).isEmpty());
    Click(*bar, At({bar->width() / 2, bar->height() / 2}));
    EXPECT_TRUE(receiver.clicks.empty());
}

class ManyTabs : public TabScrollBar {
protected:
    ManyTabs() : TabScrollBar(1005) {}
};

TEST_F(ManyTabs, TabsFrom999OnReportNoClickAndGiveWay)
{
    // Starting the run at 997 brings both 998 and 999 into sight, on either side of the limit. A
    // click on 999 neither reports nor stays current, so 998 remains.
    bar->SetCurrentTab(997, true);
    Click(*bar, OnTab(998));
    EXPECT_THAT(receiver.clicks, testing::ElementsAre(998));
    Click(*bar, OnTab(999));
    EXPECT_EQ(bar->GetCurrentTab(), 998);
    EXPECT_THAT(receiver.clicks, testing::ElementsAre(998));
}

} // namespace
} // namespace kvx::test
