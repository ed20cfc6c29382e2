/*
 * Drives the status bar mostly through window messages and reads the result back from its child
 * widgets. Texts() gives the shown panes from left to right, so a test can compare a whole layout
 * or, with mid(), just the object panes. The layout calls choose which panes are there, while
 * rectangle, selection text, tool and units reach them by message. The progress tests follow a run
 * from WM_SHOWPROGRESSBAR to WM_DESTROYPROGRESSBAR, and the last test covers the lock key query on
 * its own.
 */
#include "view/bars/ViewStatusBar.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "view/bars/LockKeys.h"
#include "view/bars/StatusPane.h"
#include "view/frames/FrameMessages.h"

#include <QGuiApplication>
#include <QProgressBar>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

class ViewStatusBar : public testing::Test {
protected:
    ViewStatusBar()
    {
        InstallCommandTable();
        window.resize(900, 30);
        window.show();
        ProcessEvents();
    }

    /// The texts of the panes that are shown, left to right.
    [[nodiscard]] QStringList Texts() const
    {
        std::vector<const CStatusPane*> panes;
        for (const CStatusPane* pane : bar->findChildren<CStatusPane*>()) {
            if (!pane->isHidden())
                panes.push_back(pane);
        }
        // The order of the children need not be their order on screen, and the expected lists are
        // written left to right.
        std::ranges::sort(panes, {}, [](const CStatusPane* pane) { return pane->x(); });
        QStringList texts;
        for (const CStatusPane* pane : panes)
            texts.append(pane->Text());
        return texts;
    }

    [[nodiscard]] QProgressBar* Progress() const { return bar->findChild<QProgressBar*>(); }

    void Show(const CRect& rect) { SendMessage(bar, WM_DRAWSELECTIONRECT, std::optional<CRect>(rect)); }

    QWidget window;
    // Needs window to be declared first, and belongs to it as a child: the window's destructor
    // deletes the bar, so the fixture must not.
    CViewStatusBar* bar = new CViewStatusBar(&window);
};

TEST_F(ViewStatusBar, EachLayoutShowsItsPanes)
{
    EXPECT_EQ(Texts(), QStringList({"CAP", "NUM", "SCRL"}));
    bar->SetObjectLayout();
    EXPECT_EQ(Texts(), QStringList({"No selection", "", "", "in", "", "CAP", "NUM", "SCRL"}));
    bar->SetPageLayout();
    SendMessage(bar, WM_SHOWSELECTIONTOSTATBAR, QString("2 / 5"));
    EXPECT_EQ(Texts(), QStringList({"Current page / Pages", "2 / 5", "CAP", "NUM", "SCRL"}));
}

TEST_F(ViewStatusBar, OnlyANewLayoutResetsTheTexts)
{
    bar->SetObjectLayout();
    SendMessage(bar, WM_SETSELECTINGOBJTEXT, QString());
    SendMessage(bar, WM_SETSTATUSTOOL, QString("Line"));
    Show({10, 10, 20, 20});
    // The object layout is already set, so this second call has to leave the texts alone. Position
    // and size read 0.05 because 10 pixels at 196 to the inch are 0.051.
    bar->SetObjectLayout();
    EXPECT_EQ(Texts().mid(0, 5), QStringList({"Selecting", "  0.05,  0.05", "  0.05x  0.05", "in", "Line"}));

    // Leaving for another layout makes the object layout a new one again, which clears selection,
    // position and size.
    bar->SetKeyStateLayout();
    bar->SetObjectLayout();
    EXPECT_EQ(Texts().mid(0, 5), QStringList({"No selection", "", "", "in", "Line"})) << "units and tool stay";
}

TEST_F(ViewStatusBar, EveryToolSelectionAndUnitsTextFitsItsPane)
{
    bar->resize(window.size());
    bar->SetObjectLayout();
    ProcessEvents();
    // Measures the first pane that has exactly this text and wants 8 pixels of its width to spare.
    // Without such a pane the answer is false, so a text that never reached the bar fails too.
    const auto fits = [this](const QString& text) {
        for (const CStatusPane* pane : bar->findChildren<CStatusPane*>()) {
            if (pane->Text() == text)
                return pane->fontMetrics().horizontalAdvance(text) <= pane->width() - 8;
        }
        return false;
    };
    for (const StringId& tool : Str::ToolNames) {
        SendMessage(bar, WM_SETSTATUSTOOL, tool.Text());
        EXPECT_TRUE(fits(tool.Text())) << tool.text;
    }
    for (const StringId& text : {Str::StatusObjectSize, Str::StatusResizing, Str::StatusGroupSize}) {
        SendMessage(bar, WM_SETSELECTINGOBJTEXT, text.Text());
        EXPECT_TRUE(fits(text.Text())) << text.text;
    }
    for (const Units units : {Units::Millimetres, Units::Picas, Units::Pixels}) {
        SendMessage(bar, WM_SETSTATUSUNITS, units);
        // The message carries only the enum value, so the abbreviation to measure is read back
        // from the units pane, the fourth of this layout.
        const QString name = Texts().at(3);
        EXPECT_TRUE(fits(name)) << name.toStdString();
    }
}

