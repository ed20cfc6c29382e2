/*
 * Loads text files as pages and checks what arrives in the text pane of the frame that the fixture
 * provides. The page keeps no image: LoadPage passes the text on to the pane, so the pane's state
 * decides the outcome as much as the file does.
 */
#include "doc/pages/TextPage.h"
#include "tests/doc/DocWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

class TextPageTest : public CoverDesigner {
protected:
    /// What the pane shows of a file that holds `bytes`, or nothing when the page does not load.
    std::optional<QString> Shown(QByteArrayView bytes, FileSetType type = FileSetType::Text11)
    {
        // Each call writes page.txt anew and reads it with a new page; the pane stays the same, so
        // its text carries over between calls.
        CTextPage page(document, WriteTextFile("page.txt", bytes), type);
        if (!page.LoadPage(pool, true))
            return std::nullopt;
        return Frame().pane.text;
    }

    CBaseDoc& document = Open();
    CBlockList pool;
};

TEST_F(TextPageTest, AFileIsShownWithoutTheEndOfItsLastLine)
{
    using namespace std::string_view_literals;
    // The views carry their length, which keeps the zero byte and what follows it in the stored
    // file. Only the last line end goes: \"two ends\" keeps its first.
    for (const auto& [stored, shown] : {std::pair{"Dear Sir,\r\nyours\r\n"sv, u"Dear Sir,\r\nyours"_qs},
                                        {"no line end"sv, u"no line end"_qs},
                                        {"unix\n"sv, u"unix"_qs},
                                        {"two ends\r\n\r\n"sv, u"two ends\r\n"_qs},
                                        {"\r\n"sv, u""_qs},
                                        {"caf\xe9"sv, u"caf\u00e9"_qs},
                                        {"stops at\0 a zero"sv, u"stops at"_qs}}) {
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(Shown(QByteArrayView(stored.data(), std::ssize(stored))), shown);
    }
}

TEST_F(TextPageTest, AnEmptyFileClearsThePane)
{
    // Without text in the pane beforehand, a load that never touched it would pass as well.
    Frame().pane.text = "the text before";
    // An empty text, not a missing value: the page does load.
    EXPECT_EQ(Shown(""), "");
}

TEST_F(TextPageTest, ALongFileIsCutAtTheLimit)
{
    const QByteArray text(40000, 'x');
    EXPECT_EQ(Shown(text), QString(CTextPage::MaxTextBytes, u'x'));
    // Cut, it ends in no line end of its own, so nothing more goes.
    const QByteArray lines = QByteArray(CTextPage::MaxTextBytes - 1, 'y') + "\r\n";
    // The file is one byte longer than the limit. The cut takes the line feed and leaves the
    // carriage return, which alone is not removed as a line end.
    EXPECT_EQ(Shown(lines), QString(CTextPage::MaxTextBytes - 1, u'y') + u'\r');
}

TEST_F(TextPageTest, WithoutAPaneOrItsEditorOrItsFileThePageIsNotLoadedAndTheUserIsTold)
{
    Frame().pane.canEdit = false;
    ExpectMessageBox("Cannot load RichEdit");
    EXPECT_EQ(Shown("words"), std::nullopt);
    // The refused load leaves the pane with the text it had at the start.
    EXPECT_EQ(Frame().pane.text, "text shown before");

    Frame().hasTextPane = false;
    ExpectMessageBox("Error reading image file.");
    EXPECT_EQ(Shown("words"), std::nullopt);

    // Pane and editor are both back, so only the missing file can make this load fail.
    Frame().hasTextPane = true;
    Frame().pane.canEdit = true;
    CTextPage missing(document, ScratchPath("missing.txt"), FileSetType::Text5);
    ExpectMessageBox("Error opening file.\nFile not found.");
    EXPECT_FALSE(missing.LoadPage(pool, true));
}

TEST_F(TextPageTest, ATextPageHasAFixedSizeAndNothingToSave)
{
    CTextPage page(document, WriteTextFile("page.txt", "x"), FileSetType::Text12);
    // LoadPage is never called here: size, name and type are known from construction, and Load and
    // Save succeed with nothing to do.
    EXPECT_EQ(page.GetPageSize(), DefaultPageSize);
    EXPECT_TRUE(page.HasObjects());
    EXPECT_TRUE(page.Load());
    EXPECT_TRUE(page.Save());
    EXPECT_EQ(page.GetFileName(), ScratchPath("page.txt"));
    EXPECT_EQ(page.GetTextType(), FileSetType::Text12);
}

} // namespace
} // namespace kvx::test
