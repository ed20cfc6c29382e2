/*
 * Drives Qt's print dialog through its child widgets, and builds the list of notifications that a
 * test expects from a job. The select functions change the dialog and leave it open, so they come
 * before PrintFrom, which presses Print.
 */
#include "tests/support/PrintJobs.h"

#include "kvxview/HostMessages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace kvx::test {

std::vector<Notification> PagesThen(int first, int last, std::uint32_t end)
{
    std::vector<Notification> expected;
    // Pages 2 to 3 give three entries: 2, 3 and then the end with 0. If first is above last, only
    // the end is left.
    for (int page = first; page <= last; ++page)
        expected.emplace_back(PrintNotify::PagePrinted, page);
    expected.emplace_back(end, 0);
    return expected;
}

// A failed ASSERT leaves only this function, so the caller goes on with the dialog unanswered.
void PrintFrom(QPrintDialog& dialog, int from, int to)
{
    if (from > 0) {
        auto* range = dialog.findChild<QRadioButton*>("printRange");
        auto* first = dialog.findChild<QSpinBox*>("from");
        auto* last = dialog.findChild<QSpinBox*>("to");
        ASSERT_TRUE(range && first && last) << "Qt's print dialog has no page range";
        range->click();
        // The last page is set before and after the first, so it holds even if setting one box
        // moves the other.
        last->setValue(to);
        first->setValue(from);
        last->setValue(to);
    }
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* print = buttons->button(QDialogButtonBox::Ok);
    ASSERT_NE(print, nullptr);
    print->click();
}

void SelectPrinter(QPrintDialog& dialog, const QString& entry)
{
    auto* printers = dialog.findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr);
    const int index = printers->findText(entry);
    ASSERT_GE(index, 0) << qPrintable(entry);
    printers->setCurrentIndex(index);
}

void SelectPrintToFile(QPrintDialog& dialog, const QString& path)
{
    SelectPrinter(dialog, QStringLiteral("Print to File (PDF)"));
    auto* file = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(file, nullptr) << "Qt's print dialog has no file name";
    // Set after the printer, so that a change of printer cannot overwrite the path.
    file->setText(path);
}

} // namespace kvx::test
