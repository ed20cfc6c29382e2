#include "tests/e2e/KelvoxTest.h"
#include "tests/support/FaxFiles.h"

#include <QFileInfo>

namespace kvx::e2e {
namespace {

/// The preview shows the fax before it is sent, with the buttons that decide.
const QString PreviewTitle = "^Kelvox Preview";

/// The buttons of the bar that decides.
enum SendBarButton { SendFax = 0, CancelFax = 1 };

using Preview = KelvoxTest;

/// The decision that kelvox prints, and the files to send after it, one a line.
struct Outcome {
    QString decision;
    QStringList files;
};

Outcome ReadOutcome(const QByteArray& output)
{
    QStringList lines = QString::fromLocal8Bit(output).split('\n', Qt::SkipEmptyParts);
    Outcome outcome;
    if (!lines.isEmpty())
        outcome.decision = lines.takeFirst();
    outcome.files = lines;
    return outcome;
}

TEST_F(Preview, DecidesAsTheUserAnswers)
{
    // How the user ends the preview of a fax left as it was, and what each answer decides.
    struct Ending {
        const char* name;
        std::function<void(KelvoxTest&)> act;
        /// Keys for the question that follows, or none when none may follow.
        QStringList answer;
        const char* decision;
    };
    const Ending endings[] = {
        {"Send Fax", [](KelvoxTest& test) { test.ClickButton(1, SendFax, true); }, {}, "decision 0x0201"},
        {"Exit Preview, then Yes",
         [](KelvoxTest& test) {
             test.display.Keys({"alt+f", "x"});
         },
         {"Return"},
         "decision 0x0201"},
        {"Exit Preview, then No",
         [](KelvoxTest& test) {
             test.display.Keys({"alt+f", "x"});
         },
         {"alt+n"},
         "decision 0x0200"},
        {"Cancel, then Yes",
         [](KelvoxTest& test) { test.ClickButton(1, CancelFax, true); },
         {"alt+y"},
         "decision 0x0200"},
    };
    const QByteArray before = FaxBytes();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Start({"--preview", fax}, PreviewTitle);
        ASSERT_NE(frame, 0u);
        ending.act(*this);
        if (!ending.answer.isEmpty()) {
            const unsigned long question = display.WaitForNewWindow(display.FindWindows(PreviewTitle));
            ASSERT_NE(question, 0u);
            ASSERT_TRUE(display.Focus(question));
            // The answer's button shows itself pressed before it clicks.
            ASSERT_TRUE(display.WaitForStill(question));
            display.Keys(ending.answer);
        }
        ASSERT_EQ(kelvox->WaitForExit(), 0);
        const Outcome outcome = ReadOutcome(kelvox->Output());
        EXPECT_EQ(outcome.decision, ending.decision);
        EXPECT_EQ(outcome.files, QStringList{fax});
        EXPECT_EQ(FaxBytes(), before);
    }
}

TEST_F(Preview, SendsAnEditedPageAsACopy)
{
    const std::vector<test::FaxPage> original = test::ReadFax(fax);
    Start({"--preview", fax}, PreviewTitle);
    ASSERT_NE(frame, 0u);
    const QPoint from = OnPage(0.2, 0.7);
    const QPoint to = OnPage(0.6, 0.7);
    const ScreenToPage toPage{View().page, display.WindowArea(frame).topLeft(), original[0].pixels.Width()};
    ClickButton(0, Pencil);
    display.Drag({from, to});
    const QRect line = QRect(from, to).adjusted(0, -2, 0, 2).translated(-display.WindowArea(frame).topLeft());
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), line) > line.width() / 2; })) << "the pencil leaves no line";

    // Sending asks what becomes of the change; saving it and sending is the first choice.
    ClickButton(1, SendFax, true);
    const unsigned long question = display.WaitForWindow("^Preview Image Changed$");
    ASSERT_NE(question, 0u);
    ASSERT_TRUE(display.Focus(question));
    display.Keys({"Return"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);

    // The attachment stays as it was, and the host is given a copy with the change to send in its place.
    const Outcome outcome = ReadOutcome(kelvox->Output());
    EXPECT_EQ(outcome.decision, "decision 0x0201");
    ASSERT_EQ(outcome.files.size(), 1);
    const QString copy = outcome.files[0];
    EXPECT_NE(QFileInfo(copy).canonicalFilePath(), QFileInfo(fax).canonicalFilePath());
    EXPECT_TRUE(copy.endsWith("001.FXD")) << qPrintable(copy);
    EXPECT_TRUE(copy.startsWith(home)) << qPrintable(copy);
    const std::vector<test::FaxPage> attachment = test::ReadFax(fax);
    ASSERT_EQ(attachment.size(), original.size());
    for (std::size_t page = 0; page < original.size(); ++page)
        EXPECT_EQ(attachment[page].pixels, original[page].pixels);
    const std::vector<test::FaxPage> sent = test::ReadFax(copy);
    ASSERT_FALSE(sent.empty());
    const CRect stroke = toPage.Under(from, to, 3);
    EXPECT_EQ(original[0].pixels.CountBlack(stroke), 0);
    EXPECT_GT(sent[0].pixels.CountBlack(stroke), stroke.Width() / 2);
}

} // namespace
} // namespace kvx::e2e
