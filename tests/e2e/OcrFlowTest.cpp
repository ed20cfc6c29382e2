// A letter printed from known text, recognised from the viewer's Tools menu: the text pane, its link to the page view,
// and the text saved as rich text.

#include "tests/e2e/KelvoxTest.h"
#include "tests/support/RunTool.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

namespace kvx::e2e {
namespace {

using testing::HasSubstr;

/// Two pages of a letter: the second page's lines come after the first page's in the recognised text.
constexpr char Letter[] = R"(%!PS
/Helvetica findfont 28 scalefont setfont
72 700 moveto (Harbour Street Invoice) show
72 650 moveto (Please deliver twelve lanterns) show
72 120 moveto (Signed by the warehouse) show
showpage
/Helvetica findfont 28 scalefont setfont
72 700 moveto (Second sheet begins) show
72 650 moveto (Copper kettles follow tomorrow) show
showpage
)";
const char* const LetterWords[] = {"Harbour", "lanterns", "warehouse", "Second", "kettles", "tomorrow"};

/// The text pane of the frame in text mode: the white band that runs across the window's width below the page pane,
/// whose backdrop is grey beside the page.
QRect FindTextPane(const QImage& window)
{
    const int x = window.width() * 9 / 10;
    int best = 0;
    int bestTop = 0;
    for (int y = 0; y < window.height();) {
        if (window.pixelColor(x, y) != Qt::white) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < window.height() && window.pixelColor(x, y) == Qt::white)
            ++y;
        if (y - top > best) {
            best = y - top;
            bestTop = top;
        }
    }
    // A pane is more than a white strip of a bar.
    return best > window.height() / 5 ? QRect(0, bestTop, window.width(), best) : QRect();
}

/// The bands of rows of a pane that hold dark pixels, from the top: its lines of text.
std::vector<QRect> TextLines(const QImage& window, const QRect& pane)
{
    // The pane's frame and the caret stand at its left edge.
    const QRect inside = pane.adjusted(DevicePixels(12), 0, -DevicePixels(24), 0);
    std::vector<QRect> lines;
    int top = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const bool dark = CountDark(window, QRect(inside.left(), y, inside.width(), 1)) > 0;
        if (dark && top < 0)
            top = y;
        if (!dark && top >= 0) {
            lines.emplace_back(inside.left(), top, inside.width(), y - top);
            top = -1;
        }
    }
    return lines;
}

class OcrFlow : public KelvoxTest {
protected:
    /// The letter rasterised at 200 dots an inch by Ghostscript, as two pictures, made into fax pages by the viewer's
    /// own Export; gives the pages' files.
    QStringList LetterPages()
    {
        const QString source = test::ScratchPath("letter.ps");
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Letter) > 0);
        file.close();
        const test::ToolResult gs =
            test::RunTool("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bmpmono", "-r200", "-g1728x2200",
                                 "-sOutputFile=" + test::ScratchPath("letter%d.bmp"), source});
        EXPECT_EQ(gs.exitCode, 0) << gs.errors.constData();

        Start({test::ScratchPath("letter1.bmp"), test::ScratchPath("letter2.bmp")}, "Viewer - letter1.bmp$");
        if (frame == 0 || !display.Focus(frame))
            return {};
        // All pages, in the program's own format; a prefix has at most five characters.
        EXPECT_FALSE(Export({"alt+f", "f", "alt+a"}, "page").isEmpty());
        const QStringList pages{test::ScratchPath("page001.FXS"), test::ScratchPath("page002.FXS")};
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(pages[1]); })) << qPrintable(test::ListFolder().join(' '));
        display.Keys({"alt+f", "x"});
        EXPECT_EQ(kelvox->WaitForExit(), 0);
        return pages;
    }
};

TEST_F(OcrFlow, ALetterIsReadIntoTheTextPaneWhichLeadsThePageViewAndIsSavedAsRichText)
{
    const QStringList pages = LetterPages();
    ASSERT_EQ(pages.size(), 2);
    Start(pages, "Viewer - page001.FXS$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));

    // Tools > OCR > Select Pages..., both of them.
    display.Keys({"alt+t", "o", "p"});
    const unsigned long select = display.WaitForWindow("^Select Pages$");
    ASSERT_NE(select, 0u);
    ASSERT_TRUE(display.Focus(select));
    display.Type("1");
    display.Keys({"alt+t", "ctrl+a"});
    display.Type("2");
    display.Keep(select, "select-pages");
    display.Keys({"Return"});

    // The recognised text shows in a pane of its own below the page.
    QRect pane;
    ASSERT_TRUE(WaitFor([&] { return !(pane = FindTextPane(Shot())).isEmpty(); }, 120000)) << "no text pane";
    ASSERT_TRUE(WaitFor([&] { return TextLines(Shot(), pane).size() >= 5; })) << "the pane shows too few lines";
    const QImage shot = Shot();
    display.Keep(frame, "ocr-text");
    const std::vector<QRect> lines = TextLines(shot, pane);
    const auto pagePane = [&] { return Shot().copy(0, 0, shot.width(), pane.top()); };
    const QImage firstPage = pagePane();

    // A click on a line of the second page shows that page; one on the first line brings the first back.
    const QPoint origin = display.WindowArea(frame).topLeft();
    display.Click(origin + lines.back().center());
    ASSERT_TRUE(WaitFor([&] { return pagePane() != firstPage; })) << "the page view stays on the first page";
    const QImage secondPage = pagePane();
    display.Keep(frame, "ocr-second-page");
    display.Click(origin + lines.front().center());
    EXPECT_TRUE(WaitFor([&] { return pagePane() == firstPage; })) << "the first page does not come back";
    display.Click(origin + lines.back().center());
    EXPECT_TRUE(WaitFor([&] { return pagePane() == secondPage; })) << "the second page does not come back";

    // File > Save Text As..., under a name that ends in .rtf.
    const QString saved = test::ScratchPath("letter.rtf");
    display.Keys({"alt+f", "a"});
    const unsigned long dialog = display.WaitForWindow("^Save As$");
    ASSERT_NE(dialog, 0u);
    ASSERT_TRUE(display.Focus(dialog));
    display.Type(saved);
    display.Keys({"Return"});
    ASSERT_TRUE(display.WaitForNoWindow("^Save As$"));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(saved).size() > 0; })) << "nothing saved";
    const test::ToolResult text = test::RunTool("unrtf", {"--text", saved});
    EXPECT_EQ(text.exitCode, 0);
    for (const char* word : LetterWords)
        EXPECT_THAT(text.output.toStdString(), HasSubstr(word));

    // Saved, the text goes back to the viewer without a question.
    display.Keys({"alt+f", "v"});
    EXPECT_TRUE(WaitFor([&] { return FindTextPane(Shot()).isEmpty(); })) << "the text pane stays";
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

} // namespace
} // namespace kvx::e2e
