/*
 * Opens a viewer frame, rearranges its toolbars by call, mouse, menu and setup dialog, and checks
 * the widgets as well as the layout stored in registry.ini. Restart destroys the frame and opens
 * another, so whatever comes back must have passed through the stored layout. Tests that need a
 * particular layout write it before Start, since it is read when the frame opens. A bar is either
 * docked in the frame or shown by a CFloatingBarWindow of its own, and FloatingWindow() being null
 * tells the two apart.
 */
#include "platform/files/File.h"
#include "platform/window/CommandAction.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/view/FrameFixture.h"
#include "view/toolbars/FloatingBarWindow.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

/// The frames' toolbars, restarted as often as a test likes.
class ToolBarLayoutTest : public ViewFrameTest {
protected:
    // The frame ends 650 pixels below the top of the screen area, so the tests that float a bar at
    // an offset of 700 put it below the frame, away from its edges.
    void Start()
    {
        Open();
        const QRect area = frame->screen()->availableGeometry();
        frame->setGeometry({area.topLeft() + QPoint(50, 50), QSize(900, 600)});
        ProcessEvents();
    }

    void Restart()
    {
        // The old frame must be gone before the next one opens; `frame` reads null once it is.
        // References to bars taken before this call are dead afterwards.
        frame->DestroyWindow();
        ProcessEvents();
        ASSERT_TRUE(frame.isNull());
        Start();
    }

    [[nodiscard]] CToolBarArray& Bars() const { return *static_cast<CBaseFrame*>(frame.data())->GetToolBarArray(); }
    // Looks the bar up anew at each call, so it can be used after a restart or a change of layout,
    // where a kept reference could not.
    [[nodiscard]] CStyleBar& Bar(StringId name) const
    {
        CStyleBar* bar = Bars().FindBar(name.number);
        EXPECT_NE(bar, nullptr) << name.text;
        return *bar;
    }
    // Keeps the order of the array, so comparing the result checks the order of the bars along
    // with their ids.
    [[nodiscard]] QList<int> Ids() const
    {
        QList<int> ids;
        for (int k = 0; k < Bars().GetCount(); ++k)
            ids.append(Bars().GetToolBar(k)->GetID());
        return ids;
    }

