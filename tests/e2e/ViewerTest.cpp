#include "tests/e2e/Session.h"
#include "tests/support/FaxFiles.h"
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

/// Buttons of the main tool bar, from the left.
enum MainButton { Pencil = 11, Eraser = 12 };

/// Buttons of the annotation tool bar, from the left.
enum AnnotationButton { Select = 0, TextBox = 3 };

class Viewer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.IsReady());
        ASSERT_TRUE(QFile::copy(test::SourcePath("samples/sample.fxs"), fax));
        QFile::setPermissions(fax, QFile::ReadOwner | QFile::WriteOwner);
    }

    void TearDown() override
    {
        if (HasFailure() && frame)
            session.Keep(frame, testing::UnitTest::GetInstance()->current_test_info()->name());
        kelvox.reset();
    }

    /// Starts kelvox on the fax and waits until it shows a page.
    void Start()
    {
        kelvox = std::make_unique<Program>(session, home, test::ScratchPath(), QStringList{fax});
        frame = kelvox->WaitForWindow(ViewerTitle);
        EXPECT_TRUE(WaitFor([&] { return !View().page.isEmpty(); })) << "no page shows";
    }

    [[nodiscard]] QImage Shot() const { return session.Grab(frame); }
    [[nodiscard]] PageView View() const { return FindPageView(Shot()); }
    /// The picture of what the page area shows now.
    [[nodiscard]] QImage PageShot() const
    {
        const QImage shot = Shot();
        return shot.copy(FindPageView(shot).page);
    }

    /// Waits until the page area shows something other than `before`.
    [[nodiscard]] bool WaitForPageChange(const QImage& before) const
    {
        return WaitFor([&] { return PageShot() != before; });
    }

    /// Clicks a button of a tool bar, counted from the top.
    void ClickButton(int bar, int button) const
    {
        const QImage shot = Shot();
        const PageView view = FindPageView(shot);
        ASSERT_LT(bar, std::ssize(view.bars));
        const std::vector<QPoint> buttons = FindButtons(shot, view.bars[bar]);
        ASSERT_LT(button, std::ssize(buttons));
        session.Click(session.WindowArea(frame).topLeft() + buttons[button]);
    }

    /// A point of the page area, given in parts of its width and height.
    [[nodiscard]] QPoint OnPage(double across, double down) const
    {
        const QRect page = View().page;
        return session.WindowArea(frame).topLeft() + page.topLeft() +
               QPoint(qRound(page.width() * across), qRound(page.height() * down));
    }

    /// The page area once two looks in a row find it alike.
    [[nodiscard]] QRect Still() const
    {
        QImage last;
        QRect page;
        EXPECT_TRUE(WaitFor([&] {
            const QImage shot = Shot();
            const bool still = shot == last;
            last = shot;
            page = FindPageView(shot).page;
            return still;
        }));
        return page;
    }

    [[nodiscard]] QByteArray FaxBytes() const
    {
        QFile file(fax);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    XSession session;
    const QString home = test::ScratchPath("home");
    const QString fax = test::ScratchPath("sample.fxs");
    std::unique_ptr<Program> kelvox;
    unsigned long frame = 0;
};

/// Where the page's pixels lie on the screen, so that what was done there can be found in the file.
struct ScreenToPage {
    QRect page;
    QPoint windowOrigin;
    int pageWidth;

    [[nodiscard]] QPoint operator()(QPoint screen) const
    {
        const QPoint inPage = screen - windowOrigin - page.topLeft();
        const double scale = double(pageWidth) / page.width();
        return {qRound(inPage.x() * scale), qRound(inPage.y() * scale)};
    }
    /// The page's pixels under a screen stroke from one point to another, and a margin of screen pixels around it.
    [[nodiscard]] CRect Under(QPoint from, QPoint to, int margin) const
    {
        const QPoint first = (*this)(QPoint(std::min(from.x(), to.x()) - margin, std::min(from.y(), to.y()) - margin));
        const QPoint last = (*this)(QPoint(std::max(from.x(), to.x()) + margin, std::max(from.y(), to.y()) + margin));
        return {first.x(), first.y(), last.x() + 1, last.y() + 1};
    }
};

