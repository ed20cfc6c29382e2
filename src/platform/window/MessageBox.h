#pragma once

#include <QString>

class QWidget;

namespace kvx {

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxIcon { None, Information, Question, Warning, Error };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry };

/// How a message box looks. Meant for designated initialisers: `{.buttons = BoxButtons::YesNo}`.
struct BoxStyle {
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::Warning;
    int defaultButton = 0;    ///< Counted from 0, in the order of the name of `buttons`.
    QString title = {};       ///< The application's name when empty.
    QWidget* owner = nullptr; ///< The active window when null.
};

/// Shows `text` as plain text and waits for the answer. May be called from any thread: a worker's box shows on the
/// user-interface thread, through RunOnGuiThread, and gives way to the worker's stop with the last button's answer.
/// Without a QApplication the text goes to standard error and the answer is the most cautious one offered.
BoxAnswer MessageBox(const QString& text, const BoxStyle& style = {});

/// Sounds the system's alert, if there is a display.
void MessageBeep();

} // namespace kvx
