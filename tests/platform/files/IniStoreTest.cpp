/*
 * Edits settings files and checks the text that results: which bytes stay as they were, whether
 * values read back unchanged, and whether simultaneous updates all count. Reading goes through
 * Load, and each change is a callback that Update runs on the text before it is written back.
 */
#include "platform/files/IniStore.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <thread>

namespace kvx::test {

TEST(IniStore, ChangesOnlyTheLinesItMust)
{
    const IniStore store(
        WriteTextFile("a.ini", "; caf\xE9\r\n[Host]\r\nZoom=1\r\n\r\n[ viewer ]\r\n zoom = 2 \r\n\r\n[Old]\r\nS1=x"));
    EXPECT_EQ(store.Load().Get("Viewer", "Zoom"), "2");

    ASSERT_TRUE(store.Update([](IniText& text) {
        text.Set("Viewer", "Zoom", "3");
        text.Set("Host", "View Mode", "C:\\a, b");
        text.RemoveSection("old");
        text.Set("New", "Key", "");
    }));
    // Untouched lines keep their CRLF and the single byte E9, while lines that were set or added
    // end in LF alone. The new key lands after the last key of its section, ahead of the blank
    // line.
    EXPECT_EQ(ReadTextFile("a.ini"),
              "; caf\xE9\r\n[Host]\r\nZoom=1\r\nView Mode=C:\\a, b\n\r\n[ viewer ]\r\nZoom=3\n\r\n[New]\nKey=\n");
}

TEST(IniStore, AnyValueComesBackAndNoneCanAddALine)
{
    // Blanks and quotes at the ends could be trimmed, "100%0A" could be taken for an escape, and
    // the line feed before [Other] would start a section if it were written raw.
    for (const QString value :
         {" padded ", "\"quoted\"", "a=b;c#d", "100%0A", " %0A%25", "x\n[Other]\r\nKey=1", "Жé"}) {
        IniText text;
        text.Set("Section", "Key", value);
        const IniText reread(text.ToBytes());
        EXPECT_EQ(reread.Get("Section", "Key"), value) << qPrintable(value);
        EXPECT_FALSE(reread.Get("Other", "Key"));
    }
}

TEST(IniStore, WritersAtTheSameTimeLoseNothing)
{
    const IniStore store(ScratchPath("new/folder/a.ini"));
    const auto increment = [](IniText& text) {
        text.Set("S", "N", QString::number(text.Get("S", "N").value_or("0").toInt() + 1));
    };
    {
        // The threads join when this vector leaves its block, so the count is read after the last
        // update. An update that read a stale value would leave it below 16.
        std::vector<std::jthread> writers;
        writers.reserve(16);
        for (int i = 0; i < 16; ++i)
            writers.emplace_back([&] { EXPECT_TRUE(store.Update(increment)); });
    }
    EXPECT_EQ(store.Load().Get("S", "N"), "16");
}

} // namespace kvx::test
