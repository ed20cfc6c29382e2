#pragma once

#include "view/frames/PickerMenu.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace kvx::test {

/// Every item of a menu and of its submenus, pickers aside, has a prompt and a mnemonic of its own in its menu.
inline void ExpectMnemonicsAndPrompts(const QWidget& menu, const QString& path)
{
    QMap<QChar, QString> taken;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        const QString text = item->text().section(u'\t', 0, 0);
        const qsizetype amp = text.indexOf(u'&');
        ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << qPrintable(path + "/" + text) << " has no mnemonic";
        const QChar key = text[amp + 1].toLower();
        EXPECT_FALSE(taken.contains(key)) << qPrintable(path + ": " + text + " and " + taken.value(key));
        taken[key] = text;
        if (!item->menu())
            EXPECT_FALSE(item->statusTip().isEmpty()) << qPrintable(path + "/" + text) << " has no prompt";
        else if (!qobject_cast<CPickerMenu*>(item->menu()))
            ExpectMnemonicsAndPrompts(*item->menu(), path + "/" + text);
    }
}

} // namespace kvx::test
