/*
 * Follows a command from where it is given, by a call, a menu, a key or the message queue, to the
 * handler that takes it. The fixture adds a small command table to the sample application, and
 * handlers append to a log, so the log shows who ran and in what order. Update handlers decide
 * whether a command is enabled, and the tests check that menus, toolbar buttons, accelerators and
 * posted commands obey them. Menus and posted commands do their work through the event loop, so
 * some results are checked only after ProcessEvents.
 */
#include "platform/window/Accelerators.h"
#include "platform/window/Menu.h"
#include "platform/window/Messaging.h"
#include "tests/platform/docview/Sample.h"
#include "tests/support/Dialogs.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>

namespace kvx::test {
namespace {

using testing::ElementsAre;

constexpr CommandId Cut{100};
constexpr CommandId Grid{101};
constexpr CommandId Unhandled{102};

class CommandRouting : public SampleFrameTest {
protected:
    CommandRouting()
    {
        // The index is the distance from Cut, so the three identifiers must stay consecutive and
        // in the order of the table; at() throws for any other. The table is static because the
        // caller gets a pointer into it.
        SetCommandTable({.find = [](CommandId id) {
            static constexpr std::array<CommandInfo, 3> Table{
                {{Cut, "Cu&t", "Cuts the selection"}, {Grid, "&Grid"}, {Unhandled, "&Print"}}};
            return &Table.at(static_cast<std::size_t>(id - Cut));
        }});
    }

    // The table is set by a free function and not held by the fixture, so it is reset here before
    // the next test starts.
    ~CommandRouting() override { SetCommandTable({}); }

    auto Logger(const QString& entry)
    {
        return [this, entry] { log.append(entry); };
    }

    QStringList log;
};

TEST_F(CommandRouting, GoesToViewDocumentFrameAndApplicationInThatOrder)
{
    // Nobody has a handler yet. Each one added below is nearer to the view than the last and must
    // take the command alone, so the log gains one entry for each command sent.
    EXPECT_FALSE(frame->SendCommand(Cut));
    app.AnswerCommand(Cut.Value(), Logger("application"));
    EXPECT_TRUE(view->SendCommand(Cut));
    frame->MapCommand(Cut, Logger("frame"));
    EXPECT_TRUE(view->SendCommand(Cut));
    document->MapCommand(Cut, Logger("document"));
    EXPECT_TRUE(frame->SendCommand(Cut));
    view->MapCommand(Cut, Logger("view"));
    EXPECT_TRUE(frame->SendCommand(Cut));
    // Maps Cut again in the same view, and the newer handler wins. The range includes its last
    // identifier, so Cut logs 0 and Grid logs 1.
    view->MapCommand(CommandRange{Cut, Grid}, [this](CommandId id) { log.append(QString::number(id - Cut)); });
    EXPECT_TRUE(frame->SendCommand(Cut));
    EXPECT_TRUE(frame->SendCommand(Grid));
    EXPECT_THAT(log, ElementsAre("application", "frame", "document", "view", "0", "1"));
}

TEST_F(CommandRouting, AnEmptyAnswerOfTheHostAnswersNothing)
{
    app.AnswerCommand(Cut.Value(), Logger("application"));
    // The empty function must leave the answer given before in place, and for Grid it must not
    // count as an answer at all.
    app.AnswerCommand(Cut.Value(), {});
    app.AnswerCommand(Grid.Value(), {});
    EXPECT_TRUE(view->SendCommand(Cut));
    EXPECT_FALSE(view->SendCommand(Grid));
    EXPECT_THAT(log, ElementsAre("application"));
}

TEST_F(CommandRouting, APostedCommandIsCheckedWhenItsTurnComesAndANotificationNever)
{
    frame->MapCommand(Cut, Logger("command"));
    frame->MapNotification(Cut, NotifyCode{11}, Logger("notification"));
    document->MapUpdate(Cut, &CDocument::IsModified);

    document->SetModifiedFlag();
    PostCommand(view.data(), Cut);
    // The command was posted while enabled but is disabled before the queue is run, so it must be
    // dropped. The notification at the end still arrives, though the same update handler would
    // refuse the command.
    document->SetModifiedFlag(false);
    ProcessEvents();
    EXPECT_FALSE(SendNotification(view, Cut, NotifyCode{50}));
    EXPECT_TRUE(SendNotification(view, Cut, NotifyCode{11}));
    EXPECT_THAT(log, ElementsAre("notification"));
}

TEST_F(CommandRouting, MenuItemsFollowTheUpdateHandlers)
{
    bool grid = false;
    view->MapCommand(
        Grid, [&] { grid = !grid; }, [&](CCmdUI& ui) { ui.SetCheck(grid); });
    // Enabling is not enough: without a command handler the item must stay grey.
    view->MapUpdate(Unhandled, [](CCmdUI& ui) { ui.Enable(); });
    const std::vector<MenuItem> menus{{.text = "&View", .items = {{.text = "More", .items = {{Grid}, {Unhandled}}}}}};
    frame->SetMenu(menus);

    ChooseMenuItem(*frame, "View/More/Grid");
    EXPECT_TRUE(grid);
    ChooseMenuItem(*frame, "View/More/Grid");
    EXPECT_FALSE(grid);
    // The check mark is set when the menu opens. At the second opening grid was still true, and
    // the command then cleared it without touching the mark.
    EXPECT_TRUE(FindCommandAction(*frame->menuBar(), Grid)->isChecked()) << "as when the menu last opened";
    EXPECT_FALSE(FindCommandAction(*frame->menuBar(), Unhandled)->isEnabled());
}

TEST_F(CommandRouting, ACommandMayReplaceTheMenusThatGaveIt)
{
    const std::vector<MenuItem> before{{.text = "&Old", .items = {{Grid}}}};
    const std::vector<MenuItem> after{{.text = "&New", .items = {{Cut, "Snip"}}}};
    // Replaces the menus while a command from one of them is still running, so the old menu must
    // last until the handler returns. The count at the end shows that it does not stay on as a
    // child of the frame.
    frame->MapCommand(Grid, [&] { frame->SetMenu(after); });
    frame->MapCommand(Cut, Logger("cut"));
    frame->SetMenu(before);
    ChooseMenuItem(*frame, "Old/Grid");
    ChooseMenuItem(*frame, "New/Snip");
    EXPECT_THAT(log, ElementsAre("cut"));
    EXPECT_EQ(frame->findChildren<CMenu*>().size(), 1);
}

TEST_F(CommandRouting, AContextMenuShowsKeyAndPromptAndItsCommandOutlivesIt)
{
    view->MapCommand(Cut, Logger("cut"));
    SetAccelerators(*frame, std::array{Accelerator{Qt::CTRL | Qt::Key_X, Cut}});
    const QStatusBar* statusBar = frame->statusBar();
    QStringList texts;
    // Has to be set up before the menu is shown, as the menu is worked from this callback while
    // TrackPopupMenu runs.
    ExpectMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions())
            texts << action->text();
        QAction* item = menu.actions().first();
        menu.setActiveAction(item);
        EXPECT_EQ(statusBar->currentMessage(), "Cuts the selection");
        PressKey(menu, Qt::Key_Return);
    });
    // A text of the menu's own shows the accelerator too, unless it names a key of its own after a tab.
    CMenu(view, std::array{MenuItem{Cut}, MenuItem{Cut, "Snip"}, MenuItem{Cut, "&Delete Region\tDel"}})
        .TrackPopupMenu(view->ClientToScreen({5, 5}));
    // The menu was a temporary and is gone by now, so a command still waiting in the queue must
    // not depend on it.
    ProcessEvents();
    EXPECT_THAT(texts, ElementsAre("Cu&t\tCtrl+X", "Snip\tCtrl+X", "&Delete Region\tDel"));
    EXPECT_THAT(log, ElementsAre("cut"));
    EXPECT_EQ(statusBar->currentMessage(), "");
}