TEST_F(ViewStatusBar, TheObjectRectangleIsShownInTheUnitsOfTheMoment)
{
    struct Case {
        Units units;
        QString position;
        QString size;
        QString abbreviation;
    };
    bar->SetObjectLayout();
    // One rectangle runs through all the units. 196 pixels make an inch in both directions, so the
    // left edge is 1.00 in or 25.40 mm, and the width of 294 - 196 = 98 is 0.50 in. The height of
    // 49 is 0.635 cm, shown as 0.64.
    for (const Case& test : {Case{Units::Pixels, " 196, 392", "  98x  49", "pix"},
                             Case{Units::Inches, "  1.00,  2.00", "  0.50x  0.25", "in"},
                             Case{Units::Millimetres, " 25.40, 50.80", " 12.70x  6.35", "mm"},
                             Case{Units::Centimetres, "  2.54,  5.08", "  1.27x  0.64", "cm"},
                             Case{Units::Picas, "  6.00, 12.00", "  3.00x  1.50", "pic"}}) {
        SendMessage(bar, WM_SETSTATUSUNITS, test.units);
        Show({196, 392, 294, 441});
        EXPECT_EQ(Texts().mid(1, 3), QStringList({test.position, test.size, test.abbreviation}));
    }

    // A rectangle that is dragged open from its bottom right is shown as the same rectangle.
    Show({294, 441, 196, 392});
    EXPECT_EQ(Texts().mid(1, 2), QStringList({"  6.00, 12.00", "  3.00x  1.50"}));

    // Left equals right, so both panes go blank although the height is 4. The refresh in new units
    // must not bring back the rectangle shown before.
    Show({5, 5, 5, 9});
    EXPECT_EQ(Texts().mid(1, 2), QStringList({"", ""}));
    SendMessage(bar, WM_SETSTATUSUNITS, Units::Pixels);
    bar->RefreshObjectPanes();
    EXPECT_EQ(Texts().mid(1, 2), QStringList({"", ""}));

    bar->SetKeyStateLayout();
    Show({196, 392, 294, 441});
    bar->SetObjectLayout();
    bar->RefreshObjectPanes();
    EXPECT_EQ(Texts().mid(1, 2), QStringList({"", ""})) << "outside its layout a rectangle is not kept";
}

TEST_F(ViewStatusBar, TheProgressBarOnlyMovesOnAndStartsAgainAfterARun)
{
    SendMessage(bar, WM_SETPOSPROGRESSBAR, 30); // Kept for the run to come.
    SendMessage(bar, WM_SHOWPROGRESSBAR, 0);
    ASSERT_NE(Progress(), nullptr);
    EXPECT_EQ(Progress()->maximum(), 200);
    // 10 lies behind the 30 kept from before the run, so the bar stays where it is.
    SendMessage(bar, WM_SETPOSPROGRESSBAR, 10);
    EXPECT_EQ(Progress()->value(), 30);
    SendMessage(bar, WM_SETPOSPROGRESSBAR, 50);
    SendMessage(bar, WM_SETPOSPROGRESSBAR, 40);
    EXPECT_EQ(Progress()->value(), 50);

    ExpectMessageBox("Another process in progress");
    // The refused start asks for 80, so a maximum that is still 200 shows that the first run goes
    // on untouched.
    SendMessage(bar, WM_SHOWPROGRESSBAR, 80);
    EXPECT_EQ(Progress()->maximum(), 200);

    SendMessage(bar, WM_SETFIRSTPANETEXT, QString("Printing"));
    EXPECT_EQ(bar->currentMessage(), "Printing");
    SendMessage(bar, WM_DESTROYPROGRESSBAR);
    ProcessEvents();
    EXPECT_EQ(Progress(), nullptr);
    SendMessage(bar, WM_SETFIRSTPANETEXT, QString("Ignored"));
    EXPECT_EQ(bar->currentMessage(), "Printing");

    SendMessage(bar, WM_SHOWPROGRESSBAR, 100);
    // 5 is less than the 50 reached earlier, so it counts only if the end of a run also forgets
    // its position.
    SendMessage(bar, WM_SETPOSPROGRESSBAR, 5);
    EXPECT_EQ(Progress()->value(), 5);
}

TEST_F(ViewStatusBar, AStepOutsideTheRangeIsTwenty)
{
    SendMessage(bar, WM_SHOWPROGRESSBAR, 100);
    // A step equal to the range of 100 already counts as outside. Two steps then reach 40 where 20
    // is used, and 14 for a step of 7.
    for (const auto& [step, expected] : std::vector<std::pair<int, int>>{{0, 20}, {100, 20}, {150, 20}, {7, 7}}) {
        SendMessage(bar, WM_DESTROYPROGRESSBAR);
        SendMessage(bar, WM_SHOWPROGRESSBAR, 100);
        SendMessage(bar, WM_SETSTEPPROGRESSBAR, step);
        SendMessage(bar, WM_STEPITPROGRESSBAR);
        SendMessage(bar, WM_STEPITPROGRESSBAR);
        EXPECT_EQ(Progress()->value(), 2 * expected) << step;
    }
}

TEST(LockKeys, OnlyAnXServerIsAsked)
{
    // On other platforms the result has to be an empty optional, which differs from a known state
    // with all locks off.
    EXPECT_EQ(QueryLockKeys().has_value(), QGuiApplication::platformName() == "xcb");
}

} // namespace
} // namespace kvx::test
