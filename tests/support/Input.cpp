/*
 * Plays the user by sending Qt events straight to a widget, without the window system's pointer.
 * The mouse functions all lead to SendMouse, which turns device pixels into Qt's logical ones and
 * keeps track of the left button between calls. Buttons, tabs and menu items are found by their
 * visible text and fail the test if they are not there. Posted events are run after each input, so
 * a widget may be gone by the time a function returns.
 */
#include "tests/support/Input.h"

#include "platform/QtGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <iterator>
#include <span>

namespace kvx::test {
namespace {

// Shared by all widgets and tests in the process, so a MouseDown needs its MouseUp, or later moves
// count as drags.
bool leftButtonDown = false;

QString WithoutMnemonic(const QString& text)
{
    // Menu texts may carry a shortcut after a tab: "&Save\tCtrl+S" becomes "Save".
    return text.section(u'\t', 0, 0).remove(u'&');
}

void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, CPoint point, Qt::KeyboardModifiers keys)
{
    // True for moves as well, which is harmless: they come with NoButton, so they neither change
    // the left button's state nor add a button below.
    const bool pressed = type != QEvent::MouseButtonRelease;
    if (button == Qt::LeftButton)
        leftButtonDown = pressed;
    // Qt wants the buttons that are down after the event. A press therefore includes its own
    // button and a release does not, while a held left button shows in either.
    Qt::MouseButtons buttons = leftButtonDown ? Qt::LeftButton : Qt::NoButton;
    if (pressed)
        buttons |= button;

    // At a ratio of 2, device pixel 30 is logical position 15.
    const QPointF position = QPointF(ToQt(point)) / widget.devicePixelRatio();
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, buttons, keys);
    QApplication::sendEvent(&widget, &event);
    ProcessEvents();
}

/// The widget may be gone once a press has been handled.
void SendPressAndRelease(QWidget& widget, QEvent::Type press, Qt::MouseButton button, CPoint point,
                         Qt::KeyboardModifiers keys = {})
{
    const QPointer<QWidget> alive(&widget);
    SendMouse(widget, press, button, point, keys);
    // A press may close and delete its widget while SendMouse runs the posted events. Then there
    // is nothing left to release on, but the button must still be noted as up for the next call.
    if (alive)
        SendMouse(widget, QEvent::MouseButtonRelease, button, point, keys);
    else
        leftButtonDown = false;
}

// The way back from Qt's logical coordinates to the device pixels that the functions here take.
CPoint ToDevice(const QWidget& widget, QPoint point)
{
    return FromQt(point * widget.devicePixelRatio());
}

QAction* FindItem(const QWidget& menu, const QString& label)
{
    for (QAction* action : menu.actions()) {
        // Hidden actions are passed over, so a visible one further on with the same label is
        // found.
        if (action->isVisible() && WithoutMnemonic(action->text()) == label)
            return action;
    }
    return nullptr;
}

} // namespace

void ProcessEvents()
{
    // Each round may post more. Chains longer than this would be endless.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        QApplication::processEvents();
        // processEvents does not carry out deleteLater, so those deletions are asked for by name.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Activate(QWidget& widget)
{
    widget.window()->show();
    // The window has to be on the screen before it can be made active, and active before the focus
    // counts.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.window()));
    widget.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget.window()));
    widget.setFocus();
    ProcessEvents();
}

void MouseDown(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys)
{
    SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, point, keys);
}

void MouseMove(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys)
{
    SendMouse(widget, QEvent::MouseMove, Qt::NoButton, point, keys);
}

void MouseUp(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys)
{
    SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, point, keys);
}

void Click(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys)
{
    SendPressAndRelease(widget, QEvent::MouseButtonPress, Qt::LeftButton, point, keys);
}

void DoubleClick(QWidget& widget, CPoint point)
{
    // Qt reports a double click as press, release, double click, release, and a widget may act on
    // the first pair too.
    Click(widget, point);
    SendPressAndRelease(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, point);
}

void RightClick(QWidget& widget, CPoint point)
{
    SendPressAndRelease(widget, QEvent::MouseButtonPress, Qt::RightButton, point);
}