TEST_F(Viewer, EditsSurviveARestart)
{
    const std::vector<test::FaxPage> original = test::ReadFax(fax);
    ASSERT_EQ(original.size(), 3u);
    Start();
    ASSERT_NE(frame, 0u);

    // Turning pages: by a tab, then by the View menu, then back to the first.
    ASSERT_TRUE(WaitFor([&] { return View().tabs.size() == 3; })) << "the fax shows no three page tabs";
    static_cast<void>(Still());
    const QImage first = PageShot();
    const PageView opened = View();
    session.Click(session.WindowArea(frame).topLeft() + opened.tabs[1]);
    ASSERT_TRUE(WaitForPageChange(first)) << "the second tab shows no other page";
    const QImage second = PageShot();
    session.Keys({"alt+v", "p", "n"});
    ASSERT_TRUE(WaitForPageChange(second)) << "View > Page > Next shows no other page";
    EXPECT_NE(PageShot(), first);
    session.Keys({"alt+v", "p", "f"});
    ASSERT_TRUE(WaitFor([&] { return PageShot() == first; })) << "View > Page > First does not show the first page";

    // Zooming: a quarter is half of a half, by the menu and by the zoom strip alike.
    session.Keys({"alt+v", "z", "5"});
    ASSERT_TRUE(WaitFor([&] {
        return View().page.width() < opened.page.width() * 9 / 10 ||
               View().page.width() > opened.page.width() * 11 / 10;
    }));
    const int half = Still().width();
    session.Keys({"alt+v", "z", "2"});
    ASSERT_TRUE(WaitFor([&] { return std::abs(View().page.width() * 2 - half) <= 4; }))
        << "at 25% the page is " << View().page.width() << " wide, at 50% " << half;
    session.Keys({"alt+v", "z", "w"});
    ASSERT_TRUE(WaitFor([&] { return PageShot() == first; })) << "Whole Page does not show the page as at the start";

    // A pencil line across the blank lower half, and the eraser along the rule under the heading.
    const ScreenToPage toPage{opened.page, session.WindowArea(frame).topLeft(), original[0].pixels.Width()};
    const QPoint lineFrom = OnPage(0.2, 0.7);
    const QPoint lineTo = OnPage(0.6, 0.7);
    ClickButton(0, Pencil);
    session.Drag({lineFrom, lineTo});
    const QRect lineOnWindow =
        QRect(lineFrom, lineTo).adjusted(0, -2, 0, 2).translated(-session.WindowArea(frame).topLeft());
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
    const QPoint windowOrigin = session.WindowArea(frame).topLeft() + opened.page.topLeft();
    const QPoint eraseFrom = windowOrigin + QPoint(ruleLeft + 10, ruleRow);
    const QPoint eraseTo = windowOrigin + QPoint(ruleLeft + 70, ruleRow);
    // The eraser clears a square of a few page pixels where it sees the pointer, so it moves in small steps, each
    // once the one before shows.
    ClickButton(0, Eraser);
    session.Press(eraseFrom);
    const QPoint origin = session.WindowArea(frame).topLeft();
    for (QPoint at = eraseFrom; at.x() <= eraseTo.x(); at.rx() += 2) {
        session.MoveTo(at);
        ASSERT_TRUE(WaitFor([&] {
            return CountDark(session.Grab(frame, QRect(at - origin, QSize(1, 1))), {0, 0, 1, 1}) == 0;
        })) << "the eraser does not clear at "
            << at.x() << ", " << at.y();
    }
    session.Release();
    const QRect erased =
        QRect(eraseFrom, eraseTo).adjusted(2, -1, -2, 1).translated(-session.WindowArea(frame).topLeft());
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), erased) == 0; })) << "the eraser leaves the rule";

    // A quarter turn to the right makes the page lie on its side.
    session.Keys({"alt+v", "r", "r"});
    ASSERT_TRUE(WaitFor([&] { return View().page.width() > View().page.height(); })) << "the page does not turn";

    // Saved, the program ends without a question, and starts again on the page as it was left.
    const QByteArray before = FaxBytes();
    session.Keys({"ctrl+s"});
    ASSERT_TRUE(WaitFor([&] { return FaxBytes() != before; })) << "Save writes nothing";
    session.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
    Start();
    ASSERT_NE(frame, 0u);
    EXPECT_GT(View().page.width(), View().page.height()) << "the turn is lost";
    session.Keys({"alt+f", "x"});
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

