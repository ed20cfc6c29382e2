/*
 * Polls the list view of Qt's own file dialog until an entry of the wanted name turns up, then
 * clicks its centre with the help of Input.h.
 */
#include "tests/support/FileDialogs.h"

#include "tests/support/Input.h"

#include <QFileDialog>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace kvx::test {

void SelectInList(QFileDialog& dialog, const QString& name)
{
    auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    QModelIndex found;
    // Looks afresh on each poll, since the dialog's model loads a folder in the background and the
    // rows may arrive late.
    const auto find = [&] {
        const QAbstractItemModel& model = *list->model();
        for (int row = 0; row < model.rowCount(list->rootIndex()) && !found.isValid(); ++row) {
            const QModelIndex index = model.index(row, 0, list->rootIndex());
            if (index.data().toString() == name)
                found = index;
        }
        return found.isValid();
    };
    ASSERT_TRUE(QTest::qWaitFor(find)) << "No " << qPrintable(name) << " in the list";
    // An index outside the viewport has a rectangle outside it too, so without the scroll the
    // click would miss.
    list->scrollTo(found);
    // Clicks are given in device pixels.
    const QPointF center = QRectF(list->visualRect(found)).center() * list->viewport()->devicePixelRatio();
    Click(*list->viewport(), {static_cast<int>(center.x()), static_cast<int>(center.y())});
}

} // namespace kvx::test
