/*
 * Builds the program's dialogs and property pages one after another and fails where an Alt key
 * belongs to more than one control. Mnemonics collects the marked texts of one window by key,
 * ExpectUniqueMnemonics repeats that with each tab in front, and the test supplies the windows as
 * a table of factories. A sample page is opened first, because several factories need its view,
 * its document or the frame's toolbars.
 */
#include "doc/dialogs/ExportFileDialog.h"
#include "doc/dialogs/FaxOpenFileDialog.h"
#include "doc/dialogs/PasteTextFileDialog.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "tests/view/PageViewFixture.h"
#include "view/bars/GoToPageDialog.h"
#include "view/frames/BaseFrame.h"
#include "view/pictures/PictureDialogs.h"
#include "view/preview/PreviewDialogs.h"
#include "view/sheets/BorderPage.h"
#include "view/sheets/EffectsPage.h"
#include "view/sheets/FileAttributesPage.h"
#include "view/sheets/FontPage.h"
#include "view/sheets/GraphicsPage.h"
#include "view/sheets/GridPage.h"
#include "view/sheets/LinePage.h"
#include "view/sheets/ObjectPropertySheet.h"
#include "view/sheets/PreferencesSheet.h"
#include "view/sheets/ShadePage.h"
#include "view/sheets/StampDialog.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarSetup.h"
#include "view/views/CleanupDlg.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <map>

namespace kvx::test {
namespace {

/// The texts that Alt and a key reach among the controls of `root` that a user can see, by key.
std::map<QString, QStringList> Mnemonics(const QWidget& root)
{
    std::map<QString, QStringList> texts;
    // The key is the sequence Qt derives from the letter after the ampersand, so "&Open" and
    // "C&opy" both land under "Alt+O". A text without a mnemonic gives an empty sequence and is
    // passed over, not reported.
    const auto note = [&](const QString& text) {
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            texts[key.toString()].append(text);
    };
    // The search goes through all levels of children but does not include the root itself.
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        // The test never shows the windows, so isVisible() would be false for every control and
        // nothing would be compared. isVisibleTo() asks whether a control would appear along with
        // the root, which also leaves out the pages behind the front tab.
        if (!widget->isVisibleTo(&root))
            continue;
        // A label counts only with a buddy, since its key has no control to go to otherwise.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            note(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            note(label->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            note(box->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            // Every tab's key works whichever page is in front, so all tab texts count each time.
            for (int index = 0; index < tabs->count(); ++index)
                note(tabs->tabText(index));
        }
    }
    return texts;
}

/// Fails for each key that more than one control of the window answers to, with every tab of it in front in turn.
void ExpectUniqueMnemonics(QWidget& window, const QString& name)
{
    // Looks for one tab widget; a window without any gives null.
    QTabWidget* const tabs = window.findChild<QTabWidget*>();
    // At least one pass, so that a window with no tabs, or with an empty tab widget, is still
    // checked.
    const int fronts = tabs ? std::max(tabs->count(), 1) : 1;
    for (int front = 0; front < fronts; ++front) {
        // Changing the tab swaps the visible controls. Two pages may therefore share a key, but a
        // page may not share one with the tabs or with the buttons around them.
        if (tabs)
            tabs->setCurrentIndex(front);
        for (const auto& [key, texts] : Mnemonics(window)) {
            EXPECT_EQ(texts.size(), 1) << qPrintable(name) << (tabs ? " " + tabs->tabText(front).toStdString() : "")
                                       << ": " << qPrintable(key) << " belongs to " << qPrintable(texts.join(", "));
        }
    }
}

// Doubles as the target that the preferences sheet requires. Its functions do nothing, as the
// sheet is only built and looked at.
class Mnemonic : public PageViewTest, public IPreferencesTarget {
protected:
    void SetReproducible(bool) override {}
    void SetUnits(Units) override {}
    void SetTextFont(const QString&, int) override {}
    void Redraw() override {}
};

