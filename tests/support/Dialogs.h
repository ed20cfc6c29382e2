#pragma once

#include "platform/window/MessageBox.h"

#include <QDialog>
#include <QMenu>

#include <functional>
#include <typeinfo>

namespace kvx {
class CFrameWnd;
}

/// Answers for the real message boxes, dialogs and context menus that a test is about to bring up.
///
/// Announce them in the order in which they will open, then do what opens them. One that opens unannounced fails the
/// test and is cancelled; one that was announced and never opens fails it too. This holds in every test.
namespace kvx::test {

/// Sets that up, once for the test program.
void WatchDialogs();

/// The next thing to open is a message box whose text contains `text`; it is given `answer`.
void ExpectMessageBox(const QString& text, BoxAnswer answer = BoxAnswer::Ok);

/// The next thing to open is a modal dialog, and `use` does the user's part, which must close it.
/// Message boxes that `use` provokes are announced inside it, or before it runs.
void ExpectAnyDialog(std::function<void(QDialog&)> use);

/// The next thing to open is a modal dialog that what opened it closes again, such as one that shows the progress of
/// a loop: `use` sees it open and may leave it so.
void ExpectSelfClosingDialog(std::function<void(QDialog&)> use);

void FailWrongDialog(const QDialog& dialog, const std::type_info& expected);

/// ExpectAnyDialog, for a dialog that must be a `Dialog`.
template <class Dialog = QDialog>
void ExpectDialog(std::type_identity_t<std::function<void(Dialog&)>> use)
{
    ExpectAnyDialog([use = std::move(use)](QDialog& dialog) {
        if (auto* expected = dynamic_cast<Dialog*>(&dialog))
            use(*expected);
        else
            FailWrongDialog(dialog, typeid(Dialog));
    });
}

/// The next thing to open is a context menu. It is closed after `use`, which may call ChooseMenuItem.
void ExpectMenu(std::function<void(QMenu&)> use);

/// While `answer` is set, a message box, dialog or context menu that opens unannounced goes to it, and fails nothing.
/// What it leaves open is dismissed. An empty function restores the rule; so does the end of the test.
void AnswerUnannounced(std::function<void(QWidget&)> answer);

/// Once a frame runs its modal loop, `use` does the user's part, which must close it.
void ExpectModalFrame(std::function<void(CFrameWnd&)> use);

} // namespace kvx::test
