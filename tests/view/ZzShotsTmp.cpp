/*
 * Opens the property sheet for a text box, a graph box and a line, once at font size 9 and once at
 * 16, and saves a picture of each tab.
 */
#include "annot/pictures/GraphBox.h"
#include "annot/shapes/Line.h"
#include "annot/text/TextBox.h"
#include "tests/support/Input.h"
#include "tests/view/SheetFixture.h"
#include <QTabWidget>
namespace kvx::test {
using Shots = SheetFixture;
TEST_F(Shots, Grab)
{
    for (int pt : {9, 16}) {
    QFont f = QApplication::font(); f.setPointSize(pt); QApplication::setFont(f);
    selection.RemoveAll();
    Add<CTextBox>().SetShadow({.enabled = true, .depth = 4});
    Add<CGraphBox>().SetFileName("/tmp/some/picture.png");
    Add<CLine>().SetArrow(Arrow::Both);
    Exchange([pt](CObjPropSheet& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i) {
            ClickTab(sheet, tabs->tabText(i));
            if (tabs->tabText(i) == "Shade") ClickButton(sheet, "Gray");
            if (tabs->tabText(i) == "Border") ClickButton(sheet, "Round");
            ProcessEvents();
            // Saving makes no folders, so /tmp/shots has to exist. The Shade tab at size 9 becomes
            // 9_Shade.png.
            sheet.grab().save(QString("/tmp/shots/%1_%2.png").arg(pt).arg(tabs->tabText(i)));
        }
        ClickButton(sheet, "Cancel");
    });
    }
}
}
