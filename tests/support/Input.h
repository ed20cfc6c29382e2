#pragma once

#include "platform/Geometry.h"

#include <QKeyCombination>
#include <QString>

#include <initializer_list>

class QWidget;

/// What a user does with the mouse and the keyboard. Points are device pixels of the widget.
/// Each function ends with ProcessEvents, so whatever the input has posted has happened when it returns.
namespace kvx::test {

/// Runs posted events, paints and deferred deletions until there are no more.
void ProcessEvents();

/// Shows the window of `widget`, makes it the active one and gives `widget` the focus. Accelerators need that.
void Activate(QWidget& widget);

void MouseDown(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys = {});
/// With the left button down if that is how MouseDown has left it.
void MouseMove(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys = {});
void MouseUp(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys = {});
void Click(QWidget& widget, CPoint point, Qt::KeyboardModifiers keys = {});
void DoubleClick(QWidget& widget, CPoint point);
void RightClick(QWidget& widget, CPoint point);
/// Presses at the first point, moves through the others and releases at the last.
void Drag(QWidget& widget, std::initializer_list<CPoint> path, Qt::KeyboardModifiers keys = {});
/// Positive notches turn the wheel towards the user, which scrolls down.
void TurnWheel(QWidget& widget, int notches, Qt::KeyboardModifiers keys = {});
/// Drags files from elsewhere onto the widget. Returns whether it took them.
bool DropFiles(QWidget& widget, const QStringList& paths);

/// `PressKey(view, Qt::CTRL | Qt::Key_S)`
void PressKey(QWidget& widget, QKeyCombination key);
/// Types plain ASCII text at the caret.
void TypeText(QWidget& widget, const QString& text);

/// Clicks the visible, enabled button of any kind whose text, without its "&", or whose tool tip is `label`.
void ClickButton(QWidget& window, const QString& label);
/// Clicks a tab of a property sheet.
void ClickTab(QWidget& sheet, const QString& title);
/// Chooses an item of a frame's menu bar or of a menu, as in "View/Zoom/100%". It must be there and be enabled.
void ChooseMenuItem(QWidget& frameOrMenu, const QString& path);

} // namespace kvx::test