/// The pages of an exported file as netpbm reads them.
test::PagePixels ReadWithNetpbm(const QString& converter, const QString& path)
{
    const test::ToolResult decoded = test::RunTool(converter, {path});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.errors.constData();
    QImage image;
    EXPECT_TRUE(image.loadFromData(decoded.output))
        << qPrintable(converter) << " gives no picture of " << qPrintable(path);
    return test::PagePixels::Of(image);
}

TEST_F(Viewer, TypesATextBoxAndExportsThePagesWithIt)
{
    Start();
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(WaitFor([&] { return View().tabs.size() == 3; }));

    // The annotations come with a bar of their own tools.
    session.Keys({"alt+v", "a"});
    ASSERT_TRUE(WaitFor([&] { return View().bars.size() == 2; })) << "View > Annotation shows no annotation tools";
    const PageView view = FindPageView(Shot());
    const QImage blank = PageShot();

    // A text box drawn on the blank lower half, and typed into.
    const QPoint boxFrom = OnPage(0.2, 0.6);
    const QPoint boxTo = OnPage(0.7, 0.66);
    ClickButton(1, TextBox);
    session.Drag({boxFrom, boxTo});
    session.Type("Kelvin 42");
    const QRect box = QRect(boxFrom, boxTo).translated(-session.WindowArea(frame).topLeft());
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), box.adjusted(4, 4, -4, -4)) > 30; }))
        << "the text box shows no text";
    ClickButton(1, Select);
    session.Click(OnPage(0.5, 0.9));

    const QByteArray before = FaxBytes();
    session.Keys({"ctrl+s"});
    ASSERT_TRUE(WaitFor([&] { return FaxBytes() != before; })) << "Save writes nothing";
    const std::vector<test::FaxPage> saved = test::ReadFax(fax);
    ASSERT_EQ(saved.size(), 3u);
    const QByteArrayView records(saved[0].records.data(), std::ssize(saved[0].records));
    EXPECT_TRUE(records.contains("Kelvin 42")) << "the text is not among the page's annotations";

    // Exported with the annotations merged into the pages, in two formats that others read.
    struct Export {
        QString prefix;
        QStringList formatKeys;
        QString extension;
        QString converter;
    };
    const Export exports[] = {{"fax", {}, "TIF", "tifftopnm"}, {"pcx", {"alt+f", "p"}, "PCX", "pcxtoppm"}};
    const ScreenToPage toPage{view.page, session.WindowArea(frame).topLeft(), saved[0].pixels.Width()};
    const CRect boxOnPage = toPage.Under(boxFrom, boxTo, -4);
    for (const Export& format : exports) {
        SCOPED_TRACE(qPrintable(format.extension));
        session.Keys({"alt+f", "e"});
        const unsigned long dialog = session.WaitForWindow("^Export$");
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(session.Focus(dialog));
        // A button's mnemonic clicks it a moment later, once it has shown itself pressed.
        for (const QString& key : format.formatKeys + QStringList{"alt+a"}) {
            session.Keys({key});
            ASSERT_TRUE(session.WaitForStill(dialog));
        }
        session.Keys({"alt+p"});
        session.Type(format.prefix);
        session.Keys({"alt+m"});
        ASSERT_TRUE(session.WaitForStill(dialog));
        session.Keys({"Return"});
        ASSERT_TRUE(session.WaitForNoWindow("^Export$"));
        const QDir folder(test::ScratchPath());
        ASSERT_TRUE(WaitFor([&] { return folder.exists(format.prefix + "003." + format.extension); }))
            << qPrintable(test::ListFolder().join(' '));
        for (int page = 1; page <= 3; ++page) {
            const QString path =
                folder.filePath(format.prefix + QString("%1.").arg(page, 3, 10, QChar('0')) + format.extension);
            const test::PagePixels exported = ReadWithNetpbm(format.converter, path);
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
    session.Keep(frame, "annotated");
}

} // namespace
} // namespace kvx::e2e
