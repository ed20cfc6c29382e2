#include "tests/e2e/KelvoxTest.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kvx::e2e {
namespace {

/// The rectangle tool of the annotation tool bar.
constexpr int RectangleButton = 4;
/// The first button of the preview's bar that decides.
constexpr int SendFaxButton = 0;

/// The window manager writes the caption of the active window in white.
bool IsInk(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 0xE0;
}

bool HasInk(const QImage& bar, int x)
{
    for (int y = 0; y < bar.height(); ++y) {
        if (IsInk(bar.pixel(x, y)))
            return true;
    }
    return false;
}

/// The caption in a title bar too wide to cut it: the ink around the middle, as far as the gaps between its letters
/// and words go, which are narrower than those to the icon and the buttons.
QImage CaptionOf(const QImage& bar)
{
    constexpr int WordGap = 10;
    const auto inkNear = [&](int from, int step) {
        for (int x = from, gap = 0; gap < WordGap && x >= 0 && x < bar.width(); x += step, ++gap) {
            if (HasInk(bar, x))
                return x;
        }
        return -1;
    };
    int first = -1;
    for (int distance = 0; first < 0 && distance < bar.width() / 4; ++distance) {
        for (const int x : {bar.width() / 2 - distance, bar.width() / 2 + distance}) {
            if (first < 0 && HasInk(bar, x))
                first = x;
        }
    }
    if (first < 0)
        return {};
    int last = first;
    for (int x = inkNear(first - 1, -1); x >= 0; x = inkNear(x - 1, -1))
        first = x;
    for (int x = inkNear(last + 1, 1); x >= 0; x = inkNear(x + 1, 1))
        last = x;
    return bar.copy(first, 0, last - first + 1, bar.height());
}

/// Whether the caption's ink shows, all of it, somewhere along the bar.
bool Shows(const QImage& bar, const QImage& caption)
{
    if (caption.isNull() || bar.height() != caption.height())
        return false;
    for (int offset = 0; offset + caption.width() <= bar.width(); ++offset) {
        bool same = true;
        for (int x = 0; same && x < caption.width(); ++x) {
            for (int y = 0; same && y < caption.height(); ++y)
                same = IsInk(bar.pixel(offset + x, y)) == IsInk(caption.pixel(x, y));
        }
        if (same)
            return true;
    }
    return false;
}

/// The title bar once two looks in a row find it alike; none when it keeps changing.
QImage StillTitleBar(const XDisplay& display, unsigned long window)
{
    QImage bar;
    const bool still = WaitFor([&] {
        const QImage last = bar;
        bar = display.GrabTitleBar(window);
        return !bar.isNull() && bar == last;
    });
    return still ? bar : QImage();
}

using Captions = KelvoxTest;

TEST_F(Captions, EveryDialogIsWideEnoughForItsWholeCaption)
{
    struct Case {
        const char* dialog;
        QStringList arguments;
        QString frameTitle;
        std::function<void(KelvoxTest&)> open;
    };
    const auto drawWith = [](KelvoxTest& test, int bar, int button) {
        test.ClickButton(bar, button);
        test.display.Drag({test.OnPage(0.2, 0.6), test.OnPage(0.4, 0.65), test.OnPage(0.6, 0.7)});
    };
    const Case cases[] = {
        {"^Go To Page$",
         {fax},
         "Viewer - sample.fxs$",
         [](KelvoxTest& test) {
             test.display.Keys({"alt+v", "p", "g"});
         }},
        {"^Export$",
         {fax},
         "Viewer - sample.fxs$",
         [](KelvoxTest& test) {
             test.display.Keys({"alt+f", "e"});
         }},
        {"^Preview Image Changed$",
         {"--preview", fax},
         "^Kelvox Preview",
         [&](KelvoxTest& test) {
             drawWith(test, 0, Pencil);
             test.ClickButton(1, SendFaxButton, true);
         }},
        {"^Preview Annotation Changed$",
         {"--preview", fax},
         "^Kelvox Preview",
         [&](KelvoxTest& test) {
             test.display.Keys({"alt+v", "a"});
             ASSERT_TRUE(WaitFor([&] { return test.View().bars.size() > 2; })) << "no annotation tool bar";
             drawWith(test, 2, RectangleButton);
             test.ClickButton(1, SendFaxButton, true);
         }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.dialog);
        Start(item.arguments, item.frameTitle);
        ASSERT_NE(frame, 0u);
        item.open(*this);
        const unsigned long dialog = display.WaitForWindow(item.dialog);
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(display.Focus(dialog));
        const QImage own = StillTitleBar(display, dialog);
        ASSERT_FALSE(own.isNull());

        // The same caption, in a bar with room to spare.
        const QString id = QString::number(dialog);
        const QRect area = display.WindowArea(dialog);
        const int wide = DevicePixels(1280) - 2 * (own.width() - area.width()) - 40;
        display.Xdotool({"windowmove", id, "10", QString::number(area.top())});
        display.Xdotool({"windowsize", id, QString::number(wide), QString::number(area.height())});
        ASSERT_TRUE(WaitFor([&] { return display.GrabTitleBar(dialog).width() > wide; }))
            << "the dialog keeps its width";
        const QImage roomy = StillTitleBar(display, dialog);
        const QImage caption = CaptionOf(roomy);
        ASSERT_FALSE(caption.isNull()) << "no caption in the title bar";
        EXPECT_TRUE(Shows(own, caption)) << own.width() << " pixels, for a caption of " << caption.width();
    }
}

} // namespace
} // namespace kvx::e2e
