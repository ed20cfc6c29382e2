/*
 * Drives message boxes, dialogs and property sheets while their own blocking calls wait. A test
 * first announces a window and the steps to take in it, then makes the call that opens it; the
 * steps type and click during that call, and the outcome is checked after it returns. The
 * announcement has to come first, because a box that nobody announced fails the test. The dialog
 * and the page used here each hold one number field, whose range check decides whether they may
 * close or be left.
 */
#include "platform/window/Dialog.h"

#include "platform/window/MessageBox.h"
#include "platform/window/PropertySheet.h"
#include "platform/window/WaitCursor.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <future>

namespace kvx::test {
namespace {

class NumberDialog : public CDialog {
public:
    explicit NumberDialog(QWidget* owner = nullptr) : CDialog("Number", owner) { Content().addWidget(field); }

    QLineEdit* field = new QLineEdit;
    std::optional<int> number;

protected:
    // A refused field leaves `number` empty, and the false that follows from it keeps the dialog
    // open.
    bool OnOK() override { return (number = ReadInteger(*field, 1, 999)).has_value(); }
};

class NumberPage : public CPropertyPage {
public:
    explicit NumberPage(const QString& title) : CPropertyPage(title) { (new QVBoxLayout(this))->addWidget(field); }

    QLineEdit* field = new QLineEdit;
    // A page that is never brought to the front still applies this 1.
    int number = 1;
    std::vector<int> applied;

protected:
    void OnInitDialog() override { field->setText(QString::number(number)); }
    void OnApply() override { applied.push_back(number); }

    bool OnKillActive() override
    {
        const std::optional<int> read = ReadInteger(*field, 1, 99);
        // Refused text leaves the last good number in place; only the result tells the sheet to
        // stay on the page.
        number = read.value_or(number);
        return read.has_value();
    }
};

TEST(MessageBox, ReturnsTheButtonPressedAndTheCautiousOneForEscape)
{
    for (const BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}) {
        ExpectMessageBox("Save?", answer);
        EXPECT_EQ(MessageBox("Save?", {.buttons = BoxButtons::YesNoCancel}), answer);
    }
    // This box has no Cancel button, so Escape has to count as No.
    ExpectDialog([](QDialog& box) { PressKey(box, Qt::Key_Escape); });
    EXPECT_EQ(MessageBox("Delete?", {.buttons = BoxButtons::YesNo}), BoxAnswer::No);
}

TEST(MessageBox, ShowsPlainTextWithoutTheWaitCursorOverADisabledOwner)
{
    QWidget owner;
    owner.setEnabled(false);
    const CWaitCursor wait;
    ExpectDialog<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ClickButton(box, "OK");
    });
    MessageBox("<b>.fxs", {.owner = &owner});
    // The wait cursor is lifted only for the time of the box and has to be back afterwards, as
    // `wait` still lives.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
}

TEST(MessageBox, AWorkerThreadWaitsForTheAnswer)
{
    ExpectMessageBox("Out of paper", BoxAnswer::Retry);
    auto answer = std::async([] { return MessageBox("Out of paper", {.buttons = BoxButtons::RetryCancel}); });
    // The box opens on this thread, so events must be served while the worker waits; calling get()
    // at once would leave both threads waiting for each other.
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        ProcessEvents();
    EXPECT_EQ(answer.get(), BoxAnswer::Retry);
}

TEST(MessageBox, AnUnannouncedOneFailsTheTestAndDoesNotHangIt)
{
    EXPECT_NONFATAL_FAILURE(MessageBox("Surprise"), "Surprise");
}

TEST(Dialog, StaysOpenWhileAFieldIsRefused)
{
    ExpectDialog<NumberDialog>([](NumberDialog& dialog) {
        EXPECT_EQ(dialog.focusWidget(), dialog.field);
        // One below the range, one above it, and text that is no number.
        for (const char* wrong : {"0", "1000", "x"}) {
            TypeText(*dialog.field, wrong);
            ExpectMessageBox("between 1 and 999");
            PressKey(*dialog.field, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            // The refused text is selected as a whole, so the next typing replaces it.
            EXPECT_EQ(dialog.field->selectedText(), wrong);
        }
        TypeText(*dialog.field, "12");
        ClickButton(dialog, "OK");
    });
    NumberDialog dialog;
    EXPECT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.number, 12);
}

TEST(Dialog, IsCancelledWhenItsOwnerIsDeleted)
{
    auto owner = std::make_unique<QWidget>();
    NumberDialog dialog(owner.get());
    // The owner goes while DoModal is still waiting, which must end the wait with false.
    ExpectDialog([&](QDialog&) { owner.reset(); });
    EXPECT_FALSE(dialog.DoModal());
}

TEST(PropertySheet, ApplyKeepsItOpenAndCancelAppliesNoMore)
{
    CPropertySheet sheet("Properties", nullptr, 1);
    const auto& first = sheet.AddPage<NumberPage>("First");
    auto& second = sheet.AddPage<NumberPage>("Second");
    ExpectDialog([&](QDialog&) {
        const QPushButton* apply = sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
        EXPECT_TRUE(second.isVisible());
        EXPECT_FALSE(apply->isEnabled());
        TypeText(*second.field, "2");
        ClickButton(sheet, "Apply");
        EXPECT_FALSE(apply->isEnabled());
        TypeText(*second.field, "3");
        ClickButton(sheet, "Cancel");
    });
    EXPECT_FALSE(sheet.DoModal());
    EXPECT_THAT(first.applied, testing::ElementsAre(1));
    // Typing continues behind the 1 already in the field, so "2" makes 12. The "3" comes after
    // Apply and is dropped by Cancel.
    EXPECT_THAT(second.applied, testing::ElementsAre(12));
}

TEST(PropertySheet, APageThatRefusesStaysInFront)
{
    // There is no page 7, so the sheet opens with its first page.
    CPropertySheet sheet("Properties", nullptr, 7);
    auto& first = sheet.AddPage<NumberPage>("First");
    const auto& second = sheet.AddPage<NumberPage>("Second");
    ExpectDialog([&](QDialog&) {
        // Behind the 1 in the field this makes 100, one more than the page accepts.
        TypeText(*first.field, "00");
        // Changing the tab, Apply and OK each ask the front page once, so each brings up one box.
        for (int attempt = 0; attempt < 3; ++attempt)
            ExpectMessageBox("between 1 and 99");
        ClickTab(sheet, "Second");
        ClickButton(sheet, "Apply");
        ClickButton(sheet, "OK");
        EXPECT_TRUE(first.isVisible());
        EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), 0);

        TypeText(*first.field, "5");
        ClickTab(sheet, "Second");
        EXPECT_TRUE(second.isVisible());
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(sheet.DoModal());
    EXPECT_THAT(first.applied, testing::ElementsAre(5));
}

TEST(PropertySheet, IsNotShownWithoutPages)
{
    EXPECT_FALSE(CPropertySheet("Properties", nullptr).DoModal());
}

} // namespace
} // namespace kvx::test
