/*
 * Opens context menus over a page view and compares their texts, check marks and greyed items with
 * the expected ones. A test first registers a handler with ExpectMenu, then makes the right click
 * or key press that opens the menu; the handler reads the open menu and copies what it needs into
 * variables of the test. The assertions run after the click has returned, by which time those
 * variables are filled. Reversing the two steps would open a menu that no handler is waiting for.
 */
#include "annot/shapes/Box.h"
#include "annot/shapes/Group.h"
#include "annot/shapes/Line.h"
#include "annot/text/TextBox.h"
#include "tests/support/Dialogs.h"
#include "tests/view/ToolFixture.h"

namespace kvx::test {
namespace {

/// The texts of a menu's items, "-" for a separator.
QStringList Items(const QMenu& menu)
{
    QStringList texts;
    // Qt menus show the text after a tab as the shortcut, so it is cut off: "&Copy\tCtrl+C" would
    // be listed as "&Copy".
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text().section(u'\t', 0, 0));
    return texts;
}

/// How many items the line style submenu has.
int LineItemCount(const QMenu& menu)
{
    for (const QAction* action : menu.actions()) {
        // The submenu is looked for by its text; a menu without it, or an item of that text
        // without a submenu, counts as 0.
        if (action->text() == "&Line" && action->menu())
            return static_cast<int>(action->menu()->actions().size());
    }
    return 0;
}

class ObjectMenuTest : public ToolTest {
protected:
    QStringList MenuAt(CPoint pagePoint)
    {
        QStringList shown;
        // The handler writes to a local variable by reference, which holds because the menu opens
        // and is read within the RightClick below, before this method returns.
        ExpectMenu([this, &shown](QMenu& menu) {
            shown = Items(menu);
            lineItems = LineItemCount(menu);
        });
        RightClick(*view, At(pagePoint));
        return shown;
    }