    /// Presses the bar's handle and moves by these steps from it, with the button still down. Returns where it began.
    static QPoint DragHandle(CStyleBar& bar, std::initializer_list<QPoint> steps)
    {
        // QToolBar's own way of filling this option is protected, so it is built here. The style
        // needs to know that the bar is movable and which way it lies, or it would place the
        // handle wrongly.
        QStyleOptionToolBar option;
        option.initFrom(&bar);
        option.features = QStyleOptionToolBar::Movable;
        if (bar.orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        const QPoint handle = bar.style()->subElementRect(QStyle::SE_ToolBarHandle, &option, &bar).center();
        const QPoint start = bar.mapToGlobal(handle);
        QTest::mousePress(&bar, Qt::LeftButton, {}, handle);
        for (const QPoint step : steps) {
            // Steps count from the start and not from the step before. The bar may move under the
            // mouse, so the global point is turned into the bar's coordinates afresh at each step;
            // callers do the same for the release.
            QTest::mouseMove(&bar, bar.mapFromGlobal(start + step));
            ProcessEvents();
        }
        return start;
    }

    static QString RegistryPath() { return SettingsFolder() + "registry.ini"; }
    static QByteArray Registry()
    {
        // A file that is missing or cannot be opened reads as empty.
        QFile file(RegistryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteRegistry(const QByteArray& text)
    {
        // The folder may not exist yet when a layout is written before the first start.
        QDir().mkpath(SettingsFolder());
        QFile file(RegistryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

// In the order of the array, which is also the order of the rows in the setup list. A bar made by
// the user gets the next number, 1231.
const QList<int> DefaultIds{1210, 1215, 1225, 1230};

// Asks whether the bar itself was hidden. isVisible() would also depend on the frame and the other
// parents being on screen.
bool Shown(const QWidget& widget)
{
    return !widget.isHidden();
}

TEST_F(ToolBarLayoutTest, AFirstStartHasOneRowOfBarsAndAnnotationModeAddsASecond)
{
    Start();
    EXPECT_EQ(Ids(), DefaultIds);
    CStyleBar& command = Bar(Str::CommandToolbar);
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    EXPECT_TRUE(Shown(command) && Shown(utility));
    EXPECT_EQ(command.y(), utility.y());
    EXPECT_LT(command.x(), utility.x());
    EXPECT_FALSE(Shown(Bar(Str::DrawingToolbar)) || Shown(Bar(Str::FontToolbar)));

    ChooseMenuItem(*frame, "View/Annotation");
    CStyleBar& drawing = Bar(Str::DrawingToolbar);
    CStyleBar& font = Bar(Str::FontToolbar);
    ASSERT_TRUE(Shown(drawing) && Shown(font));
    EXPECT_EQ(drawing.y(), font.y());
    // The second row may begin no higher than the bottom of the first, while equal y values above
    // show that two bars share a row.
    EXPECT_GE(drawing.y(), command.y() + command.height());
    EXPECT_EQ(drawing.x(), command.x());
    EXPECT_EQ(frame->toolBarArea(&font), Qt::TopToolBarArea);

    // No button is blank: each has a picture.
    for (CStyleBar* bar : {&command, &utility, &drawing, &font}) {
        for (QAction* action : bar->actions()) {
            // Separators have no picture, and widgets such as the combos of the font bar are no
            // buttons, so both are passed over.
            if (!action->isSeparator() && qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                EXPECT_FALSE(action->icon().isNull())
                    << bar->windowTitle().toStdString() << action->text().toStdString();
            }
        }
    }
}

TEST_F(ToolBarLayoutTest, ABarDockedLeftAndOneFloatingInTwoRowsComeBackAfterARestart)
{
    Start();
    Bars().DockBar(Bar(Str::UtilityToolbar), Qt::LeftToolBarArea);
    const QRect area = frame->screen()->availableGeometry();
    // At 200 pixels wide the command bar's buttons do not fit in one row and wrap into two.
    const QRect floating(area.topLeft() + QPoint(300, 700), QSize(200, 80));
    Bars().FloatBar(Bar(Str::CommandToolbar), floating);
    ProcessEvents();
    CFloatingBarWindow* window = Bar(Str::CommandToolbar).FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), Str::CommandToolbar.Text());
    EXPECT_EQ(window->Rows(), 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->width(), floating.width());
    // Taken from the window and not from `floating`, because the window keeps the width it was
    // given but sets its height by its rows.
    const QRect wrapped = window->geometry();

    Restart();
    EXPECT_EQ(frame->toolBarArea(&Bar(Str::UtilityToolbar)), Qt::LeftToolBarArea);
    EXPECT_TRUE(Shown(Bar(Str::UtilityToolbar)));
    window = Bar(Str::CommandToolbar).FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), wrapped);
    EXPECT_EQ(window->Rows(), 2);
    EXPECT_TRUE(window->isVisible());
    // The floating bar is stored after the docked ones, and the count is that of the entries written.
    const IniText text(Registry());
    // Stored numbers are four bytes with the lowest first, so this is 4: three docked bars and the
    // floating one.
    EXPECT_EQ(text.Get("ViewToolbars", "NumToolbars"), "hex:04,00,00,00");
    // The same value in the hand-written entry of the damaged-layout test puts a bar on the left
    // side, where the utility bar was docked here.
    EXPECT_EQ(text.Get("ViewToolbars\\Toolbar2", "DockedTo"), "hex:1c,e8,00,00");
    // Docked places are those in the dock area, below the menu bar and beside the frame's edge.
    EXPECT_TRUE(text.Get("ViewToolbars\\Toolbar0", "Point")->startsWith("hex:00,00,00,00,00,00,00,00,"));
    // Eight zero bytes are the first two numbers of the place, its left and top. The left bar
    // starts at zero too, as its place is counted within its own dock area.
    EXPECT_TRUE(text.Get("ViewToolbars\\Toolbar2", "Point")->startsWith("hex:00,00,00,00,00,00,00,00,"));
    // Bytes ba,04 are 0x04ba, which is 1210, the command bar. It was first in the array but is
    // stored last because it floats.
    EXPECT_EQ(text.Get("ViewToolbars\\Toolbar3", "ToolbarID"), "hex:ba,04,00,00");
    // Zero stands for floating here; a docked entry has 1 in this value.
    EXPECT_EQ(text.Get("ViewToolbars\\Toolbar3", "Float"), "hex:00,00,00,00");

    // Wider, its buttons take one row; docked again, it holds its buttons as before.
    window->resize(1000, window->height());
    ProcessEvents();
    EXPECT_EQ(window->Rows(), 1);
    Bars().DockBar(Bar(Str::CommandToolbar), Qt::TopToolBarArea);
    ProcessEvents();
    EXPECT_EQ(Bar(Str::CommandToolbar).FloatingWindow(), nullptr);
    EXPECT_TRUE(Shown(Bar(Str::CommandToolbar)));
}

TEST_F(ToolBarLayoutTest, AFloatingBarDocksWhereItsWindowIsBroughtToAnEdgeOfTheFrame)
{
    Start();
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    const QPoint away = frame->mapToGlobal(QPoint(300, 300));
    Bars().FloatBar(utility, {away, QSize(300, 60)});
    ProcessEvents();
    CFloatingBarWindow* window = utility.FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(utility.isHidden()) << "its buttons are in the window";
    // A move alone is not enough to dock: the window has to come to an edge.
    window->move(frame->mapToGlobal(QPoint(400, 200)));
    ProcessEvents();
    ASSERT_EQ(utility.FloatingWindow(), window) << "the middle of the frame is no edge";

    // The middle of its title at the frame's left edge; with Ctrl held it stays floating there.
    const int titleHeight = window->geometry().top() - window->frameGeometry().top();
    // move() places the outer corner of a window. With an outer width of 300 the x is 4 - 150 =
    // -146, which puts the middle of the title 4 pixels inside the frame's left edge.
    const QPoint edge = frame->mapToGlobal(QPoint(4 - window->frameGeometry().width() / 2, 200 + titleHeight));
    // The key has to be down while the move is handled, so it is released only after the events
    // have run.
    QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
    window->move(edge);
    ProcessEvents();
    QTest::keyRelease(window, Qt::Key_Control);
    ASSERT_EQ(utility.FloatingWindow(), window);
    // One pixel lower, because a move to the place where the window already stands would send no
    // move event and nothing would dock.
    window->move(edge + QPoint(0, 1));
    ProcessEvents();
    EXPECT_EQ(utility.FloatingWindow(), nullptr);
    EXPECT_EQ(frame->toolBarArea(&utility), Qt::LeftToolBarArea);
    EXPECT_TRUE(Shown(utility));
    // The buttons were shown by the window while it floated; all ten must belong to the bar again.
    EXPECT_EQ(utility.actions().size(), 10);
}

TEST_F(ToolBarLayoutTest, ABarAddedInSetupIsGoneWhenSetupIsCancelledAndStaysWithItsButtonsAfterOk)
{
    Start();
    // Cancel comes first on purpose. The second round again expects a fifth bar with the id 1231,
    // which holds only if the cancelled bar left neither an entry nor its number behind.
    for (const bool ok : {false, true}) {
        ExpectDialog<CToolBarSetup>([&](CToolBarSetup& setup) {
            ClickButton(setup, "New");
            ASSERT_EQ(Bars().GetCount(), 5);
            CStyleBar& made = *Bars().GetToolBar(4);
            EXPECT_EQ(made.GetID(), 1231);
            EXPECT_TRUE(Shown(made));
            // Its buttons: a gap and the rotation after the first one.
            ExpectDialog<CCustomizeBarDialog>([](CCustomizeBarDialog& dialog) {
                // The first row of the available list is the gap. It lands after the one button
                // that the new bar already has, and the rotation after that, which makes three.
                dialog.Available().setCurrentRow(0);
                ClickButton(dialog, "Add ->");
                const QList<QListWidgetItem*> rotate = dialog.Available().findItems("Rotate 180", Qt::MatchContains);
                ASSERT_FALSE(rotate.isEmpty());
                dialog.Available().setCurrentItem(rotate.front());
                ClickButton(dialog, "Add ->");
                dialog.accept();
            });
            // The steps for the inner dialog are registered above, as this click opens it and
            // returns when it has closed.
            ClickButton(setup, "Customize...");
            EXPECT_EQ(made.Buttons().size(), 3u);
            ClickButton(setup, ok ? "OK" : "Cancel");
        });
        ChooseMenuItem(*frame, "Setup/Toolbars...");
        // Lets a deletion put off until later take place, so that the search by object name below
        // finds nothing.
        ProcessEvents();
        if (!ok) {
            EXPECT_EQ(Ids(), DefaultIds);
            EXPECT_EQ(frame->findChild<QToolBar*>("toolbar-1231"), nullptr);
        }
    }
    Restart();
    ASSERT_EQ(Ids(), DefaultIds + QList<int>{1231});
    const std::vector<CommandId> buttons = Bars().GetToolBar(4)->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // A gap is kept among the buttons as an empty command id, which tests as false.
    EXPECT_FALSE(buttons[1]);
    EXPECT_EQ(buttons[2], Cmd::Rotate180);

    // Deleted, it leaves no entry behind.
    ExpectDialog<CToolBarSetup>([](CToolBarSetup& setup) {
        // Row 4 is the user's bar, after the four of the frame.
        setup.BarList().setCurrentRow(4);
        ClickButton(setup, "Delete");
        ClickButton(setup, "OK");
    });
    ChooseMenuItem(*frame, "Setup/Toolbars...");
    Restart();
    EXPECT_EQ(Ids(), DefaultIds);
    const IniText text(Registry());
    EXPECT_EQ(text.Get("ViewToolbars", "NumToolbars"), "hex:04,00,00,00");
    // The count alone would not show a leftover: the fifth entry itself must be gone from the
    // file.
    EXPECT_FALSE(text.Get("ViewToolbars\\Toolbar4", "ToolbarID").has_value());
}

/// The commands of the frame's menus and of their submenus.
std::vector<CommandId> MenuCommands(const QWidget& menus)
{
    std::vector<CommandId> ids;
    // Walks the menus depth first: an action's own command is taken before those of its submenu.
    // Actions that carry no command, such as separators, add nothing.
    for (QAction* action : menus.actions()) {
        if (auto* command = qobject_cast<CCommandAction*>(action))
            ids.push_back(command->Id());
        if (const QMenu* submenu = action->menu()) {
            const std::vector<CommandId> inner = MenuCommands(*submenu);
            ids.insert(ids.end(), inner.begin(), inner.end());
        }
    }
    return ids;
}

TEST_F(ToolBarLayoutTest, PrintPreviewStandsInNoMenuButToolbarSetupOffersIt)
{
    Start();
    // In either mode's menus Print stands, Print Preview does not.
    for (const bool annotations : {false, true}) {
        if (annotations) {
            ASSERT_TRUE(frame->SendCommand(Cmd::ViewAnnotation));
        }
        // Makes sure that the second round really looks at the menus of the other mode.
        ASSERT_EQ(static_cast<CBaseFrame*>(frame.data())->IsAnnotMode(), annotations);
        const std::vector<CommandId> ids = MenuCommands(*frame->menuBar());
        EXPECT_THAT(ids, testing::Contains(Cmd::FilePrint)) << "annotations " << annotations;
        EXPECT_THAT(ids, testing::Not(testing::Contains(Cmd::FilePrintPreview))) << "annotations " << annotations;
    }
    // Set from inside the inner dialog's steps, so it stays false if that dialog does not open,
    // and the check at the end fails.
    bool offered = false;
    ExpectDialog<CToolBarSetup>([&](CToolBarSetup& setup) {
        ClickButton(setup, "New");
        ExpectDialog<CCustomizeBarDialog>([&](CCustomizeBarDialog& dialog) {
            for (int row = 0; row < dialog.Available().count(); ++row)
                offered = offered || dialog.Available().item(row)->text() == "PrintPreview";
            dialog.reject();
        });
        ClickButton(setup, "Customize...");
        // Cancel also takes back the bar that was made just to reach the inner dialog.
        ClickButton(setup, "Cancel");
    });
    ChooseMenuItem(*frame, "Setup/Toolbars...");
    EXPECT_TRUE(offered);
}

TEST_F(ToolBarLayoutTest, SetupCannotDeleteOrEditTheFramesOwnBarsAndGreysThoseThatTheModeHides)
{
    Start();
    ExpectDialog<CToolBarSetup>([&](CToolBarSetup& setup) {
        QListWidget& list = setup.BarList();
        ASSERT_EQ(list.count(), 4);
        EXPECT_TRUE(list.item(0)->flags() & Qt::ItemIsEnabled);
        EXPECT_FALSE(list.item(3)->flags() & Qt::ItemIsEnabled) << "the font bar waits for annotation mode";
        // A greyed row cannot be clicked, but it can be made current by call. That lets the test
        // see that both buttons are off for it.
        list.setCurrentRow(3);
        for (QPushButton* button : setup.findChildren<QPushButton*>()) {
            if (button->text() == Str::DeleteToolbar.Text() || button->text() == Str::CustomizeToolbar.Text()) {
                EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
            }
        }
        // Hiding a bar from the list hides it in the frame; cancelling shows it again.
        list.item(1)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(Shown(Bar(Str::UtilityToolbar)));
        setup.reject();
    });
    ChooseMenuItem(*frame, "Setup/Toolbars...");
    EXPECT_TRUE(Shown(Bar(Str::UtilityToolbar)));
    EXPECT_EQ(Ids(), DefaultIds);
}

TEST_F(ToolBarLayoutTest, ADamagedOrMissingLayoutGivesTheDefaultBars)
{
    // A sound entry: bar 1210 with one command, docked on the left. The cases below spoil it in
    // one way each, and the sound form at the end differs from the defaults in its bars, its side
    // and its buttons.
    const QByteArray entry = "[ViewToolbars\\Toolbar0]\nToolbarID=hex:ba,04,00,00\nNumIDs=hex:01,00,00,00\n"
                             "IntIDs=hex:01,e1,00,00\nFloat=hex:01,00,00,00\nDockedTo=hex:1c,e8,00,00\n";
    // Says that one entry follows. Cases that need another count, or a damaged one, write this
    // section themselves.
    const QByteArray counted = "[ViewToolbars]\nNumToolbars=hex:01,00,00,00\n";
    struct Case {
        const char* what;
        QByteArray text;
    };
    // A single fault drops the whole layout and not just the bad entry. Where a value is replaced,
    // a copy is made first because replace() changes the array it is called on. Text added after
    // `entry` still belongs to its section, which is how the bar of unknown kind gets its type.
    for (const Case& test : {
             Case{"a section without a count", "[ViewToolbars]\nStyle=hex:21,00,00,00\n"},
             Case{"more entries counted than stored", "[ViewToolbars]\nNumToolbars=hex:02,00,00,00\n" + entry},
             Case{"an entry without an id", counted + "[ViewToolbars\\Toolbar0]\nNumIDs=hex:00,00,00,00\n"},
             Case{"a list shorter than its count",
                  counted + QByteArray(entry).replace("NumIDs=hex:01", "NumIDs=hex:02")},
             Case{"a bar of no known kind", counted + entry + "Type=hex:07,00,00,00\n"},
             Case{"a value that is no binary", counted + QByteArray(entry).replace("Float=hex:01,00,00,00", "Float=1")},
             Case{"a count of the wrong size", "[ViewToolbars]\nNumToolbars=hex:01,00\n" + entry},
             Case{"two bars of one id", "[ViewToolbars]\nNumToolbars=hex:02,00,00,00\n" + entry +
                                            QByteArray(entry).replace("Toolbar0", "Toolbar1")},
         }) {
        // Written before the frame opens, and over whatever the frame of the round before has left
        // in the file.
        WriteRegistry(test.text);
        Start();
        EXPECT_EQ(Ids(), DefaultIds) << test.what;
        // Thirteen buttons and the top side tell the default command bar from the one in the
        // stored entry, which has a single button and stands on the left.
        EXPECT_EQ(Bar(Str::CommandToolbar).Buttons().size(), 13u) << test.what;
        EXPECT_EQ(frame->toolBarArea(&Bar(Str::CommandToolbar)), Qt::TopToolBarArea) << test.what;
        frame->DestroyWindow();
        ProcessEvents();
    }
    // The sound form of the same entry is taken as it stands.
    WriteRegistry(counted + entry);
    Start();
    // Only the stored bar exists: the defaults are not added to a layout that could be read.
    EXPECT_EQ(Ids(), QList<int>{1210});
    EXPECT_EQ(frame->toolBarArea(&Bar(Str::CommandToolbar)), Qt::LeftToolBarArea);
    EXPECT_EQ(Bar(Str::CommandToolbar).Buttons(), std::vector<CommandId>{Cmd::FileOpen});
}

TEST_F(ToolBarLayoutTest, AFloatingBarStoredOffEveryScreenComesBackWhereItCanBeSeen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        CRect point;
    };
    // The first place is 200 by 50 but far off to the upper left; the second lies on the screen
    // but has equal left and right and equal top and bottom. The two faults are mended separately,
    // hence one case for each.
    for (const Case& test : {Case{"on a screen that has gone", {-30000, -30000, -29800, -29950}},
                             Case{"with no size", {200, 200, 200, 200}}}) {
        BarRecord bar;
        bar.id = Str::CommandToolbar.number;
        bar.name = Str::CommandToolbar.Text();
        bar.ids = {Cmd::FileOpen.Value()};
        bar.dock = DockState::Floating;
        bar.dockedTo = 0;
        bar.point = test.point;
        // Goes through the program's own writer, so here the entry is well formed and only the
        // place in it is unusable.
        ASSERT_TRUE(SaveBarLayout(RegistryStore(), "ViewToolbars", {.bars = {bar}}));
        Start();
        CFloatingBarWindow* window = Bar(Str::CommandToolbar).FloatingWindow();
        ASSERT_NE(window, nullptr) << test.what;
        EXPECT_TRUE(window->isVisible()) << test.what;
        // Only the upper left corner has to be on the screen. With that in sight the user can take
        // hold of the window.
        EXPECT_TRUE(area.contains(window->geometry().topLeft())) << test.what;
        EXPECT_GT(window->width(), 0) << test.what;
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(ToolBarLayoutTest, ADoubleClickDocksAFloatingBarOnTheSideItCameFromAndFloatsItAgain)
{
    Start();
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    // The bar is docked and floated at once, so that the side under test is the last one it was
    // docked on. The top comes last because the steps after the loop need a bar that lies flat.
    for (const Qt::ToolBarArea side : {Qt::LeftToolBarArea, Qt::BottomToolBarArea, Qt::TopToolBarArea}) {
        Bars().DockBar(utility, side);
        Bars().FloatBar(utility, {frame->mapToGlobal(QPoint(300, 300)), QSize(300, 60)});
        ProcessEvents();
        CFloatingBarWindow* window = utility.FloatingWindow();
        ASSERT_NE(window, nullptr);
        // The margin below the last row holds no button.
        DoubleClick(*window, CPoint{window->width() - 1, window->height() - 1});
        EXPECT_EQ(utility.FloatingWindow(), nullptr) << side;
        EXPECT_EQ(frame->toolBarArea(&utility), side);
        EXPECT_TRUE(Shown(utility)) << side;
    }

    // And on the handle of the docked bar, it floats again where its window last stood.
    const QRect floated(frame->mapToGlobal(QPoint(250, 320)), QSize(200, 60));
    Bars().FloatBar(utility, floated);
    ProcessEvents();
    // The place to come back to is the one the window really took, since its height follows its
    // rows and may differ from the 60 asked for.
    const QRect shown = utility.FloatingWindow()->geometry();
    DoubleClick(*utility.FloatingWindow(), CPoint{shown.width() - 1, shown.height() - 1});
    ASSERT_EQ(utility.FloatingWindow(), nullptr);
    // Two pixels from the left end is on the handle, since the bar is docked at the top and lies
    // flat.
    DoubleClick(utility, CPoint{2, utility.height() / 2});
    ASSERT_NE(utility.FloatingWindow(), nullptr);
    EXPECT_EQ(utility.FloatingWindow()->geometry(), shown);
}

TEST_F(ToolBarLayoutTest, ACaptionBarIsRestoredWithWideButtonsAndOneCaptionPerRecord)
{
    BarRecord bar;
    bar.id = 1300;
    bar.name = "Captions";
    bar.ids = {Cmd::FileOpen.Value(), Cmd::FileSave.Value()};
    // The records are strung together in the order of the commands, one for each, so that the
    // captions can be matched to the buttons by position.
    for (const std::uint32_t id : bar.ids) {
        const Bytes record = MakeButtonRecord(id);
        bar.records.insert(bar.records.end(), record.begin(), record.end());
    }
    // Stored with fixed sizes, the bar has to come back with buttons at least 80 pixels wide, both
    // docked and in its tool window.
    bar.fixedSize = true;
    ASSERT_TRUE(SaveBarLayout(RegistryStore(), "ViewToolbars", {.bars = {bar}}));
    Start();
    CStyleBar& restored = *Bars().FindBar(1300);
    EXPECT_TRUE(restored.m_bReadOnly);
    // The captions are the plain command texts, without a mnemonic mark.
    EXPECT_EQ(restored.Captions(), QStringList({"Open...", "Save"}));
    auto* button = qobject_cast<QToolButton*>(restored.widgetForAction(restored.actions().front()));
    ASSERT_NE(button, nullptr);
    EXPECT_GE(button->width(), 80);
    EXPECT_EQ(button->text(), "Open...");
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly) << "the caption stands on a plain face";
    Bars().FloatBar(restored, {frame->mapToGlobal(QPoint(300, 300)), QSize(300, 60)});
    ProcessEvents();
    ASSERT_NE(restored.FloatingWindow(), nullptr);
    // The tool window shows buttons of its own, so their width is checked apart from that of the
    // docked ones.
    const auto floating = restored.FloatingWindow()->findChildren<QToolButton*>();
    ASSERT_EQ(floating.size(), 2);
    EXPECT_GE(floating.front()->width(), 80) << "as wide in its tool window";
}

TEST_F(ToolBarLayoutTest, TheStyleWordSetsTheButtonSizesAndTheTipsSwitchHoldsForEveryBar)
{
    Start();
    // A bar in its tool window is shown anew there, in the same place and width; its rows set the height.
    const QRect floating(frame->screen()->availableGeometry().topLeft() + QPoint(100, 700), QSize(400, 80));
    Bars().FloatBar(Bar(Str::UtilityToolbar), floating);
    struct Case {
        std::uint32_t style;
        QSize button;
    };
    // Pairs a style word with the button size expected on the drawing bar, which is hidden in this
    // mode and still has to follow.
    for (const Case& test : {Case{0x18, {56, 42}}, Case{0x08, {40, 26}}, Case{0x04, {31, 29}}, Case{0x10, {22, 21}}}) {
        Bars().SetStyle(test.style);
        EXPECT_EQ(Bar(Str::DrawingToolbar).GetButtonSize(), test.button) << test.style;
        ASSERT_NE(Bar(Str::UtilityToolbar).FloatingWindow(), nullptr);
        // The window is asked for again in each round, because a change of style shows the bar
        // anew. The height is left out of the comparison: larger buttons need taller rows.
        const QRect shown = Bar(Str::UtilityToolbar).FloatingWindow()->geometry();
        EXPECT_TRUE(shown.topLeft() == floating.topLeft() && shown.width() == floating.width()) << test.style;
    }
    // Back to the default style, so that the tips are switched off from a known state.
    Bars().SetStyle(BarStyle::Default);
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    // Registered first, because the menu opens while the context menu event is being handled.
    ExpectMenu([](QMenu& menu) { ChooseMenuItem(menu, "Show ToolTips"); });
    // Carries the position both within the bar and on the screen. The same event is sent again
    // further down for the second menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, utility.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&utility, &event);
    ProcessEvents();
    // The menu was opened on one bar, but the switch has to reach the whole array, hidden bars
    // included.
    for (int k = 0; k < Bars().GetCount(); ++k)
        EXPECT_FALSE(Bars().GetToolBar(k)->Style() & BarStyle::ToolTips);
    QWidget* button = utility.widgetForAction(utility.actions().front());
    QHelpEvent tip(QEvent::ToolTip, {3, 3}, button->mapToGlobal(QPoint(3, 3)));
    // sendEvent reports true when a filter takes the event, which keeps the button from showing
    // its tip.
    EXPECT_TRUE(QCoreApplication::sendEvent(button, &tip)) << "the filter takes the tip";
    QWidget& face = static_cast<CFontBar&>(Bar(Str::FontToolbar)).FaceCombo();
    // Without a text of its own the combo would show nothing anyway, and the check below would
    // prove nothing.
    ASSERT_FALSE(face.toolTip().isEmpty());
    // Takes away a tip left from before, so that text() speaks only for the combo.
    QToolTip::hideText();
    QHelpEvent comboTip(QEvent::ToolTip, {3, 3}, face.mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(&face, &comboTip);
    EXPECT_TRUE(QToolTip::text().isEmpty()) << "nor does a combo of the bars show its tip";

    // Bar k of the menu shows or hides that bar.
    ExpectMenu([](QMenu& menu) { ChooseMenuItem(menu, Str::CommandToolbar.Text()); });
    QCoreApplication::sendEvent(&utility, &event);
    ProcessEvents();
    EXPECT_FALSE(Shown(Bar(Str::CommandToolbar)));
    // Hiding by the menu is noted as the bar's own setting and not only done to the widget.
    EXPECT_FALSE(Bar(Str::CommandToolbar).m_bVisible);
}

TEST_F(ToolBarLayoutTest, ABarDraggedOffTheFrameFloatsInItsToolWindow)
{
    Start();
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    ASSERT_TRUE(utility.isMovable());
    // The drag ends well below the frame.
    const QPoint start = DragHandle(utility, {QPoint(20, 20), QPoint(60, 200), QPoint(100, 700)});
    ASSERT_TRUE(utility.isFloating()) << "Qt has floated the bar while the button is down";
    EXPECT_EQ(utility.FloatingWindow(), nullptr) << "ours waits for the drop";
    // The bar has travelled with the mouse, so the drop point is worked out again from the global
    // start.
    QTest::mouseRelease(&utility, Qt::LeftButton, {}, utility.mapFromGlobal(start + QPoint(100, 700)));
    ProcessEvents();
    CFloatingBarWindow* window = utility.FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), Str::UtilityToolbar.Text());
    // After the drop, Qt's own floating state is ended and the bar is a child of the frame again;
    // from then on only the tool window counts as floating.
    EXPECT_FALSE(utility.isFloating());
    EXPECT_EQ(utility.parentWidget(), frame.data());

    // Stored as floating, and so it comes back.
    Restart();
    ASSERT_NE(Bar(Str::UtilityToolbar).FloatingWindow(), nullptr);
    EXPECT_TRUE(Bar(Str::UtilityToolbar).FloatingWindow()->isVisible());
}

TEST_F(ToolBarLayoutTest, ABarDraggedOffTheLeftSideFloatsAsAColumnAndDocksBackThere)
{
    Start();
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    Bars().DockBar(utility, Qt::LeftToolBarArea);
    ProcessEvents();
    // A bar docked on the left stands upright, and it has to keep that shape when it is dragged
    // off.
    const QPoint start = DragHandle(utility, {QPoint(20, 20), QPoint(200, 60), QPoint(400, 100)});
    QTest::mouseRelease(&utility, Qt::LeftButton, {}, utility.mapFromGlobal(start + QPoint(400, 100)));
    ProcessEvents();
    CFloatingBarWindow* window = utility.FloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->height(), window->width());
    // Separators are counted too, as actions() includes them and each takes a row.
    EXPECT_EQ(window->Rows(), utility.actions().size()) << "one item a row";
    // The bottom right corner lies in the margin, clear of the buttons, so the double click goes
    // to the window and docks the bar on the side it was dragged from.
    DoubleClick(*window, CPoint{window->width() - 1, window->height() - 1});
    EXPECT_EQ(frame->toolBarArea(&utility), Qt::LeftToolBarArea);
}

