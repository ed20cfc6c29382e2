#include "tests/e2e/KelvoxTest.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Netpbm.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kvx::e2e {
namespace {

/// The viewer's title names the file it shows.
const QString ViewerTitle = "Viewer - sample.fxs$";

using Viewer = KelvoxTest;

TEST_F(Viewer, EditsSurviveARestart)
{
    const std::vector<test::FaxPage> original = test::ReadFax(fax);
    ASSERT_EQ(original.size(), 3u);
    Start({fax}, ViewerTitle);
    ASSERT_NE(frame, 0u);

    // Turning pages: by a tab, then by the View menu, then back to the first.
    ASSERT_TRUE(WaitFor([&] { return View().tabs.size() == 3; })) << "the fax shows no three page tabs";
    static_cast<void>(Still());
    const QImage first = PageShot();
    const PageView opened = View();
    display.Click(display.WindowArea(frame).topLeft() + opened.tabs[1]);
    ASSERT_TRUE(WaitForPageChange(first)) << "the second tab shows no other page";
    const QImage second = PageShot();
    display.Keys({"alt+v", "p", "n"});
    ASSERT_TRUE(WaitForPageChange(second)) << "View > Page > Next shows no other page";
    EXPECT_NE(PageShot(), first);
    display.Keys({"alt+v", "p", "f"});
    ASSERT_TRUE(WaitFor([&] { return PageShot() == first; })) << "View > Page > First does not show the first page";

    // Zooming: a quarter is half of a half, by the menu and by the zoom strip alike.
    display.Keys({"alt+v", "z", "5"});
    ASSERT_TRUE(WaitFor([&] {
        return View().page.width() < opened.page.width() * 9 / 10 ||
               View().page.width() > opened.page.width() * 11 / 10;
    }));
    const int half = Still().width();
    display.Keep(frame, "half");
    const QImage atHalf = Shot();
    // The page may end above the strip now, so the strip is where the whole page showed it.
    const std::vector<QPoint> zoomButtons = FindButtons(atHalf, opened.strip);
    ASSERT_GT(zoomButtons.size(), std::size_t{Zoom25});
    display.Click(display.WindowArea(frame).topLeft() + zoomButtons[Zoom25]);
    ASSERT_TRUE(WaitFor([&] { return std::abs(View().page.width() * 2 - half) <= 4; }))
        << "at 25% the page is " << View().page.width() << " wide, at 50% " << half;
    display.Keys({"alt+v", "z", "w"});
    ASSERT_TRUE(WaitFor([&] { return PageShot() == first; })) << "Whole Page does not show the page as at the start";

    // A pencil line across the blank lower half, and the eraser along the rule under the heading.
    const ScreenToPage toPage{opened.page, display.WindowArea(frame).topLeft(), original[0].pixels.Width()};
    const QPoint lineFrom = OnPage(0.2, 0.7);
    const QPoint lineTo = OnPage(0.6, 0.7);
    ClickButton(0, Pencil);
    display.Drag({lineFrom, lineTo});
    const QRect lineOnWindow =
        QRect(lineFrom, lineTo).adjusted(0, -2, 0, 2).translated(-display.WindowArea(frame).topLeft());
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), lineOnWindow) > lineOnWindow.width() / 2; }))
        << "the pencil leaves no line";

    // The rule is the darkest row of the top quarter of the page.
    const QImage page = PageShot();
    int ruleRow = 0;
    for (int y = 0, most = 0; y < page.height() / 4; ++y) {
        const int dark = CountDark(page, QRect(0, y, page.width(), 1));
        if (dark > most) {
            most = dark;
            ruleRow = y;
        }
    }
    const int ruleDark = CountDark(page, QRect(0, ruleRow, page.width(), 1));
    ASSERT_GT(ruleDark, page.width() / 4) << "no rule under the heading";
    int ruleLeft = 0;
    while (ruleLeft < page.width() && qGray(page.pixel(ruleLeft, ruleRow)) >= 128)
        ++ruleLeft;
    const QPoint windowOrigin = display.WindowArea(frame).topLeft() + opened.page.topLeft();
    const QPoint eraseFrom = windowOrigin + QPoint(ruleLeft + 10, ruleRow);
    const QPoint eraseTo = windowOrigin + QPoint(ruleLeft + 70, ruleRow);
    // The eraser clears a square of a few page pixels where it sees the pointer, so it moves in small steps, each
    // once the one before shows.
    ClickButton(0, Eraser);
    display.Press(eraseFrom);
    const QPoint origin = display.WindowArea(frame).topLeft();
    for (QPoint at = eraseFrom; at.x() <= eraseTo.x(); at.rx() += 2) {
        display.MoveTo(at);
        ASSERT_TRUE(WaitFor([&] {
            return CountDark(display.Grab(frame, QRect(at - origin, QSize(1, 1))), {0, 0, 1, 1}) == 0;
        })) << "the eraser does not clear at "
            << at.x() << ", " << at.y();
    }
    display.Release();
    const QRect erased =
        QRect(eraseFrom, eraseTo).adjusted(2, -1, -2, 1).translated(-display.WindowArea(frame).topLeft());
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), erased) == 0; })) << "the eraser leaves the rule";

    // A quarter turn to the right makes the page lie on its side.
    display.Keys({"alt+v", "r", "r"});
    ASSERT_TRUE(WaitFor([&] { return View().page.width() > View().page.height(); })) << "the page does not turn";
    display.Keep(frame, "turned");

    // Saved, the program ends without a question, and starts again on the page as it was left.
    const QByteArray before = FaxBytes();
    display.Keys({"ctrl+s"});
    ASSERT_TRUE(WaitFor([&] { return FaxBytes() != before; })) << "Save writes nothing";
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
    Start({fax}, ViewerTitle);
    ASSERT_NE(frame, 0u);
    EXPECT_GT(View().page.width(), View().page.height()) << "the turn is lost";
    display.Keep(frame, "restarted");
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);

    // In the file: the same three pages, the first turned, with the line and without the rule, and not a pixel
    // changed elsewhere.
    const std::vector<test::FaxPage> saved = test::ReadFax(fax);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].pixels, original[1].pixels);
    EXPECT_EQ(saved[2].pixels, original[2].pixels);
    // A quarter turn makes the page as wide as it was high, rounded up to whole words of white at the right.
    const int high = original[0].pixels.Height();
    ASSERT_EQ(saved[0].pixels.Width(), (high + 31) / 32 * 32);
    const test::PagePixels upright = saved[0].pixels.Turned(3).Rows(saved[0].pixels.Width() - high, high);
    const CRect line = toPage.Under(lineFrom, lineTo, 3);
    const CRect rule = toPage.Under(eraseFrom, eraseTo, 2);
    EXPECT_GT(upright.CountBlack(line), line.Width() / 2);
    EXPECT_LT(upright.CountBlack(rule), original[0].pixels.CountBlack(rule) / 10);
    test::PagePixels elsewhere = upright;
    test::PagePixels expected = original[0].pixels;
    for (const CRect& edited : {line, rule}) {
        elsewhere.Fill(edited, false);
        expected.Fill(edited, false);
    }
    EXPECT_TRUE(test::SamePixels(elsewhere, expected));
}