TEST_F(Mnemonic, EveryDialogAndPropertyPageGivesEachKeyToOneControl)
{
    Open(PagePixels::Sample());
    // The cast to a reference throws if the frame is of another kind, so no null check follows.
    CToolBarArray& bars = *dynamic_cast<CBaseFrame&>(*frame).GetToolBarArray();
    // The factories capture this bar and the selection by reference; both are declared ahead of
    // the table and outlive every window made from it.
    const CStyleBar bar(1, "Bar", frame);
    CAnnotList selection;
    using Make = std::function<std::unique_ptr<QWidget>()>;
    // Factories instead of finished windows: each is built only when its turn comes. The stated
    // result type lets windows of different classes share one table, and a new dialog is covered
    // only once it has an entry here.
    const std::vector<std::pair<QString, Make>> windows = {
        {"Cleanup", [&] { return std::make_unique<CCleanupDlg>(*view); }},
        {"Insert Object", [] { return std::make_unique<CInsertObjectDialog>(nullptr); }},
        {"Paste Special", [] { return std::make_unique<CPasteSpecialDialog>(nullptr, true, true, true); }},
        {"Links", [] { return std::make_unique<CLinksDialog>(nullptr, std::vector<CDrawOleObj*>{}); }},
        {"Go To Page", [] { return std::make_unique<CGoToPageDialog>(nullptr); }},
        {"Toolbars", [&] { return std::make_unique<CToolBarSetup>(bars); }},
        {"Customize", [&] { return std::make_unique<CCustomizeBarDialog>(bar, nullptr); }},
        {"Insert Stamp", [] { return std::make_unique<CInsertStampDialog>(nullptr); }},
        {"Image Changed",
         [] { return std::make_unique<CPreviewChangeDialog>(CPreviewChangeDialog::Kind::Image, nullptr); }},
        {"Annotation Changed",
         [] { return std::make_unique<CPreviewChangeDialog>(CPreviewChangeDialog::Kind::Annotation, nullptr); }},
        {"Fax Preview", [] { return std::make_unique<CFaxPreviewDialog>(false, nullptr); }},
        {"Fax Preview of several", [] { return std::make_unique<CFaxPreviewDialog>(true, nullptr); }},
        {"Viewer preferences",
         [&] {
             // The fixture passes itself as the sheet's target.
             return std::make_unique<CPreferPropSheet>(*document, *this, nullptr, CPreferPropSheet::Order::FontFirst);
         }},
        // The object sheet as a whole, with every page that an object may ask for beside its buttons and tabs.
        {"Object properties",
         [&] {
             // Kept as the sheet's own class until the pages are added; the return then converts
             // it to a plain widget pointer.
             auto sheet = std::make_unique<CObjPropSheet>(selection, *view, 0);
             for (const PageKind kind : {PageKind::Shade, PageKind::Border, PageKind::Line, PageKind::Effects,
                                         PageKind::Font, PageKind::Graphics})
                 sheet->AddPageOfKind(kind);
             return sheet;
         }},
        {"Text", [] { return std::make_unique<CTextProp>(); }},
        {"Shade", [] { return std::make_unique<CShadeProp>(); }},
        {"Effects", [] { return std::make_unique<CEffectsProp>(); }},
        {"Line", [] { return std::make_unique<CLineProp>(); }},
        {"Graphics", [] { return std::make_unique<CGraphProp>(); }},
        {"Border", [] { return std::make_unique<CBorderProp>(); }},
        {"File attributes", [&] { return std::make_unique<RFileAttributes>(*document->GetCurrentPage()); }},
        {"Grid", [] { return std::make_unique<CGridSetupPg>(GridSettings{}, Units::Inches, true, nullptr); }},
        {"Open Fax", [] { return std::make_unique<CFaxOpenFileDialog>(nullptr, "Open"); }},
        {"Text file", [] { return std::make_unique<CTextFileDialog>(true, QString(), nullptr, "Text"); }},
        {"Import image", [] { return std::make_unique<CImportImageFileDialog>(true, QString(), nullptr, "Image"); }},
        {"New stamp", [] { return std::make_unique<CNewStampFileDialog>(false, QString(), nullptr, "Stamp"); }},
        {"Paste text file", [] { return std::make_unique<CPasteTextFileDialog>(nullptr); }},
        {"Export", [] { return std::make_unique<CExportFileDialog>(nullptr, "Export"); }},
    };
    for (const auto& [name, make] : windows) {
        // The window is destroyed at the end of each round, before the next one is made.
        const std::unique_ptr<QWidget> window = make();
        ExpectUniqueMnemonics(*window, name);
    }
}

} // namespace
} // namespace kvx::test