TEST_F(ToolBarLayoutTest, TheFramesSwitchesOfAllBarsKeepEachBarsOwnSettingAndReachFloatingWindows)
{
    Start();
    auto* base = static_cast<CBaseFrame*>(frame.data());
    CStyleBar& utility = Bar(Str::UtilityToolbar);
    CStyleBar& command = Bar(Str::CommandToolbar);
    const QRect area = frame->screen()->availableGeometry();
    // The bars are set up to cover the different states: one floating, one docked, one made by the
    // user, one the user has hidden, and the drawing bar, which this mode does not show.
    Bars().FloatBar(command, {area.topLeft() + QPoint(300, 700), QSize(200, 80)});
    CStyleBar* own = Bars().CreateNewBar("Mine", std::vector<CommandId>{Cmd::FileOpen});
    CStyleBar* hidden = Bars().CreateNewBar("Hidden", std::vector<CommandId>{Cmd::FileOpen});
    ASSERT_TRUE(own && hidden);
    Bars().ShowBar(*hidden, false);
    ProcessEvents();
    CFloatingBarWindow* window = command.FloatingWindow();
    ASSERT_NE(window, nullptr);
    // The window pointer is taken once and used throughout, so the switches must hide and show
    // this same window and not build another.
    auto expectShown = [&](bool shown, const char* when) {
        EXPECT_EQ(window->isVisible(), shown) << when;
        EXPECT_EQ(Shown(utility), shown) << when;
        EXPECT_EQ(Shown(*own), shown) << when;
        EXPECT_FALSE(Shown(*hidden)) << when << ": the user hid it";
        EXPECT_FALSE(Shown(Bar(Str::DrawingToolbar))) << when << ": not in this mode";
    };

    // Hides the bars without touching their own settings, or they could not come back in the same
    // state when the list goes.
    base->DisplayMiniviewToolbar(true);
    expectShown(false, "a list of pages");
    base->DisplayMiniviewToolbar(false);
    expectShown(true, "the list gone");

    // The menu entry is a switch: this choice turns the toolbars off, the next one turns them on.
    ChooseMenuItem(*frame, "View/Toolbars");
    expectShown(false, "toolbars off");
    // The drawing bar belongs to the new mode, but it waits until the toolbars are on again; then
    // it appears with the others.
    ChooseMenuItem(*frame, "View/Annotation");
    EXPECT_FALSE(Shown(Bar(Str::DrawingToolbar))) << "a change of mode leaves them off";
    ChooseMenuItem(*frame, "View/Toolbars");
    EXPECT_TRUE(window->isVisible() && Shown(utility) && Shown(*own) && Shown(Bar(Str::DrawingToolbar)));
    EXPECT_FALSE(Shown(*hidden));

    // The user's own hiding of the command bar is undone by turning the toolbars on.
    Bars().ShowBar(command, false);
    // The user's setting for a floating bar acts on its tool window.
    EXPECT_FALSE(window->isVisible());
    // With the command bar hidden, one choice turns the toolbars on and not off. It also sets that
    // bar's own flag again, whereas the bar named "Hidden" stayed hidden when the toolbars were
    // turned on earlier.
    ChooseMenuItem(*frame, "View/Toolbars");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(command.m_bVisible);
}

} // namespace
} // namespace kvx::test