    // Overwritten by each MenuAt, so a test that compares two menus must copy it before the next
    // call.
    int lineItems = 0;
};

TEST_F(ObjectMenuTest, EachKindOffersWhatItAllows)
{
    OpenPage();
    AddObject<CLine>({100, 100, 300, 100});
    AddObject<CTextBox>({100, 200, 300, 260});
    AddObject<CBox>({400, 100, 500, 200});

    EXPECT_EQ(MenuAt({200, 100}), (QStringList{"&Properties...", "-", "&Line", "-", "Cu&t", "&Copy", "&Delete"}));
    EXPECT_EQ(Selection().GetCount(), 1) << "the object under the pointer is selected alone";
    // Keeps the line's count, as the MenuAt for the text box replaces lineItems.
    const int withArrows = lineItems;
    EXPECT_EQ(MenuAt({200, 230}), (QStringList{"&Properties...", "-", "Sha&de", "&Border", "&Line", "-", "&Font",
                                               "Effects", "&Spelling...", "-", "Cu&t", "&Copy", "&Delete"}));
    EXPECT_GT(withArrows, lineItems) << "only a line offers arrows";
    EXPECT_GT(lineItems, 0);
    // Several selected: only what all of them allow, and grouping them.
    Click(*view, At({200, 100}));
    // Shift adds the box to the line selected by the plain click. The point used next, (600, 400),
    // lies outside both, so the right click there has to leave the selection as it is.
    Click(*view, At({450, 150}), Qt::ShiftModifier);
    EXPECT_EQ(MenuAt({600, 400}),
              (QStringList{"&Properties...", "-", "&Line", "&Make Group", "-", "Cu&t", "&Copy", "&Delete"}));
}

/// The items of a submenu that carry a check mark once it opens.
QStringList CheckedIn(const QMenu& menu, const QString& submenu)
{
    QStringList checked;
    for (const QAction* action : menu.actions()) {
        if (action->text() != submenu || !action->menu())
            continue;
        // As it opens, a submenu asks the update handlers for its check marks.
        emit action->menu()->aboutToShow();
        for (QAction* item : action->menu()->actions()) {
            if (item->isChecked())
                checked << item->text();
        }
    }
    return checked;
}

TEST_F(ObjectMenuTest, TheSubmenusCheckWhatTheObjectHas)
{
    OpenPage();
    CBox& box = AddObject<CBox>({100, 100, 200, 200});
    box.SetShade(Shade::Black);
    box.SetBorder(Border::Round);
    // No item of the submenu stands for this code, which is the case that the last check is about.
    AddObject<CBox>({400, 100, 500, 200}).SetShade(static_cast<Shade>(0));
    QStringList shade;
    QStringList border;
    // Both lists are assigned, not appended to, so a second look holds nothing of the first.
    const auto look = [&](CPoint at) {
        ExpectMenu([&](QMenu& menu) {
            shade = CheckedIn(menu, "Sha&de");
            border = CheckedIn(menu, "&Border");
        });
        RightClick(*view, At(at));
    };
    look({150, 150});
    EXPECT_EQ(shade, QStringList{"&Black"});
    EXPECT_EQ(border, QStringList{"&Round"});
    look({450, 150});
    EXPECT_TRUE(shade.isEmpty()) << "a shade code of no item checks none";
}

TEST_F(ObjectMenuTest, AGroupOffersUngroup)
{
    OpenPage();
    CAnnotList members;
    members.Emplace<CBox>(CRect{100, 100, 200, 200}, document.data());
    auto& group = AddObject<CGroup>({});
    // The group was added with an empty rectangle; RecalcRect comes after SetMembers so that it
    // has the member's rectangle to work from, and the click at (150, 150) falls into the group.
    group.SetMembers(members);
    group.RecalcRect();
    EXPECT_TRUE(MenuAt({150, 150}).contains("&Ungroup"));
}

TEST_F(ObjectMenuTest, EmptyPaperOrF10ShowsTheViewMenu)
{
    OpenPage();
    const QStringList viewMenu{"&100%",          "&50%", "&25%",          "&View Whole Page", "V&iew Page Width",
                               "&Zoom In",       "-",    "&Enhance View", "In&vert Display",  "-",
                               "File Attributes"};
    EXPECT_EQ(MenuAt({600, 400}), viewMenu);
    QStringList shown;
    ExpectMenu([&shown](QMenu& menu) { shown = Items(menu); });
    // The same menu has to open from the keyboard, without a pointer position.
    PressKey(*view, Qt::Key_F10);
    EXPECT_EQ(shown, viewMenu);

    QStringList grey;
    QStringList checked;
    const auto openMenu = [&] {
        // The handler appends, so without clearing, the second menu's results would follow those
        // of the first.
        grey.clear();
        checked.clear();
        ExpectMenu([&](QMenu& menu) {
            for (const QAction* action : menu.actions()) {
                if (!action->isSeparator() && !action->isEnabled())
                    grey << action->text();
                if (action->isChecked())
                    checked << action->text();
            }
        });
        RightClick(*view, At({600, 400}));
    };
    // At 100% the page is shown as it is, so there is nothing to enhance.
    openMenu();
    EXPECT_TRUE(grey.contains("&Enhance View"));
    EXPECT_FALSE(grey.contains("&Zoom In") || grey.contains("In&vert Display"));
    EXPECT_EQ(checked, QStringList{"&100%"});

    // An enhanced page can be neither zoomed into nor inverted.
    ASSERT_TRUE(view->SendCommand(Cmd::View50));
    ASSERT_TRUE(view->SendCommand(Cmd::ViewEnhance));
    openMenu();
    // The lists compare in order, so the texts stand here as they do in the menu, from top to
    // bottom.
    EXPECT_EQ(grey, (QStringList{"&Zoom In", "In&vert Display"}));
    EXPECT_EQ(checked, (QStringList{"&50%", "&Enhance View"}));
}

} // namespace
} // namespace kvx::test
