/*
 * Asks the user a question in a modal box, from whichever thread calls. MessageBox works out the
 * cautious answer first, then either prints the text when there is no QApplication or hands
 * ShowBox to the user-interface thread through RunOnGuiThread. ShowBox and MessageBox both take
 * their answers from ChoicesOf, so its order settles the default button, the Escape button and the
 * fallback answer together.
 */
#include "platform/window/MessageBox.h"

#include "platform/window/GuiThread.h"
#include "platform/window/Modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace kvx {
namespace {

// Ties a Qt button to the answer it stands for, so that ShowBox can turn the dialog's result code
// back into a BoxAnswer.
struct Choice {
    QMessageBox::StandardButton button;
    BoxAnswer answer;
};

/// The last one is the cautious answer, which Escape and the close box give too.
std::vector<Choice> ChoicesOf(BoxButtons buttons)
{
    constexpr Choice Ok{QMessageBox::Ok, BoxAnswer::Ok};
    constexpr Choice Cancel{QMessageBox::Cancel, BoxAnswer::Cancel};
    constexpr Choice Yes{QMessageBox::Yes, BoxAnswer::Yes};
    constexpr Choice No{QMessageBox::No, BoxAnswer::No};
    constexpr Choice Retry{QMessageBox::Retry, BoxAnswer::Retry};

    // The order is what `defaultButton` counts in: with YesNoCancel, 0 is Yes, 1 is No and 2 is
    // Cancel. No list may be empty, since the callers take back() unasked.
    switch (buttons) {
    case BoxButtons::OkCancel:
        return {Ok, Cancel};
    case BoxButtons::YesNo:
        return {Yes, No};
    case BoxButtons::YesNoCancel:
        return {Yes, No, Cancel};
    case BoxButtons::RetryCancel:
        return {Retry, Cancel};
    case BoxButtons::Ok:
        break;
    }
    return {Ok};
}

QMessageBox::Icon IconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Error:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

BoxAnswer ShowBox(const QString& text, const BoxStyle& style)
{
    const QString title = style.title.isEmpty() ? QApplication::applicationDisplayName() : style.title;
    // With no active window either, the box simply has no parent.
    QWidget* owner = style.owner ? style.owner : QApplication::activeWindow();
    QMessageBox box(IconOf(style.icon), title, {}, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText); // File names must not be taken for markup.
    box.setText(text);

    const std::vector<Choice> choices = ChoicesOf(style.buttons);
    for (int index = 0; const Choice& choice : choices) {
        QPushButton* button = box.addButton(choice.button);
        // An index outside the list matches no button, which leaves the default to Qt.
        if (index++ == style.defaultButton)
            box.setDefaultButton(button);
    }
    box.setEscapeButton(choices.back().button);

    const int pressed = RunModalDialog(box);
    for (const Choice& choice : choices) {
        if (choice.button == pressed)
            return choice.answer;
    }
    // No button matches when the box was ended from outside, as when RunModalDialog rejects it
    // because its owner was deleted.
    return choices.back().answer;
}

// Null for a plain QCoreApplication as well as for none at all, because widgets need a
// QApplication.
QApplication* Application()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace

BoxAnswer MessageBox(const QString& text, const BoxStyle& style)
{
    const BoxAnswer cautious = ChoicesOf(style.buttons).back().answer;
    if (!Application()) {
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        std::fprintf(stderr, "%s\n", qPrintable(style.title.isEmpty() ? text : style.title + ": " + text));
        return cautious;
    }
    // A worker's box is the user-interface thread's, and gives way to the worker's stop.
    return RunOnGuiThread<BoxAnswer>(
        [text, style, owner = QPointer<QWidget>(style.owner)] {
            // The copied style still holds the bare owner pointer. The QPointer replaces it, and
            // is null if the owner was deleted before this runs; ShowBox then falls back to the
            // active window.
            BoxStyle shown = style;
            shown.owner = owner;
            return ShowBox(text, shown);
        },
        cautious);
}

void MessageBeep()
{
    // Called from another thread, this is queued to the application's thread and does not wait for
    // the sound.
    if (Application())
        QMetaObject::invokeMethod(Application(), &QApplication::beep);
}

} // namespace kvx