TEST_F(Viewer, TypesATextBoxAndExportsThePagesWithIt)
{
    Start({fax}, ViewerTitle);
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(WaitFor([&] { return View().tabs.size() == 3; }));

    // The annotations come with a bar of their own tools.
    display.Keys({"alt+v", "a"});
    ASSERT_TRUE(WaitFor([&] { return View().bars.size() == 2; })) << "View > Annotation shows no annotation tools";
    const PageView view = FindPageView(Shot());
    const QImage blank = PageShot();

    // A text box drawn on the blank lower half, and typed into.
    const QPoint boxFrom = OnPage(0.2, 0.6);
    const QPoint boxTo = OnPage(0.7, 0.66);
    ClickButton(1, TextBox);
    display.Drag({boxFrom, boxTo});
    display.Type("Kelvin 42");
    const QRect box = QRect(boxFrom, boxTo).translated(-display.WindowArea(frame).topLeft());
    const int inset = DevicePixels(4);
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), box.adjusted(inset, inset, -inset, -inset)) > 30; }))
        << "the text box shows no text";
    ClickButton(1, Select);
    display.Click(OnPage(0.5, 0.9));

    // Moved down by the select tool, the box leaves nothing behind: the view shows what a full repaint shows.
    const QPoint grip((boxFrom.x() + boxTo.x()) / 2, boxTo.y() - inset);
    const QPoint moved = grip + QPoint(DevicePixels(-40), DevicePixels(60));
    display.Drag({grip, (grip + moved) / 2, moved});
    ASSERT_TRUE(WaitFor([&] {
        return CountDark(Shot(), box.translated(moved - grip).adjusted(inset, inset, -inset, -inset)) > 30;
    })) << "the text box does not move";
    static_cast<void>(Still());
    const QImage afterMove = PageShot();
    display.Keys({"alt+v", "z", "5"});
    ASSERT_TRUE(WaitForPageChange(afterMove));
    display.Keys({"alt+v", "z", "w"});
    EXPECT_TRUE(WaitFor([&] { return PageShot() == afterMove; })) << "the move leaves a trail";
    display.Keep(frame, "moved");

    const QByteArray before = FaxBytes();
    display.Keys({"ctrl+s"});
    ASSERT_TRUE(WaitFor([&] { return FaxBytes() != before; })) << "Save writes nothing";
    const std::vector<test::FaxPage> saved = test::ReadFax(fax);
    ASSERT_EQ(saved.size(), 3u);
    const QByteArrayView records(saved[0].records.data(), std::ssize(saved[0].records));
    EXPECT_TRUE(records.contains("Kelvin 42")) << "the text is not among the page's annotations";

    // Exported with the annotations merged into the pages: in two formats that others read, and in our own.
    struct Format {
        QString prefix;
        QStringList formatKeys;
        QString extension;
        std::function<test::PagePixels(const QString&)> read;
    };
    const Format exports[] = {{"fax", {}, "TIF", NetpbmReader("tifftopnm")},
                              {"pcx", {"alt+f", "p"}, "PCX", NetpbmReader("pcxtoppm")},
                              {"own", {"alt+f", "f"}, "FXS", OnlyPage}};
    const ScreenToPage toPage{view.page, display.WindowArea(frame).topLeft(), saved[0].pixels.Width()};
    const QPoint shift = moved - grip;
    const CRect boxOnPage = toPage.Under(boxFrom + shift, boxTo + shift, -4);
    for (const Format& format : exports) {
        SCOPED_TRACE(qPrintable(format.extension));
        // All pages, with the annotations merged.
        ASSERT_FALSE(Export(format.formatKeys + QStringList{"alt+a", "alt+m"}, format.prefix).isEmpty());
        const QDir folder(test::ScratchPath());
        ASSERT_TRUE(WaitFor([&] { return folder.exists(format.prefix + "003." + format.extension); }))
            << qPrintable(test::ListFolder().join(' '));
        for (int page = 1; page <= 3; ++page) {
            const QString path =
                folder.filePath(format.prefix + QString("%1.").arg(page, 3, 10, QChar('0')) + format.extension);
            const test::PagePixels exported = format.read(path);
            ASSERT_EQ(exported.Width(), saved[page - 1].pixels.Width());
            ASSERT_EQ(exported.Height(), saved[page - 1].pixels.Height());
            if (page == 1) {
                // The text stands in the exported page, and not in the fax's own bits.
                EXPECT_EQ(saved[0].pixels.CountBlack(boxOnPage), 0);
                EXPECT_GT(exported.CountBlack(boxOnPage), 100);
            }
        }
        if (format.extension == "TIF") {
            const test::ToolResult info = test::RunTool("tiffinfo", {folder.filePath("fax001.TIF")});
            EXPECT_TRUE(info.output.contains("Compression Scheme: CCITT")) << info.output.constData();
        }
    }
    display.Keep(frame, "annotated");

    // Everything is saved, so the program ends at once, and clean.
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

