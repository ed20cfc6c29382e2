/*
 * Drives DoNewCVPFile and DoOpenCVPFile through their real dialogs. Both calls block while a
 * dialog is up, so a test first registers its answers with ExpectDialog, in the order in which the
 * dialogs open, and only then makes the call. The checks on a dialog run inside those answers; the
 * checks after the call read its result, the host window's enabled state and the first document of
 * the designer's template. A new cover takes two steps, the design list and then the wizard, and
 * each can be cancelled by itself.
 */
#include "cover/CoverWizard.h"
#include "cover/NewCoverTemplateDlg.h"
#include "doc/BaseDoc.h"
#include "doc/dialogs/CoverFileDialog.h"
#include "pagefile/cover/CVPFile.h"
#include "platform/docview/Application.h"
#include "res/Settings.h"
#include "support/IniFile.h"
#include "tests/module/ViewerHost.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/Input.h"

#include <kvxview/Application.h>
#include <kvxview/Cover.h>
#include <kvxview/Templates.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace kvx::test {
namespace {

// Gives the module a visible main window, so that a test can see the wizard disable it and the end
// of the wizard enable it again.
class CoverDialogs : public ViewerHostTest {
protected:
    CoverDialogs()
    {
        m_host.show();
        GetApp()->SetMainWindow(&m_host);
    }
    // A finished wizard or an opened cover leaves its document in the designer. It is closed in
    // the destructor's body, while m_host still exists: members are destroyed only after the body
    // has run.
    ~CoverDialogs() override { Designer().CloseAllDocuments(); }

    static CMutantDocTemplate& Designer() { return *GetCoverTemplatePtr(); }

    /// The user picks the design of that name in the list, by a double click when `doubleClick`.
    static void ExpectDesign(const QString& name, bool doubleClick = false)
    {
        // The answer runs later, inside DoNewCVPFile, when this function has long returned, so it
        // captures the name and the flag by value.
        ExpectDialog<CNewCoverTemplateDlg>([name, doubleClick](CNewCoverTemplateDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "New Cover Page");
            auto& list = *dialog.findChild<QListWidget*>();
            ASSERT_EQ(list.count(), 7);
            EXPECT_EQ(list.currentRow(), 0);
            // value(0) gives null when no item matches, so a missing design fails at the next
            // check and not with an index out of range.
            QListWidgetItem* item = list.findItems(name, Qt::MatchExactly).value(0);
            ASSERT_NE(item, nullptr);
            list.setCurrentItem(item);
            // visualItemRect is in viewport coordinates, so the double click goes to the viewport.
            // It must accept the dialog by itself: OK is pressed on the other path only.
            if (doubleClick)
                DoubleClick(*list.viewport(),
                            CPoint{list.visualItemRect(item).center().x(), list.visualItemRect(item).center().y()});
            else
                ClickButton(dialog, "OK");
        });
    }

    /// The host's window, which the wizard disables while it runs.
    QWidget m_host;
};

QPushButton& Button(GDWizard& wizard, int id)
{
    // Wizard buttons carry their decimal id as object name. The result is dereferenced unchecked,
    // so the id must exist in the wizard.
    return *wizard.findChild<QPushButton*>(QString::number(id));
}

QAbstractButton& Option(GDWizard& wizard, int id)
{
    // Looks for the base class of all Qt buttons, so the caller need not know which kind of button
    // an option is.
    return *wizard.findChild<QAbstractButton*>(QString::number(id));
}

/// The object names of the widgets that Tab visits, starting at the focus, until it comes back there.
QStringList TabChain()
{
    QStringList chain;
    // The bound ends the walk when focus never returns to its start, as when Tab gets caught
    // between two later widgets; the chain is then too long and the comparison fails.
    for (int step = 0; step < 20; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (!chain.empty() && focus->objectName() == chain.front()))
            break;
        chain.append(focus->objectName());
        PressKey(*focus, Qt::Key_Tab);
    }
    return chain;
}

