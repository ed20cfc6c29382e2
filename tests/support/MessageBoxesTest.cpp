/*
 * Checks that the question's %s is replaced once and in full: percent signs in the name come
 * through as plain text, and its 200 further characters uncut.
 */
#include "support/MessageBoxes.h"
#include "tests/support/Dialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace kvx::test {

TEST(MessageBoxes, ALongArgumentIsShownWholeAndIsNoFormatItself)
{
    constexpr StringId Question{1, "Replace %s?"};
    const QString name = "100%s%n" + QString(200, 'x');
    QWidget owner;

    ExpectMessageBox("Replace " + name + '?', BoxAnswer::No);
    EXPECT_EQ(HwndMessageBoxFormat(&owner, Question, name, {.buttons = BoxButtons::YesNo}), BoxAnswer::No);
}

} // namespace kvx::test