void Drag(QWidget& widget, std::initializer_list<CPoint> path, Qt::KeyboardModifiers keys)
{
    ASSERT_GE(path.size(), 2U);
    MouseDown(widget, *path.begin(), keys);
    // The last point gets a move as well as the release: for A, B, C this is press A, move B, move
    // C, release C.
    for (const CPoint point : std::span(path).subspan(1))
        MouseMove(widget, point, keys);
    MouseUp(widget, *std::prev(path.end()), keys);
}

void TurnWheel(QWidget& widget, int notches, Qt::KeyboardModifiers keys)
{
    const QPointF position = widget.rect().center();
    // Qt counts turns away from the user as positive, hence the minus: 2 notches become -240 at
    // 120 per step.
    QWheelEvent event(position, widget.mapToGlobal(position), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
    ProcessEvents();
}

bool DropFiles(QWidget& widget, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    QMimeData data;
    data.setUrls(urls);

    const QPoint position = widget.rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(position, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &enter);
    QDropEvent drop(position, actions, &data, Qt::LeftButton, {});
    // As in a real drag, a widget that refuses the enter event never sees the drop. Qt makes drop
    // events ignored from the start, so the result is then false.
    if (enter.isAccepted())
        QApplication::sendEvent(&widget, &drop);
    ProcessEvents();
    return drop.isAccepted();
}

void PressKey(QWidget& widget, QKeyCombination key)
{
    QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
    ProcessEvents();
}

void TypeText(QWidget& widget, const QString& text)
{
    QTest::keyClicks(&widget, text);
    ProcessEvents();
}

void ClickButton(QWidget& window, const QString& label)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Visibility is judged relative to `window`, so a button counts even if the window itself
        // has not been shown.
        if (button->isVisibleTo(&window) && (WithoutMnemonic(button->text()) == label || button->toolTip() == label)) {
            ASSERT_TRUE(button->isEnabled()) << "Disabled button " << qPrintable(label);
            button->click();
            ProcessEvents();
            // The click may have deleted buttons, so the search must not go on with the list.
            return;
        }
    }
    FAIL() << "No button " << qPrintable(label);
}

void ClickTab(QWidget& sheet, const QString& title)
{
    for (QTabBar* bar : sheet.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            // tabRect is in logical pixels, whereas Click takes device pixels.
            if (WithoutMnemonic(bar->tabText(tab)) == title)
                return Click(*bar, ToDevice(*bar, bar->tabRect(tab).center()));
        }
    }
    FAIL() << "No tab " << qPrintable(title);
}

void ChooseMenuItem(QWidget& frameOrMenu, const QString& path)
{
    auto* frame = qobject_cast<QMainWindow*>(&frameOrMenu);
    // A main window is searched from its menu bar. Anything else is taken to be the menu itself.
    QWidget* menu = frame ? frame->menuBar() : &frameOrMenu;
    QAction* item = nullptr;
    // Each label is looked up in `menu`, which then moves down to the found item's submenu. For
    // "View/Zoom/100%" it is null after the last step, and a further label would fail the test.
    for (const QString& label : path.split(u'/')) {
        ASSERT_NE(menu, nullptr) << "No submenu before " << qPrintable(label);
        // A menu that is not open may fill or enable its items only when about to show, so it is
        // told so before the search.
        if (auto* popup = qobject_cast<QMenu*>(menu); popup && !popup->isVisible())
            emit popup->aboutToShow();
        item = FindItem(*menu, label);
        ASSERT_NE(item, nullptr) << "No menu item " << qPrintable(label);
        ASSERT_TRUE(item->isEnabled()) << "Disabled menu item " << qPrintable(label);
        menu = item->menu();
    }
    ASSERT_NE(item, nullptr) << "An empty menu path";

    // As with a real choice, the command of an open context menu runs once the menu has returned.
    const bool isOpenMenu = !frame && frameOrMenu.isVisible() && frameOrMenu.isWindow();
    // The menu is closed before the trigger, and no events are run afterwards: whoever opened it
    // has to get control back first.
    if (isOpenMenu)
        frameOrMenu.close();
    item->trigger();
    if (!isOpenMenu)
        ProcessEvents();
}

} // namespace kvx::test
