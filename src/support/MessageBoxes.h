#pragma once

#include "platform/window/MessageBox.h"
#include "res/Strings.h"

// Message boxes whose texts come from the string table. The caption is the application's name unless one is given.
namespace kvx {

/// The text of `format` with `argument` in place of its first conversion ("%s", "%d" and the like).
QString FormatModuleString(StringId format, const QString& argument);

/// Owned by the active window.
BoxAnswer AppMessageBox(StringId text, const BoxStyle& style = {});
BoxAnswer AppMessageBoxFormat(StringId format, const QString& argument, const BoxStyle& style = {});

/// Owned by `owner`.
BoxAnswer HwndMessageBox(QWidget* owner, StringId text, const BoxStyle& style = {});
BoxAnswer HwndMessageBoxFormat(QWidget* owner, StringId format, const QString& argument, const BoxStyle& style = {});
BoxAnswer WndMessageBox(QWidget* owner, StringId text, StringId caption, BoxStyle style = {});
BoxAnswer WndMessageBoxText(QWidget* owner, const QString& text, BoxStyle style = {});

} // namespace kvx
