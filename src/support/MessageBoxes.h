#pragma once

#include "platform/window/MessageBox.h"
#include "res/Strings.h"

// Message boxes whose texts come from the string table. The caption is the application's name unless one is given.
namespace kvx {

/// Owned by the active window.
BoxAnswer AppMessageBox(StringId text, const BoxStyle& style = {});
BoxAnswer AppMessageBoxFormat(StringId format, const TextArgument& argument, const BoxStyle& style = {});

/// Owned by `owner`.
BoxAnswer HwndMessageBox(QWidget* owner, StringId text, const BoxStyle& style = {});
BoxAnswer HwndMessageBoxFormat(QWidget* owner, StringId format, const TextArgument& argument,
                               const BoxStyle& style = {});
BoxAnswer WndMessageBox(QWidget* owner, StringId text, StringId caption, BoxStyle style = {});
BoxAnswer WndMessageBoxText(QWidget* owner, const QString& text, BoxStyle style = {});

/// Tells the user that the settings file could not be written, so that what was chosen holds for this session only.
void SettingsNotSavedMessageBox(QWidget* owner);

} // namespace kvx