TEST_F(CoverDialogs, AListedDesignWalksFourPagesAndOpensNothing)
{
    ExpectDesign("Invoice");
    ExpectDialog<CVPWizard>([&](CVPWizard& wizard) {
        EXPECT_FALSE(m_host.isEnabled());
        EXPECT_EQ(wizard.windowTitle(), "New Cover Page");
        EXPECT_FALSE(wizard.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        struct Page {
            QString title;
            int firstOption;
        };
        // The leading space belongs to the first title, which is compared exactly.
        const Page pages[] = {
            {" Page Size", 14325}, {"Page Style", 14320}, {"Language Selection", 14307}, {"Border Selection", 14315}};
        // Qt reports a focus widget only in an active window; without this TabChain would come
        // back empty.
        Activate(wizard);
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(index);
            ASSERT_EQ(wizard.GetCurrentPage()->Title(), pages[index].title);
            const bool first = index == 0;
            const bool last = index == 3;
            EXPECT_EQ(Button(wizard, GDWizard::PreviousId).isEnabled(), !first);
            EXPECT_EQ(Button(wizard, GDWizard::NextId).isEnabled(), !last);
            // The page's options and the buttons are one tab order; a disabled button is passed over.
            Option(wizard, pages[index].firstOption).setFocus();
            // The first page gives 14325, 1, 2, 14170; the second 14320, 1, 2, 14170, 14171; the
            // last 14315, 1, 2, 14171.
            QStringList expected{QString::number(pages[index].firstOption), "1", "2"};
            if (!last)
                expected.append("14170");
            if (!first)
                expected.append("14171");
            EXPECT_EQ(TabChain(), expected);
            if (!last)
                ClickButton(wizard, "Next");
        }
        // Next does nothing more, and the pages keep their choices.
        Option(wizard, 14318).click();
        ClickButton(wizard, "Previous");
        EXPECT_EQ(wizard.GetCurrentPage()->Title(), "Language Selection");
        ClickButton(wizard, "Next");
        EXPECT_TRUE(Option(wizard, 14318).isChecked());

        // Enter presses Done while no button has the focus.
        Option(wizard, 14318).setFocus();
        PressKey(*QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(wizard.isVisible());
    });
    // TRUE tells that a design was accepted in the list, not that a cover was opened.
    EXPECT_TRUE(DoNewCVPFile());
    EXPECT_TRUE(m_host.isEnabled());
    EXPECT_EQ(Designer().GetFirstDocument(), nullptr);
}

TEST_F(CoverDialogs, ADesignOfOnesOwnWalksTwoPagesAndOpensAnUntitledCover)
{
    ExpectDesign("Design your own", true);
    ExpectDialog<CVPWizard>([&](CVPWizard& wizard) {
        ASSERT_EQ(wizard.GetPageCount(), 2);
        EXPECT_EQ(wizard.GetCurrentPage()->Title(), " Page Size");
        auto& length = *wizard.findChild<QLineEdit*>("14332");
        EXPECT_FALSE(length.isEnabled());
        Option(wizard, 14331).click();
        ASSERT_TRUE(length.isEnabled());
        // The length is a whole number: letters cannot be typed, and an empty one keeps the page.
        length.clear();
        TypeText(length, "x");
        EXPECT_EQ(length.text(), "");
        // Registered before Next is clicked, because the box opens and must be answered within
        // that click.
        ExpectDialog<QMessageBox>([](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains("integer"));
            EXPECT_EQ(box.windowTitle(), "Kelvox ZUL 7.0");
            box.button(QMessageBox::Ok)->click();
        });
        ClickButton(wizard, "Next");
        EXPECT_EQ(wizard.GetCurrentIndex(), 0);
        TypeText(length, "2000");
        ClickButton(wizard, "Next");
        EXPECT_EQ(wizard.GetCurrentPage()->Title(), "Language Selection");
        EXPECT_FALSE(Button(wizard, GDWizard::NextId).isEnabled());
        ClickButton(wizard, "Done");
    });
    EXPECT_TRUE(DoNewCVPFile());
    auto* document = dynamic_cast<CBaseDoc*>(Designer().GetFirstDocument());
    ASSERT_NE(document, nullptr);
    // An empty path with a title marks a cover that has not been saved yet.
    EXPECT_EQ(document->GetPathName(), "");
    EXPECT_EQ(document->GetTitle(), "Untitled");
    ASSERT_NE(document->GetMyDangFrame(), nullptr);
    EXPECT_TRUE(document->GetMyDangFrame()->isVisible());
}

TEST_F(CoverDialogs, CancelInTheListIsFalseAndInTheWizardOpensNothing)
{
    ExpectDialog<CNewCoverTemplateDlg>([](CNewCoverTemplateDlg& dialog) { ClickButton(dialog, "Cancel"); });
    EXPECT_FALSE(DoNewCVPFile());

    for (const bool escape : {false, true}) {
        ExpectDesign("Design your own");
        ExpectDialog<CVPWizard>([&](CVPWizard& wizard) {
            if (escape)
                PressKey(wizard, Qt::Key_Escape);
            else
                ClickButton(wizard, "Cancel");
            EXPECT_FALSE(wizard.isVisible());
        });
        // Cancelling the wizard still gives TRUE, unlike cancelling the list; only the missing
        // document shows that nothing was made.
        EXPECT_TRUE(DoNewCVPFile());
        EXPECT_EQ(Designer().GetFirstDocument(), nullptr);
        EXPECT_TRUE(m_host.isEnabled());
    }
}

TEST_F(CoverDialogs, OpenCoverPageOpensTheChosenCoverInTheDesigner)
{
    ExpectDialog<CCoverFileDialog>([](CCoverFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open Cover Page");
        ClickButton(dialog, "Cancel");
    });
    EXPECT_FALSE(DoOpenCVPFile());
    EXPECT_EQ(Designer().GetFirstDocument(), nullptr);

    const QString folder = ScratchPath("covers");
    ASSERT_TRUE(QDir().mkpath(folder));
    CCVPFile cover(folder + "/letter.cvp");
    ASSERT_EQ(cover.Save({}, BoxLayer({BoxLayer::Box{{100, 100, 400, 300}}})), PageResult::Ok);
    ExpectDialog<CCoverFileDialog>([&](CCoverFileDialog& dialog) {
        dialog.setDirectory(folder);
        SelectInList(dialog, "letter.cvp");
        ClickButton(dialog, "Open");
    });
    EXPECT_TRUE(DoOpenCVPFile());
    const CDocument* document = Designer().GetFirstDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPathName(), cover.GetFileName());
    // Opening a cover also stores its folder in the settings as the designer's dialog directory.
    EXPECT_EQ(g_IniFile.GetString(IniSection::CoverPageDesigner, IniKey::DialogDirectory), folder);
}

} // namespace
} // namespace kvx::test
