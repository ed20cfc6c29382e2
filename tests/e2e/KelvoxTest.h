#pragma once

#include "platform/Geometry.h"
#include "tests/e2e/XDisplay.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Netpbm.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace kvx::e2e {

/// Buttons of the main tool bar, from the left.
enum MainButton { Pencil = 11, Eraser = 12 };

/// Buttons of the zoom strip below the page, from the left.
enum ZoomButton { Zoom25 = 5 };

/// Buttons of the annotation tool bar, from the left.
enum AnnotationButton { Select = 0, TextBox = 3 };

/// Each test has an X display of its own, a copy of the sample fax in its scratch folder, and a home for kelvox.
class KelvoxTest : public testing::Test {
public:
    KelvoxTest() = default;
    /// On a screen of this size in logical pixels.
    explicit KelvoxTest(QSize screen) : display(screen) {}

    void SetUp() override
    {
        ASSERT_TRUE(display.IsReady());
        ASSERT_TRUE(QFile::copy(test::SourcePath("samples/sample.fxs"), fax));
        QFile::setPermissions(fax, QFile::ReadOwner | QFile::WriteOwner);
    }

    void TearDown() override
    {
        // What the screen showed when the test failed, window by window.
        if (HasFailure()) {
            const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
            for (const unsigned long window : display.FindWindows("."))
                display.Keep(window, name + '-' + QString::number(window));
        }
        kelvox.reset();
    }

    /// Starts kelvox and waits until its window with the title shows a page.
    void Start(const QStringList& arguments, const QString& title)
    {
        kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), arguments);
        frame = kelvox->WaitForWindow(title);
        EXPECT_TRUE(WaitFor([&] { return !View().page.isEmpty(); })) << "no page shows";
    }

    [[nodiscard]] QImage Shot() const { return display.Grab(frame); }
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
    void ClickButton(int bar, int button, bool captions = false) const
    {
        const QImage shot = Shot();
        const PageView view = FindPageView(shot);
        ASSERT_LT(bar, std::ssize(view.bars));
        const std::vector<QPoint> buttons = FindButtons(shot, view.bars[bar], captions);
        ASSERT_LT(button, std::ssize(buttons));
        display.Click(display.WindowArea(frame).topLeft() + buttons[button]);
    }

    /// A point of the page area, given in parts of its width and height.
    [[nodiscard]] QPoint OnPage(double across, double down) const
    {
        const QRect page = View().page;
        return display.WindowArea(frame).topLeft() + page.topLeft() +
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

    /// Answers the Export dialog that File > Export opens: the keys in turn, then the prefix of the files' names, then
    /// OK. Gives the dialog's area as it showed, or an empty one when it did not.
    [[nodiscard]] QRect Export(const QStringList& keys, const QString& prefix) const
    {
        display.Keys({"alt+f", "e"});
        const unsigned long dialog = display.WaitForWindow("^Export$");
        EXPECT_NE(dialog, 0u) << "no Export dialog";
        if (dialog == 0 || !display.Focus(dialog) || !display.WaitForStill(dialog))
            return {};
        const QRect area = display.WindowArea(dialog);
        display.Keep(dialog, "export-" + prefix);
        // A button's mnemonic clicks it a moment later, once it has shown itself pressed.
        for (const QString& key : keys) {
            display.Keys({key});
            if (!display.WaitForStill(dialog))
                return {};
        }
        display.Keys({"alt+p"});
        display.Type(prefix);
        display.Keys({"Return"});
        EXPECT_TRUE(display.WaitForNoWindow("^Export$"));
        return area;
    }

    [[nodiscard]] QByteArray FaxBytes() const
    {
        QFile file(fax);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    XDisplay display;
    const QString home = test::ScratchPath("home");
    const QString fax = test::ScratchPath("sample.fxs");
    std::unique_ptr<Program> kelvox;
    unsigned long frame = 0;
};

/// Reads a picture file with a converter of netpbm, as another program than ours sees it.
[[nodiscard]] inline std::function<test::PagePixels(const QString&)> NetpbmReader(const QString& converter)
{
    return [converter](const QString& path) { return test::ReadWithNetpbm(converter, path); };
}

/// The page of a native file that should hold one, as our own reader sees it.
[[nodiscard]] inline test::PagePixels OnlyPage(const QString& path)
{
    const std::vector<test::FaxPage> pages = test::ReadFax(path);
    EXPECT_EQ(pages.size(), 1u) << qPrintable(path);
    return pages.size() == 1 ? pages[0].pixels : test::PagePixels(0, 0);
}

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
    /// The page's pixels under a screen stroke from one point to another, and a margin around it: logical pixels of
    /// the program, so that it covers as much of the page at any scale factor.
    [[nodiscard]] CRect Under(QPoint from, QPoint to, int logicalMargin) const
    {
        const int margin = DevicePixels(logicalMargin);
        const QPoint first = (*this)(QPoint(std::min(from.x(), to.x()) - margin, std::min(from.y(), to.y()) - margin));
        const QPoint last = (*this)(QPoint(std::max(from.x(), to.x()) + margin, std::max(from.y(), to.y()) + margin));
        return {first.x(), first.y(), last.x() + 1, last.y() + 1};
    }
};

} // namespace kvx::e2e