TEST_F(CommandRouting, AcceleratorsRunEnabledCommandsButLeaveATextFieldItsKeys)
{
    document->MapCommand(Cut, Logger("cut"), &CDocument::IsModified);
    const std::array keys{Accelerator{Qt::Key_Delete, Cut}};
    SetAccelerators(*frame, keys);
    // Setting the same keys twice must not make one key press run the command twice.
    SetAccelerators(*frame, keys);

    // The document is unmodified, so this press does nothing; the next one gives the single entry
    // in the log.
    PressKey(*view, Qt::Key_Delete);
    document->SetModifiedFlag();
    PressKey(*view, Qt::Key_Delete);

    QLineEdit field("ab", view);
    field.show();
    field.setFocus();
    // Puts the cursor before the a, so that Delete turns ab into b. The command is still enabled
    // at that point, yet the field must get the key.
    field.home(false);
    PressKey(field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "b");
    EXPECT_THAT(log, ElementsAre("cut"));
}

TEST_F(CommandRouting, ButtonsAreUpdatedOnIdleAndThenTheLoopSleeps)
{
    int updates = 0;
    // The comparison is always true and serves to count the calls; the result is whether the
    // document is modified.
    document->MapCommand(Cut, Logger("cut"), [&] { return ++updates > 0 && document->IsModified(); });
    QToolBar* bar = frame->addToolBar("Bar");
    auto* button = new CCommandAction(Cut, bar);
    bar->addAction(button);
    const auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(300), &loop, &QEventLoop::quit);
        loop.exec();
    };

    idle();
    EXPECT_FALSE(button->isEnabled());
    document->SetModifiedFlag();
    idle();
    EXPECT_TRUE(button->isEnabled());
    updates = 0;
    idle();
    // The loop runs for 300 milliseconds with nothing to do. One that kept asking for updates
    // would count far more than two.
    EXPECT_LE(updates, 2);
}

} // namespace
} // namespace kvx::test
