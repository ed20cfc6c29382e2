/*
 * Shows message boxes whose variants differ in how the text is formed and which window owns the
 * box. The ones that take an owner and return an answer all end in WndMessageBoxText().
 */
#include "support/MessageBoxes.h"

#include "platform/files/IniStore.h"

namespace kvx {

BoxAnswer AppMessageBox(StringId text, const BoxStyle& style)
{
    return MessageBox(text, style);
}

BoxAnswer AppMessageBoxFormat(StringId format, const TextArgument& argument, const BoxStyle& style)
{
    return MessageBox(FormatText(format, {argument}), style);
}

BoxAnswer HwndMessageBox(QWidget* owner, StringId text, const BoxStyle& style)
{
    return WndMessageBoxText(owner, text, style);
}

BoxAnswer HwndMessageBoxFormat(QWidget* owner, StringId format, const TextArgument& argument, const BoxStyle& style)
{
    return WndMessageBoxText(owner, FormatText(format, {argument}), style);
}

BoxAnswer WndMessageBox(QWidget* owner, StringId text, StringId caption, BoxStyle style)
{
    style.title = caption;
    return WndMessageBoxText(owner, text, style);
}

BoxAnswer WndMessageBoxText(QWidget* owner, const QString& text, BoxStyle style)
{
    // `style` is this function's own copy, so the argument replaces an owner set there without
    // touching the caller's style.
    style.owner = owner;
    return MessageBox(text, style);
}

void SettingsNotSavedMessageBox(QWidget* owner)
{
    // The file's path goes on a second line, in brackets. No separator is added between folder and
    // name.
    MessageBox(Str::ErrorWritingFile.Text() + QStringLiteral("\n[") + SettingsFolder() + Str::SettingsFileName.Text() +
                   u']',
               {.icon = BoxIcon::Error, .title = Str::MessageCaption, .owner = owner});
}

} // namespace kvx