TEST_F(Viewer, AsksBeforeAChangeIsLostAtExit)
{
    const QByteArray original = FaxBytes();
    // The window manager's close asks as File > Exit does.
    struct Answer {
        const char* name;
        QStringList close;
        QString keys;
        bool ends;
        bool saved;
    };
    const Answer answers[] = {
        {"Cancel", {"alt+F4"}, "Escape", false, false},
        {"No", {"alt+f", "x"}, "alt+n", true, false},
        {"Yes", {"alt+F4"}, "alt+y", true, true},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        if (!kelvox) {
            Start({fax}, ViewerTitle);
            ASSERT_NE(frame, 0u);
            const QImage blank = PageShot();
            ClickButton(0, Pencil);
            display.Drag({OnPage(0.2, 0.8), OnPage(0.6, 0.8)});
            ASSERT_TRUE(WaitForPageChange(blank));
        }
        const QImage drawn = PageShot();
        // The close keys go to the window that has the focus, which a busy machine may not have handed on yet.
        ASSERT_TRUE(display.Focus(frame));
        display.Keys(answer.close);
        // A program that ends without asking has lost the change; one that runs on with no question never had the
        // close delivered.
        const std::vector<unsigned long> known = display.FindWindows(ViewerTitle);
        unsigned long question = 0;
        const bool settled =
            WaitFor([&] { return (question = display.NewWindow(known)) != 0 || !kelvox->IsRunning(); });
        ASSERT_TRUE(kelvox->IsRunning()) << "kelvox ended without asking";
        ASSERT_TRUE(settled) << "no question, and the frame still stands: the close never reached it";
        ASSERT_NE(question, 0u);
        ASSERT_TRUE(display.Focus(question));
        ASSERT_TRUE(display.WaitForStill(question));
        display.Keys({answer.keys});
        if (answer.ends) {
            EXPECT_EQ(kelvox->WaitForExit(), 0);
            kelvox.reset();
        } else {
            ASSERT_TRUE(display.WaitForGone(question));
            EXPECT_TRUE(WaitFor([&] { return PageShot() == drawn; })) << "the line is gone";
        }
        EXPECT_EQ(FaxBytes() != original, answer.saved);
        EXPECT_EQ(test::ReadFax(fax).size(), 3u);
    }
}

TEST_F(Viewer, StartedWithoutAFileAsksForOne)
{
    // Cancelled, the question ends the program; answered, it shows the fax chosen.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "answered" : "cancelled");
        kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{});
        const unsigned long dialog = kelvox->WaitForWindow("^Open File for Viewing$");
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(display.Focus(dialog));
        if (!answer) {
            display.Keys({"Escape"});
            EXPECT_EQ(kelvox->WaitForExit(), 0);
            continue;
        }
        display.Type("sample.fxs");
        display.Keys({"Return"});
        frame = kelvox->WaitForWindow(ViewerTitle);
        ASSERT_NE(frame, 0u);
        EXPECT_TRUE(WaitFor([&] { return View().tabs.size() == 3; })) << "the fax shows no three page tabs";
        display.Keys({"alt+f", "x"});
        EXPECT_EQ(kelvox->WaitForExit(), 0);
    }
}

} // namespace
} // namespace kvx::e2e
